/*
 * Puts a hosted panel into a real Qt window, copies what a widget shows into the platform's
 * bitmap, and plays gesture scripts as Qt events. PlayInQt leaves the parsing to PlayScript, which
 * calls back into TQtPlayer for each press, move, wheel turn or key. Pointer positions in a script
 * are form pixels and go through PanelPoint on their way to Qt. A panel should pass through
 * ShowPanel before it is grabbed or played on, as that call waits until the window is exposed and
 * makes it active.
 */
#include "QtPanelSupport.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

#include "TestSupport.hpp"

TPanelWindow ShowPanel(QqxPanel* Panel, bool Neighbours) {
    TPanelWindow shown;
    shown.Window = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(shown.Window.get());
    if (Neighbours) layout->addWidget(shown.Before = new QLineEdit);
    // From here the window owns the panel as its child, so destroying TPanelWindow::Window deletes
    // the panel too.
    Panel->setParent(shown.Window.get());
    layout->addWidget(Panel);
    if (Neighbours) layout->addWidget(shown.After = new QLineEdit);
    shown.Panel = Panel;
    shown.Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.Window.get()));
    // Qt gives a widget keyboard focus only in the active window; the events this causes are
    // handled before the caller goes on.
    QApplication::setActiveWindow(shown.Window.get());
    QCoreApplication::processEvents();
    return shown;
}

std::unique_ptr<TBitmap> Grab(QWidget* Widget) {
    const QImage image = Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint32_t* target = bitmap->ScanLine(y);
        // Format_RGB32 keeps 0xFF in the top byte. The mask clears it, so red 0xFFFF0000 becomes
        // 0x00FF0000.
        for (int x = 0; x < image.width(); ++x) target[x] = source[x] & 0xFFFFFFu;
    }
    return bitmap;
}

namespace {

Qt::MouseButton QtButton(const std::string& Name) {
    if (Name == "right") return Qt::RightButton;
    if (Name == "middle") return Qt::MiddleButton;
    return Qt::LeftButton;
}

Qt::Key QtKey(const std::string& Name) {
    if (Name == "space") return Qt::Key_Space;
    if (Name == "return") return Qt::Key_Return;
    if (Name == "left") return Qt::Key_Left;
    if (Name == "right") return Qt::Key_Right;
    if (Name == "up") return Qt::Key_Up;
    if (Name == "down") return Qt::Key_Down;
    if (Name == "home") return Qt::Key_Home;
    if (Name == "end") return Qt::Key_End;
    if (Name == "pgup") return Qt::Key_PageUp;
    if (Name == "pgdn") return Qt::Key_PageDown;
    // The test fails here but the script plays on, with a key that has no meaning.
    ADD_FAILURE() << "no Qt key for " << Name;
    return Qt::Key_unknown;
}

}  // namespace

QPoint PanelPoint(const QWidget* Panel, int X, int Y) {
    const double ratio = Panel->devicePixelRatioF();
    // Logical pixels per form pixel. At a ratio of 1.5 a form pixel is 2 device pixels wide, so
    // this is 1.33, and X = 3 gives floor(3.5 * 1.33) = 4.
    const double perPixel = std::max(1L, std::lround(ratio)) / ratio;
    return {static_cast<int>(std::floor((X + 0.5) * perPixel)), static_cast<int>(std::floor((Y + 0.5) * perPixel))};
}

QqxPanel* WatchedPanel(const std::string& Dfm, std::ostream& Out) {
    return QqxPanel::FromResource(QString::fromStdString(Dfm), PrintingBinder(Out));
}

namespace {

// A pause between presses keeps two clicks from making a double click.
class TQtPlayer : public TGesturePlayer {
public:
    explicit TQtPlayer(QqxPanel* Panel) : FPanel(Panel) {}
    void Down(int X, int Y, const std::string& Button) override {
        QTest::mousePress(FPanel, QtButton(Button), {}, PanelPoint(FPanel, X, Y), QApplication::doubleClickInterval() + 1);
    }
    void Up(int X, int Y, const std::string& Button) override {
        QTest::mouseRelease(FPanel, QtButton(Button), {}, PanelPoint(FPanel, X, Y));
    }
    void Move(int X, int Y) override { QTest::mouseMove(FPanel, PanelPoint(FPanel, X, Y)); }
    void Wheel(int X, int Y, int Notches, bool Shift) override {
        const QPoint at = PanelPoint(FPanel, X, Y);
        // The turn is given as a vertical angle only; the pixel delta stays null.
        QWheelEvent event(at, FPanel->mapToGlobal(at), QPoint(), QPoint(0, Notches * WHEEL_DELTA), Qt::NoButton,
                          Shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(FPanel, &event);
    }
    void Key(const std::string& Name) override { QTest::keyClick(FPanel, QtKey(Name)); }
    void Settle() override { QCoreApplication::processEvents(); }

private:
    QqxPanel* FPanel;
};

}  // namespace

void PlayInQt(QqxPanel* Panel, const std::string& Script, std::ostream& Out) {
    TQtPlayer player(Panel);
    PlayScript(player, Panel->Form(), Script, Out);
}

void RunQtLoop(int Ms) {
    QTest::qWait(Ms);
}
