// The library's controls inside a Qt application: a main window with a
// menu and a status bar, Qt's own slider and spin box, and a panel of
// instruments read from panel.dfm. Each side drives the other: the slider
// moves the gauge and the display, the knob sets the spin box and the spin
// box the knob; a timer feeds the VU meter and the trace.
//
//   qt-panel [--grab FILE.png]
//
// With --grab the window writes its picture after ten ticks and quits.

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <iostream>

#include "graphs/qxAGraph.hpp"
#include "hosts/qt/qxQtPanel.hpp"
#include "indicators/qxSevenSegDisplay.hpp"
#include "inputs/qxKnob.hpp"
#include "meters/qxGauge.hpp"
#include "meters/qxVumeter.hpp"

namespace {

// The component of the panel's form named Name, as a T.
template <class T>
T* Part(QqxPanel* Panel, const char* Name) {
    auto* part = dynamic_cast<T*>(Panel->Form()->FindComponent(Name));
    if (!part) throw EComponentError(String("panel.dfm holds no suitable ") + Name);
    return part;
}

class TMainWindow : public QMainWindow {
public:
    TMainWindow() {
        setWindowTitle("qxGlowpanel in Qt");
        QMenu* file = menuBar()->addMenu("&File");
        file->addAction("&Quit", QKeySequence::Quit, this, &QWidget::close);
        QMenu* help = menuBar()->addMenu("&Help");
        help->addAction("&About", this, [this] {
            QMessageBox::about(this, "About", "Instrument-panel controls in a Qt main window.");
        });

        FSlider = new QSlider(Qt::Vertical, this);
        FSlider->setRange(0, 100);
        FSpin = new QSpinBox(this);
        FSpin->setRange(0, 100);
        // The resource's event names bound to C++ handlers.
        FPanel = QqxPanel::FromResource(PANEL_DFM, [this](const String& Handler) -> TNotifyEvent {
            if (Handler == "KnobChange") return [this](TObject*) { FSpin->setValue(FKnob->Position()); };
            return {};
        }, this);
        FGauge = Part<TqxGauge>(FPanel, "Gauge");
        FDisplay = Part<TqxSevenSegDisplay>(FPanel, "Display");
        FKnob = Part<TqxKnob>(FPanel, "Knob");
        FMeter = Part<TqxVuMeter>(FPanel, "Meter");
        FTrace = Part<TqxAGraph>(FPanel, "Trace");

        connect(FSlider, &QSlider::valueChanged, this, [this](int Value) {
            FGauge->SetPosition(Value);
            FDisplay->SetValueInt(Value);
            statusBar()->showMessage(QString("Level %1").arg(Value));
        });
        connect(FSpin, &QSpinBox::valueChanged, this, [this](int Value) { FKnob->SetPosition(Value); });
        FSlider->setValue(FGauge->Position());
        FSpin->setValue(FKnob->Position());

        auto* controls = new QVBoxLayout;
        controls->addWidget(new QLabel("Level"));
        controls->addWidget(FSlider, 1);
        controls->addWidget(new QLabel("Knob"));
        controls->addWidget(FSpin);
        auto* central = new QWidget;
        auto* layout = new QHBoxLayout(central);
        layout->addLayout(controls);
        layout->addWidget(FPanel);
        setCentralWidget(central);

        connect(&FFeed, &QTimer::timeout, this, [this] { Feed(); });
        FFeed.start(100);
    }

    // After ten ticks the window writes its picture to File and quits.
    void GrabAfterTicks(const QString& File) { FGrabFile = File; }

private:
    // A slow wave on the trace and the meter, the same in every run.
    void Feed() {
        ++FTick;
        const int a = static_cast<int>(50 + 40 * std::sin(FTick * 0.3));
        const int b = static_cast<int>(50 + 30 * std::cos(FTick * 0.2));
        FTrace->AddValues(std::to_string(a) + ";" + std::to_string(b), true);
        FMeter->SetLeftValue(a);
        FMeter->SetRightValue(b);
        if (!FGrabFile.isEmpty() && FTick == 10) {
            // The change is painted on the loop's next turn.
            QTimer::singleShot(0, this, [this] {
                if (!grab().save(FGrabFile)) std::cerr << "qt-panel: cannot write " << FGrabFile.toStdString() << "\n";
                close();
            });
        }
    }

    QqxPanel* FPanel;
    QSlider* FSlider;
    QSpinBox* FSpin;
    TqxGauge* FGauge;
    TqxSevenSegDisplay* FDisplay;
    TqxKnob* FKnob;
    TqxVuMeter* FMeter;
    TqxAGraph* FTrace;
    QTimer FFeed;
    int FTick = 0;
    QString FGrabFile;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    try {
        TMainWindow window;
        if (arguments.size() == 3 && arguments[1] == "--grab") {
            window.GrabAfterTicks(arguments[2]);
        } else if (arguments.size() != 1) {
            std::cerr << "usage: qt-panel [--grab FILE.png]\n";
            return 2;
        }
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::cerr << "qt-panel: " << e.what() << std::endl;
        return 1;
    }
}
