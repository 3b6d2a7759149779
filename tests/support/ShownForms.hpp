#pragma once
// What the tests that look through every control shown go over: each page
// of the demo and each docs panel, shown and painted in turn.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demo/frmMain.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ComCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/SysUtils.hpp"
#include "platform/streaming/Reader.hpp"

// Every control under Parent, depth first.
inline std::vector<TControl*> AllControls(const TWinControl* Parent) {
    std::vector<TControl*> controls;
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        TControl* child = Parent->Controls(i);
        controls.push_back(child);
        if (auto* win = dynamic_cast<TWinControl*>(child))
            for (TControl* grandchild : AllControls(win)) controls.push_back(grandchild);
    }
    return controls;
}

// Calls Check(Form, Where) with the demo's form on each of its pages.
template <class F>
void ForEachDemoPage(F Check) {
    RegisterGlowpanelClasses();
    Application->CreateForm(fmMain);
    fmMain->Show();
    EXPECT_GT(fmMain->PageControl1->PageCount(), 0);
    for (int page = 0; page < fmMain->PageControl1->PageCount(); ++page) {
        fmMain->PageControl1->SetActivePageIndex(page);
        fmMain->PaintInvalidated();
        Check(static_cast<TCustomForm*>(fmMain), fmMain->PageControl1->ActivePage()->Caption());
    }
    delete fmMain;
    fmMain = nullptr;
}

// Calls Check(Form, Where) with each docs panel's form.
template <class F>
void ForEachDocsPanel(F Check) {
    RegisterGlowpanelClasses();
    streaming::TReadOptions options;
    options.Watcher = [](const String&) -> TNotifyEvent { return [](TObject*) {}; };
    int panels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QX_SOURCE_DIR "/docs/panels")) {
        if (entry.path().extension() != ".dfm") continue;
        ++panels;
        TForm form(nullptr);
        form.ReadResource(ReadFileShared(entry.path().string()), entry.path().string(), options);
        form.Show();
        form.PaintInvalidated();
        Check(static_cast<TCustomForm*>(&form), entry.path().filename().string());
    }
    EXPECT_GT(panels, 0) << "no panel in " QX_SOURCE_DIR "/docs/panels";
}
