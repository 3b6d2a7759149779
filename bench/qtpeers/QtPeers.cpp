/*
 * Sets up Qt and Qwt widgets and turns each into a closure that paints it once into an image. Each
 * factory configures its widget and passes it to Painter, which sizes and shows it, so this setup
 * stays outside the paint that is timed. Start has to run before the first factory, since a widget
 * needs a living QApplication. ReadNumbers stands apart and uses no widget.
 */
#include "QtPeers.hpp"

#include <QApplication>
#include <QDial>
#include <QFile>
#include <QImage>
#include <QLCDNumber>
#include <QPainter>
#include <QSlider>
#include <QTextStream>
#include <QVector>
#include <memory>
#include <qwt_knob.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_round_scale_draw.h>
#include <qwt_slider.h>
#include <qwt_thermo.h>

namespace qtpeers {

namespace {

// The widget shown at its size, painted into an image of the same size.
// The painter starts without antialiasing; QDial (through the style) and
// QLCDNumber turn it on in their own paint, which no caller can undo.
template <class W>
TPaint Painter(std::shared_ptr<W> Widget, int Width, int Height) {
    Widget->resize(Width, Height);
    Widget->show();
    // Delivers the events queued by the resize and the show here, so that their work does not fall
    // into the first paint.
    QApplication::processEvents();
    auto image = std::make_shared<QImage>(Width, Height, QImage::Format_RGB32);
    // The closure's copies share the widget and the image; both go with the last copy, and each
    // call paints over the picture before it.
    return [Widget, image] {
        QPainter painter(image.get());
        painter.setRenderHint(QPainter::Antialiasing, false);
        Widget->render(&painter);
    };
}

}  // namespace

std::shared_ptr<void> Start() {
    // QApplication keeps referring to argc and argv after its constructor returns, so they are
    // static.
    static int argc = 1;
    static char name[] = "qtpeers_bench";
    static char* argv[] = {name, nullptr};
    // The platform is chosen while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_shared<QApplication>(argc, argv);
    QApplication::setStyle("Fusion");
    return application;
}

TPaint Plot(int Width, int Height, int Samples) {
    auto plot = std::make_shared<QwtPlot>();
    plot->setAutoReplot(false);
    plot->setAxisScale(QwtPlot::xBottom, 0, Samples - 1);
    plot->setAxisScale(QwtPlot::yLeft, 0, 100);
    // Rendered afresh each time, as the graph is.
    static_cast<QwtPlotCanvas*>(plot->canvas())->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
    const int base[] = {22, 42, 62, 82};
    const int step[] = {1, 7, 5, 3};
    for (int trace = 0; trace < 4; ++trace) {
        QVector<QPointF> points(Samples);
        // The product is taken modulo 16, so each trace stays within 15 above its base and the
        // four bands never meet: trace 1 at i = 3 gives 42 + 21 % 16 = 47.
        for (int i = 0; i < Samples; ++i) points[i] = QPointF(i, base[trace] + i * step[trace] % 16);
        auto* curve = new QwtPlotCurve;
        curve->setSamples(points);
        // The plot owns an attached curve and deletes it with itself.
        curve->attach(plot.get());
    }
    plot->replot();
    return Painter(plot, Width, Height);
}

TPaint Thermo(int Width, int Height, double Value) {
    auto thermo = std::make_shared<QwtThermo>();
    thermo->setOrientation(Qt::Horizontal);
    thermo->setScalePosition(QwtThermo::NoScale);
    thermo->setScale(0, 100);
    thermo->setAlarmEnabled(true);
    // At a value of 75 the bar changes to the alarm colour for the stretch from 66 to 75.
    thermo->setAlarmLevel(66);
    thermo->setValue(Value);
    return Painter(thermo, Width, Height);
}

TPaint Knob(int Size, double Value) {
    auto knob = std::make_shared<QwtKnob>();
    knob->setScale(0, 100);
    knob->setValue(Value);
    knob->scaleDraw()->enableComponent(QwtAbstractScaleDraw::Labels, false);
    knob->scaleDraw()->enableComponent(QwtAbstractScaleDraw::Ticks, false);
    knob->scaleDraw()->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    return Painter(knob, Size, Size);
}

TPaint Dial(int Size, int Value) {
    auto dial = std::make_shared<QDial>();
    dial->setRange(0, 100);
    dial->setValue(Value);
    return Painter(dial, Size, Size);
}

TPaint SliderGauge(int Width, int Height, double Value) {
    auto slider = std::make_shared<QwtSlider>(Qt::Horizontal);
    slider->setScalePosition(QwtSlider::NoScale);
    slider->setScale(0, 100);
    slider->setValue(Value);
    return Painter(slider, Width, Height);
}

TPaint VerticalSlider(int Width, int Height, int Value) {
    auto slider = std::make_shared<QSlider>(Qt::Vertical);
    slider->setRange(0, 100);
    slider->setValue(Value);
    return Painter(slider, Width, Height);
}

TPaint Lcd(int Width, int Height, int Digits, const std::string& Text, bool Filled) {
    auto lcd = std::make_shared<QLCDNumber>(Digits);
    lcd->setSegmentStyle(Filled ? QLCDNumber::Filled : QLCDNumber::Flat);
    // Passed as a string, "00007500" keeps its leading zeros, which a number would lose.
    lcd->display(QString::fromStdString(Text));
    return Painter(lcd, Width, Height);
}

std::size_t ReadNumbers(const std::string& FileName) {
    QFile file(QString::fromStdString(FileName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
    QTextStream in(&file);
    QVector<double> numbers;
    QString line;
    // The line buffer is reused. Empty fields are skipped, but one that is no number counts as 0:
    // "1;;x" adds two.
    while (in.readLineInto(&line))
        for (const QStringRef& field : line.splitRef(';', Qt::SkipEmptyParts)) numbers.append(field.toDouble());
    return static_cast<std::size_t>(numbers.size());
}

}  // namespace qtpeers
