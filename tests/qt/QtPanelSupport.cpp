#include "QtPanelSupport.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "HostChecks.hpp"
#include "TestSupport.hpp"
#include "platform/streaming/Registry.hpp"

TPanelWindow ShowPanel(QqxPanel* Panel, bool Neighbours) {
    TPanelWindow shown;
    shown.Window = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(shown.Window.get());
    if (Neighbours) layout->addWidget(shown.Before = new QLineEdit);
    Panel->setParent(shown.Window.get());
    layout->addWidget(Panel);
    if (Neighbours) layout->addWidget(shown.After = new QLineEdit);
    shown.Panel = Panel;
    shown.Window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.Window.get()));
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
    ADD_FAILURE() << "no Qt key for " << Name;
    return Qt::Key_unknown;
}

void Wheel(QWidget* Panel, QPoint At, int Delta, bool Shift) {
    QWheelEvent event(At, Panel->mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Panel, &event);
}

}  // namespace

QPoint PanelPoint(const QWidget* Panel, int X, int Y) {
    const double ratio = Panel->devicePixelRatioF();
    const double perPixel = std::max(1L, std::lround(ratio)) / ratio;
    return {static_cast<int>(std::floor((X + 0.5) * perPixel)), static_cast<int>(std::floor((Y + 0.5) * perPixel))};
}

QqxPanel* WatchedPanel(const std::string& Dfm, std::ostream& Out) {
    return QqxPanel::FromResource(QString::fromStdString(Dfm), [&Out](const String& Handler) -> TNotifyEvent {
        return [&Out, Handler](TObject* Sender) { Out << "event " << Handler << " " << SenderName(Sender) << "\n"; };
    });
}

// A pause between presses keeps two clicks from making a double click.
void PlayInQt(QqxPanel* Panel, const std::string& Script, std::ostream& Out) {
    const int pause = QApplication::doubleClickInterval() + 1;
    std::istringstream lines(Script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        auto number = [&](std::size_t I) { return std::stoi(words.at(I)); };
        auto word = [&](std::size_t I) { return I < words.size() ? words[I] : std::string(); };
        auto point = [&](std::size_t I) { return PanelPoint(Panel, number(I), number(I + 1)); };
        if (command == "down") {
            QTest::mousePress(Panel, QtButton(word(2)), {}, point(0), pause);
        } else if (command == "up") {
            QTest::mouseRelease(Panel, QtButton(word(2)), {}, point(0));
        } else if (command == "move") {
            QTest::mouseMove(Panel, point(0));
        } else if (command == "click") {
            QTest::mouseClick(Panel, QtButton(word(2)), {}, point(0), pause);
        } else if (command == "drag") {
            const int steps = words.size() > 4 ? number(4) : 8;
            const int x1 = number(0), y1 = number(1), x2 = number(2), y2 = number(3);
            QTest::mousePress(Panel, Qt::LeftButton, {}, PanelPoint(Panel, x1, y1), pause);
            // The headless runner's steps: integer division toward zero.
            auto along = [&](int From, int To, int I) { return From + (To - From) * I / steps; };
            for (int i = 1; i <= steps; ++i)
                QTest::mouseMove(Panel, PanelPoint(Panel, along(x1, x2, i), along(y1, y2, i)));
            QTest::mouseRelease(Panel, Qt::LeftButton, {}, PanelPoint(Panel, x2, y2));
        } else if (command == "wheel") {
            Wheel(Panel, point(0), number(2) * WHEEL_DELTA, word(3) == "shift");
        } else if (command == "key") {
            QTest::keyClick(Panel, QtKey(word(0)));
        } else if (command == "get") {
            Out << words.at(0) << " = "
                << streaming::FormatValue(streaming::GetProperty(Panel->Form(), words.at(0))) << "\n";
        } else if (!command.empty()) {
            ADD_FAILURE() << "PlayInQt cannot play: " << line;
        }
        QCoreApplication::processEvents();
    }
}

void RunQtLoop(int Ms) {
    QTest::qWait(Ms);
}

TCustomControl* ProbeOnNewForm(int Width, int Height, const TRect& Bounds, TControlStyleItem Style) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, Width, Height);
    auto* probe = new TCustomControl(form);
    probe->SetParent(form);
    probe->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    probe->ControlStyle.Include(Style);
    return probe;
}
