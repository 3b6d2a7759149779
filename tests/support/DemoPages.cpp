/*
 * Makes the demo's main form and holds each of its pages against the picture file that a separate
 * run of the demo writes for the page of the same name.
 */
#include "DemoPages.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ComCtrls.hpp"

TfmMain* NewDemoForm() {
    RegisterGlowpanelClasses();
    Application->CreateForm(fmMain);
    return fmMain;
}

void ExpectPagesAsHeadless(TfmMain* Form, const std::function<std::unique_ptr<TBitmap>()>& Picture) {
    const std::string shots = TempPath("demo-shots");
    std::filesystem::remove_all(shots);
    // The old pictures are gone by now, so a page this run fails to write cannot match a leftover.
    const TProgramRun run = RunBinary(QX_DEMO, {"--shots", shots});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    TPageControl* pages = Form->PageControl1;
    ASSERT_EQ(pages->PageCount(), 6);
    for (int p = 0; p < pages->PageCount(); ++p) {
        TTabSheet* sheet = pages->Pages(p);
        SCOPED_TRACE(sheet->Name());
        pages->SetActivePage(sheet);
        EXPECT_TRUE(SamePixels(*Picture(), *ReadPng(shots + "/" + sheet->Name() + ".png")));
    }
}
