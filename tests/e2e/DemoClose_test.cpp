// Closing the demo's form while the generator runs, seen from inside.

#include <gtest/gtest.h>

#include <memory>

#include "demo/frmMain.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"

namespace {

TEST(DemoClose, AClosingFormStopsTheGeneratorFirst) {
    RegisterGlowpanelClasses();
    Application->SetBackend(std::make_unique<THeadlessBackend>("click 80 300\nwait 200\nclose\n", "close.script"));
    Application->Initialize();
    Application->CreateForm(fmMain);
    Application->Run();

    EXPECT_FALSE(fmMain->Visible());
    EXPECT_FALSE(RandomGenRunning);
    EXPECT_FALSE(fmMain->Timer1->Enabled());
    EXPECT_FALSE(fmMain->qxgwBasicLed1->Active());  // lit by the tick, darkened by the close
    EXPECT_EQ(fmMain->btnRandomGen->Caption(), "Start Random generator");

    delete fmMain;
    fmMain = nullptr;
    Application->SetBackend(nullptr);
}

}  // namespace
