// A hosted form shows exactly the headless runner's picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "GtkPanelSupport.hpp"
#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "demo/frmMain.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ComCtrls.hpp"

TEST(GtkPictures, EveryDocsPanelIsTheHeadlessPicture) {
    const std::vector<std::string> panels = DocsPanels();
    ASSERT_FALSE(panels.empty());
    for (const std::string& dfm : panels) {
        SCOPED_TRACE(dfm);
        std::ostringstream events;
        const TPanelWindow shown = ShowPanel(WatchedPanel(dfm, events));
        TCustomForm* form = FormOf(shown);
        EXPECT_EQ(gtk_widget_get_width(shown.Panel), form->ClientWidth());
        EXPECT_EQ(gtk_widget_get_height(shown.Panel), form->ClientHeight());
        EXPECT_TRUE(SamePixels(*Grab(shown.Panel), *HeadlessPanelShot(dfm)));
    }
}

// Each page after the last: the panel's picture follows what changed.
TEST(GtkPictures, EveryPageOfTheDemoIsTheHeadlessPicture) {
    const std::string shots = TempPath("demo-shots");
    std::filesystem::remove_all(shots);
    const TProgramRun run = RunBinary(QX_DEMO, {"--shots", shots});
    ASSERT_EQ(run.Status, 0) << run.Errors;

    RegisterGlowpanelClasses();
    Application->CreateForm(fmMain);
    TfmMain* form = fmMain;
    {
        const TPanelWindow shown = ShowPanel(qx_gtk_panel_new(form));
        TPageControl* pages = form->PageControl1;
        ASSERT_EQ(pages->PageCount(), 6);
        for (int p = 0; p < pages->PageCount(); ++p) {
            TTabSheet* sheet = pages->Pages(p);
            SCOPED_TRACE(sheet->Name());
            pages->SetActivePage(sheet);
            // The change from code is painted on GLib's loop.
            RunGtkLoop(30);
            EXPECT_TRUE(SamePixels(*Grab(shown.Panel), *ReadPng(shots + "/" + sheet->Name() + ".png")));
        }
    }
    delete form;
}
