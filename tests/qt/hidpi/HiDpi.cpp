// On a screen of N device pixels per pixel (QT_SCALE_FACTOR; ctest runs
// these at 2 and at 1.5): each form pixel is a sharp block of the nearest
// whole N x N, and input lands where it lands at a ratio of 1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <sstream>

#include "HostedPanels.hpp"
#include "QtPanelSupport.hpp"
#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

int WholeRatio() {
    return std::max(1, static_cast<int>(std::lround(qApp->devicePixelRatio())));
}

}  // namespace

TEST(QtHiDpi, EachFormPixelIsASharpBlock) {
    ASSERT_GT(qApp->devicePixelRatio(), 1.0) << "run with QT_SCALE_FACTOR above 1";
    ExpectSharpBlocks(WholeRatio(), [](const std::string& Dfm) {
        std::ostringstream events;
        const TPanelWindow shown = ShowPanel(WatchedPanel(Dfm, events));
        return Grab(shown.Panel);
    });
}

TEST(QtHiDpi, InputLandsOnTheSameControlAsHeadless) {
    ExpectSwitchInputHeadless([](const std::string& Dfm, const std::string& Script) {
        std::ostringstream out;
        const TPanelWindow shown = ShowPanel(WatchedPanel(Dfm, out));
        PlayInQt(shown.Panel, Script, out);
        return out.str();
    });
}

// Fractional positions (high-resolution pointers) map by floor, also left
// of and above the panel while a button is held.
TEST(QtHiDpi, PositionsMapBackByFloor) {
    auto* probe = ProbeOnNewForm(40, 40, Bounds(0, 0, 40, 40), TControlStyleItem::csCaptureMouse);
    auto* form = static_cast<TForm*>(probe->Owner());
    std::vector<TPoint> seen;
    probe->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int X, int Y) { seen.push_back({X, Y}); };
    probe->OnMouseMove = [&](TObject*, TShiftState, int X, int Y) { seen.push_back({X, Y}); };
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form));
        const double toForm = shown.Panel->devicePixelRatioF() / WholeRatio();
        const QPointF press(10.7, 3.2);
        const QPointF outside(-0.3, -5.9);
        QMouseEvent down(QEvent::MouseButtonPress, press, shown.Panel->mapToGlobal(press), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(shown.Panel, &down);
        QMouseEvent move(QEvent::MouseMove, outside, shown.Panel->mapToGlobal(outside), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(shown.Panel, &move);
        auto floorOf = [&](double Logical) { return static_cast<int>(std::floor(Logical * toForm)); };
        const std::vector<TPoint> expected{{floorOf(10.7), floorOf(3.2)}, {floorOf(-0.3), floorOf(-5.9)}};
        EXPECT_EQ(seen, expected);
        EXPECT_LT(expected[1].X, 0);
    }
    delete form;
}
