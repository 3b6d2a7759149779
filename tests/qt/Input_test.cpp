// Gestures in Qt give what the same gestures give in a headless script:
// the same values and the same OnChange sequences.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <sstream>

#include "HostedPanels.hpp"
#include "QtPanelSupport.hpp"
#include "TestSupport.hpp"
#include "platform/Controls.hpp"
#include "platform/StdCtrls.hpp"

TEST(QtGestures, GiveTheHeadlessValuesAndEvents) {
    for (const TGestures& gestures : kGestures) {
        SCOPED_TRACE(gestures.Name);
        const std::string expected = HeadlessRun(gestures);
        ASSERT_NE(expected.find("event "), std::string::npos) << "the gestures change nothing:\n" << expected;
        for (const bool neighbours : {false, true}) {
            SCOPED_TRACE(neighbours ? "beside other widgets" : "alone");
            std::ostringstream out;
            const TPanelWindow shown = ShowPanel(WatchedPanel(gestures.DfmPath(), out), neighbours);
            if (neighbours) shown.Before->setFocus();
            PlayInQt(shown.Panel, gestures.Script, out);
            EXPECT_EQ(out.str(), expected);
        }
    }
}

// Tab runs through the form's controls and on along Qt's focus chain.
TEST(QtFocus, TabMovesInsideTheFormAndLeavesItAtItsEnds) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 40);
    const std::vector<TButton*> order = ButtonsInARow(form, 3);
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form), true);
        shown.Before->setFocus();
        QTest::keyClick(shown.Before, Qt::Key_Tab);
        EXPECT_TRUE(shown.Panel->hasFocus());
        EXPECT_EQ(form->ActiveControl(), order.front());
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(shown.Panel, Qt::Key_Tab);
            EXPECT_EQ(form->ActiveControl(), order[i]);
        }
        QTest::keyClick(shown.Panel, Qt::Key_Tab);
        EXPECT_TRUE(shown.After->hasFocus());

        QTest::keyClick(shown.After, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(shown.Panel->hasFocus());
        EXPECT_EQ(form->ActiveControl(), order.back());
        for (std::size_t i = order.size() - 1; i-- > 0;) {
            QTest::keyClick(shown.Panel, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(form->ActiveControl(), order[i]);
        }
        QTest::keyClick(shown.Panel, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(shown.Before->hasFocus());

        // A click gives the panel the focus and the form's to the control clicked.
        QTest::mouseClick(shown.Panel, Qt::LeftButton, {}, QPoint(80, 20));
        EXPECT_TRUE(shown.Panel->hasFocus());
        EXPECT_EQ(form->ActiveControl(), order[1]);
        // Return and Space reach the focused button: it clicks.
        int clicks = 0;
        order[1]->OnClick = [&](TObject*) { ++clicks; };
        QTest::keyClick(shown.Panel, Qt::Key_Space);
        QTest::keyClick(shown.Panel, Qt::Key_Return);
        EXPECT_EQ(clicks, 2);
    }
    delete form;
}

// Parts of a notch from a fine wheel add up; a double click is the
// platform's second press with ssDouble; moves with no button held reach the
// control under the pointer.
TEST(QtInput, WheelPartsAddUpDoubleClicksArriveAsThePlatformsAndMovesWithoutAButtonReachTheControl) {
    auto* probe = ProbeOnNewForm(80, 60, Bounds(10, 10, 40, 40), TControlStyleItem::csDoubleClicks);
    auto* form = static_cast<TForm*>(probe->Owner());
    std::vector<int> deltas;
    std::vector<TShiftState> presses;
    probe->OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
        deltas.push_back(Delta);
        Handled = true;
    };
    probe->OnMouseDown = [&](TObject*, TMouseButton, TShiftState Shift, int, int) { presses.push_back(Shift); };
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form));
        for (const int part : {40, 40, 30, 30, -20}) {
            QWheelEvent event(QPointF(30, 30), shown.Panel->mapToGlobal(QPointF(30, 30)), QPoint(), QPoint(0, part),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(shown.Panel, &event);
        }
        EXPECT_EQ(deltas, std::vector<int>{WHEEL_DELTA});
        // What Qt sends for a double click: the second press comes as a double click.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool released = type == QEvent::MouseButtonRelease;
            QMouseEvent event(type, QPointF(30, 30), shown.Panel->mapToGlobal(QPointF(30, 30)), Qt::LeftButton,
                              released ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(shown.Panel, &event);
        }
        ASSERT_EQ(presses.size(), 2u);
        EXPECT_FALSE(presses[0].Contains(TShiftStateItem::ssDouble));
        EXPECT_TRUE(presses[1].Contains(TShiftStateItem::ssDouble));

        // Without a button held the pointer's moves reach the control under it.
        std::vector<TPoint> moves;
        probe->OnMouseMove = [&](TObject*, TShiftState Shift, int X, int Y) {
            EXPECT_TRUE(Shift.Empty());
            moves.push_back({X, Y});
        };
        QTest::mouseMove(shown.Panel, QPoint(25, 35));
        const std::vector<TPoint> expected{{15, 25}};
        EXPECT_EQ(moves, expected);
    }
    delete form;
}
