// A hosted form shows exactly the headless runner's picture.

#include <gtest/gtest.h>

#include <sstream>

#include "GtkPanelSupport.hpp"
#include "demo/frmMain.hpp"

TEST(GtkPictures, EveryDocsPanelIsTheHeadlessPicture) {
    ExpectEveryDocsPanelHeadless([](const std::string& Dfm) {
        std::ostringstream events;
        const TPanelWindow shown = ShowPanel(WatchedPanel(Dfm, events));
        TCustomForm* form = FormOf(shown);
        EXPECT_EQ(gtk_widget_get_width(shown.Panel), form->ClientWidth());
        EXPECT_EQ(gtk_widget_get_height(shown.Panel), form->ClientHeight());
        return Grab(shown.Panel);
    });
}

// Each page after the last: the panel's picture follows what changed.
TEST(GtkPictures, EveryPageOfTheDemoIsTheHeadlessPicture) {
    TfmMain* form = NewDemoForm();
    {
        const TPanelWindow shown = ShowPanel(qx_gtk_panel_new(form));
        ExpectEveryDemoPageHeadless(form, [&] {
            // The change from code is painted on GLib's loop.
            RunGtkLoop(30);
            return Grab(shown.Panel);
        });
    }
    delete form;
}
