// Real input through the X server gives what the same gestures give in a
// headless script: the same values and the same OnChange sequences.

#include <gtest/gtest.h>

#include <sstream>

#include "GtkPanelSupport.hpp"
#include "TestSupport.hpp"
#include "platform/Controls.hpp"
#include "platform/StdCtrls.hpp"

TEST(GtkGestures, GiveTheHeadlessValuesAndEvents) {
    for (const TGestures& gestures : kGestures) {
        SCOPED_TRACE(gestures.Name);
        // Each notch of a real wheel is an event of its own.
        const std::string script = SingleNotches(gestures.Script);
        const std::string expected = HeadlessRun(gestures, script);
        ASSERT_NE(expected.find("event "), std::string::npos) << "the gestures change nothing:\n" << expected;
        for (const bool neighbours : {false, true}) {
            SCOPED_TRACE(neighbours ? "beside other widgets" : "alone");
            std::ostringstream out;
            const TPanelWindow shown = ShowPanel(WatchedPanel(gestures.DfmPath(), out), neighbours);
            if (neighbours) gtk_widget_grab_focus(shown.Before);
            PlayInGtk(shown, script, out);
            EXPECT_EQ(out.str(), expected);
        }
    }
}

// Tab runs through the form's controls and on along GTK's focus chain.
TEST(GtkFocus, TabMovesInsideTheFormAndLeavesItAtItsEnds) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 40);
    std::vector<TWinControl*> order;
    for (int i = 0; i < 3; ++i) {
        auto* button = new TButton(form);
        button->SetParent(form);
        button->SetBounds(10 + 60 * i, 8, 50, 24);
        order.push_back(button);
    }
    {
        const TPanelWindow shown = ShowPanel(qx_gtk_panel_new(form), true);
        gtk_widget_grab_focus(shown.Before);
        XdoTool(shown, {"key", "Tab"});
        EXPECT_TRUE(gtk_widget_has_focus(shown.Panel));
        EXPECT_EQ(form->ActiveControl(), order.front());
        for (std::size_t i = 1; i < order.size(); ++i) {
            XdoTool(shown, {"key", "Tab"});
            EXPECT_EQ(form->ActiveControl(), order[i]);
        }
        XdoTool(shown, {"key", "Tab"});
        EXPECT_TRUE(gtk_widget_is_focus(shown.After) || gtk_widget_is_ancestor(gtk_root_get_focus(GTK_ROOT(shown.Window)), shown.After));

        XdoTool(shown, {"key", "shift+Tab"});
        EXPECT_TRUE(gtk_widget_has_focus(shown.Panel));
        EXPECT_EQ(form->ActiveControl(), order.back());
        for (std::size_t i = order.size() - 1; i-- > 0;) {
            XdoTool(shown, {"key", "shift+Tab"});
            EXPECT_EQ(form->ActiveControl(), order[i]);
        }
        XdoTool(shown, {"key", "shift+Tab"});
        EXPECT_FALSE(gtk_widget_has_focus(shown.Panel));

        // A click gives the panel the focus and the form's to the control clicked.
        XdoTool(shown, [&] {
            std::vector<std::string> click = WindowPoint(shown, 80, 20);
            click.insert(click.end(), {"click", "1"});
            return click;
        }());
        EXPECT_TRUE(gtk_widget_has_focus(shown.Panel));
        EXPECT_EQ(form->ActiveControl(), order[1]);
        // Return and Space reach the focused button: it clicks.
        int clicks = 0;
        static_cast<TButton*>(order[1])->OnClick = [&](TObject*) { ++clicks; };
        XdoTool(shown, {"key", "space"});
        XdoTool(shown, {"key", "Return"});
        EXPECT_EQ(clicks, 2);
    }
    delete form;
}

// A double click is the platform's second press with ssDouble; moves with
// no button held reach the control under the pointer.
TEST(GtkInput, DoubleClicksArriveAsThePlatformsAndMovesWithoutAButtonReachTheControl) {
    auto* probe = ProbeOnNewForm(80, 60, Bounds(10, 10, 40, 40), TControlStyleItem::csDoubleClicks);
    auto* form = static_cast<TForm*>(probe->Owner());
    std::vector<TShiftState> presses;
    probe->OnMouseDown = [&](TObject*, TMouseButton, TShiftState Shift, int, int) { presses.push_back(Shift); };
    {
        const TPanelWindow shown = ShowPanel(qx_gtk_panel_new(form));
        std::vector<std::string> doubleClick = WindowPoint(shown, 30, 30);
        doubleClick.insert(doubleClick.end(), {"click", "--repeat", "2", "--delay", "30", "1"});
        XdoTool(shown, doubleClick);
        ASSERT_EQ(presses.size(), 2u);
        EXPECT_FALSE(presses[0].Contains(TShiftStateItem::ssDouble));
        EXPECT_TRUE(presses[1].Contains(TShiftStateItem::ssDouble));

        std::vector<TPoint> moves;
        probe->OnMouseMove = [&](TObject*, TShiftState Shift, int X, int Y) {
            EXPECT_TRUE(Shift.Empty());
            moves.push_back({X, Y});
        };
        XdoTool(shown, WindowPoint(shown, 25, 35));
        const std::vector<TPoint> expected{{15, 25}};
        EXPECT_EQ(moves, expected);
    }
    delete form;
}
