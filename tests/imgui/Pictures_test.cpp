// A form in an ImGui panel shows exactly the headless runner's picture,
// read back from SDL's software renderer.

#include <gtest/gtest.h>

#include <sstream>

#include "HostedPanels.hpp"
#include "ImGuiRig.hpp"
#include "TestSupport.hpp"
#include "demo/frmMain.hpp"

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
    TfmMain* form = NewDemoForm();
    {
        TImGuiRig rig(form->ClientWidth() + 40, form->ClientHeight() + 40);
        rig.Frame(form);
        // The change from code is painted and uploaded at the next frame.
        ExpectEveryDemoPageHeadless(form, [&] {
            rig.Frame(form);
            return rig.ReadPanel(form);
        });
    }
    delete form;
}
