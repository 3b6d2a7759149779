// A form in an ImGui panel shows exactly the headless runner's picture,
// read back from SDL's software renderer.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "HostedPanels.hpp"
#include "ImGuiRig.hpp"
#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "demo/frmMain.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ComCtrls.hpp"

TEST(ImGuiPictures, EveryDocsPanelIsTheHeadlessPicture) {
    const std::vector<std::string> panels = DocsPanels();
    ASSERT_FALSE(panels.empty());
    for (const std::string& dfm : panels) {
        SCOPED_TRACE(dfm);
        std::ostringstream events;
        const std::unique_ptr<TForm> form = WatchedForm(dfm, events);
        TImGuiRig rig(form->ClientWidth() + 40, form->ClientHeight() + 40);
        rig.Frame(form.get());
        EXPECT_TRUE(SamePixels(*rig.ReadPanel(form.get()), *HeadlessPanelShot(dfm)));
    }
}

TEST(ImGuiPictures, EveryPageOfTheDemoIsTheHeadlessPicture) {
    const std::string shots = TempPath("demo-shots");
    std::filesystem::remove_all(shots);
    const TProgramRun run = RunBinary(QX_DEMO, {"--shots", shots});
    ASSERT_EQ(run.Status, 0) << run.Errors;

    RegisterGlowpanelClasses();
    Application->CreateForm(fmMain);
    TfmMain* form = fmMain;
    {
        TImGuiRig rig(form->ClientWidth() + 40, form->ClientHeight() + 40);
        rig.Frame(form);
        TPageControl* pages = form->PageControl1;
        ASSERT_EQ(pages->PageCount(), 6);
        for (int p = 0; p < pages->PageCount(); ++p) {
            TTabSheet* sheet = pages->Pages(p);
            SCOPED_TRACE(sheet->Name());
            pages->SetActivePage(sheet);
            // The change from code is painted and uploaded at the next frame.
            rig.Frame(form);
            EXPECT_TRUE(SamePixels(*rig.ReadPanel(form), *ReadPng(shots + "/" + sheet->Name() + ".png")));
        }
    }
    delete form;
}
