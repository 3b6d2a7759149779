// Real input through the X server gives what the same gestures give in a
// headless script: the same values and the same OnChange sequences.

#include <gtest/gtest.h>

#include <sstream>

#include "GtkPanelSupport.hpp"
#include "TestSupport.hpp"
#include "platform/Controls.hpp"
#include "platform/StdCtrls.hpp"

// Each notch of a real wheel is an event of its own.
TEST(GtkGestures, GiveTheHeadlessValuesAndEvents) {
    ExpectGesturesHeadless([](const TGestures& Gestures, const std::string& Script, bool Neighbours) {
        std::ostringstream out;
        const TPanelWindow shown = ShowPanel(WatchedPanel(Gestures.DfmPath(), out), Neighbours);
        if (Neighbours) gtk_widget_grab_focus(shown.Before);
        PlayInGtk(shown, Script, out);
        return out.str();
    }, true);
}

// Tab runs through the form's controls and on along GTK's focus chain.
TEST(GtkFocus, TabMovesInsideTheFormAndLeavesItAtItsEnds) {
    std::vector<TWinControl*> order;
    TForm* form = NewThreeButtonForm(order);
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
        ExpectSpaceAndReturnClick(order[1], [&](const std::string& Key) {
            XdoTool(shown, {"key", Key == "space" ? "space" : "Return"});
        });
    }
    delete form;
}

// A double click is the platform's second press with ssDouble; moves with
// no button held reach the control under the pointer.
TEST(GtkInput, DoubleClicksArriveAsThePlatformsAndMovesWithoutAButtonReachTheControl) {
    auto* probe = ProbeOnNewForm(80, 60, Bounds(10, 10, 40, 40), TControlStyleItem::csDoubleClicks);
    auto* form = static_cast<TForm*>(probe->Owner());
    {
        const TPanelWindow shown = ShowPanel(qx_gtk_panel_new(form));
        ExpectDoubleClickAndBareMove(probe, [&] {
            std::vector<std::string> doubleClick = WindowPoint(shown, 30, 30);
            doubleClick.insert(doubleClick.end(), {"click", "--repeat", "2", "--delay", "30", "1"});
            XdoTool(shown, doubleClick);
        }, [&](int X, int Y) { XdoTool(shown, WindowPoint(shown, X, Y)); });
    }
    delete form;
}
