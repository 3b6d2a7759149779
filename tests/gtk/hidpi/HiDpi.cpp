// At a surface scale factor of 2 (GDK_SCALE; ctest runs these so): each
// form pixel is a sharp 2 x 2 block, and input sent at device pixels lands
// where it lands at a scale of 1.

#include <gtest/gtest.h>

#include <sstream>

#include "GtkPanelSupport.hpp"

TEST(GtkHiDpi, EachFormPixelIsASharpBlock) {
    std::ostringstream events;
    int scale = 0;
    ExpectSharpBlocks(2, [&](const std::string& Dfm) {
        const TPanelWindow shown = ShowPanel(WatchedPanel(Dfm, events));
        scale = gtk_widget_get_scale_factor(shown.Panel);
        return Grab(shown.Panel);
    });
    EXPECT_EQ(scale, 2) << "run with GDK_SCALE=2";
}

TEST(GtkHiDpi, InputLandsOnTheSameControlAsHeadless) {
    ExpectSwitchInputHeadless([](const std::string& Dfm, const std::string& Script) {
        std::ostringstream out;
        const TPanelWindow shown = ShowPanel(WatchedPanel(Dfm, out));
        PlayInGtk(shown, Script, out);
        return out.str();
    });
}
