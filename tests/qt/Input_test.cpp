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
    ExpectGesturesHeadless([](const TGestures& Gestures, const std::string& Script, bool Neighbours) {
        std::ostringstream out;
        const TPanelWindow shown = ShowPanel(WatchedPanel(Gestures.DfmPath(), out), Neighbours);
        if (Neighbours) shown.Before->setFocus();
        PlayInQt(shown.Panel, Script, out);
        return out.str();
    });
}

// Tab runs through the form's controls and on along Qt's focus chain.
TEST(QtFocus, TabMovesInsideTheFormAndLeavesItAtItsEnds) {
    std::vector<TWinControl*> order;
    TForm* form = NewThreeButtonForm(order);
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
        ExpectSpaceAndReturnClick(order[1], [&](const std::string& Key) {
            QTest::keyClick(shown.Panel, Key == "space" ? Qt::Key_Space : Qt::Key_Return);
        });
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
    probe->OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
        deltas.push_back(Delta);
        Handled = true;
    };
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form));
        for (const int part : {40, 40, 30, 30, -20}) {
            QWheelEvent event(QPointF(30, 30), shown.Panel->mapToGlobal(QPointF(30, 30)), QPoint(), QPoint(0, part),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(shown.Panel, &event);
        }
        EXPECT_EQ(deltas, std::vector<int>{WHEEL_DELTA});
        // What Qt sends for a double click: the second press comes as a double click.
        ExpectDoubleClickAndBareMove(probe, [&] {
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                const bool released = type == QEvent::MouseButtonRelease;
                QMouseEvent event(type, QPointF(30, 30), shown.Panel->mapToGlobal(QPointF(30, 30)), Qt::LeftButton,
                                  released ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(shown.Panel, &event);
            }
        }, [&](int X, int Y) { QTest::mouseMove(shown.Panel, QPoint(X, Y)); });
    }
    delete form;
}
