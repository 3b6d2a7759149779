// formview FILE.dfm [--watch] [--setup SCRIPT] [--scale N | --headless --script FILE | --shots DIR]
// formview --reference [CLASS] [--markdown]
// (the options may also come before the file)
// Shows any form resource made of the platform's and the library's
// controls; every event binding prints "event HANDLER SENDER". The setup
// script's set and call lines run on each panel read. With --watch the
// panel is read again whenever its file, its setup or a data file the
// setup loads is saved; Ctrl+click on a control prints it in resource syntax.

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Runner.hpp"
#include "platform/backends/Window.hpp"
#include "platform/streaming/Writer.hpp"
#include "tools/FileWatch.hpp"
#include "tools/ViewForm.hpp"

namespace {

constexpr const char* kUsage =
    "usage: formview FILE.dfm [--watch] [--setup SCRIPT] [--scale N | --headless --script FILE | --shots DIR]\n"
    "       formview --reference [CLASS] [--markdown]\n";

// The window backend with the inspector: a left press with Ctrl held prints
// the component under the pointer instead of reaching it (nor do the moves
// and the release that follow it).
class TInspectingBackend : public TLoopBackend {
public:
    explicit TInspectingBackend(std::unique_ptr<TLoopBackend> Window) : FWindow(std::move(Window)) {}

    std::int64_t Now() override { return FWindow->Now(); }
    void FormShown(TCustomForm* Form) override { FWindow->FormShown(Form); }
    void FormHidden(TCustomForm* Form) override { FWindow->FormHidden(Form); }
    void FormDestroyed(TCustomForm* Form) override { FWindow->FormDestroyed(Form); }
    void CaptionChanged(TCustomForm* Form) override { FWindow->CaptionChanged(Form); }
    void Wake() override { FWindow->Wake(); }
    void Quit() override { FWindow->Quit(); }
    void Present(TCustomForm* Form, const TRect& Area) override { FWindow->Present(Form, Area); }
    void ShowMessage(const String& Text) override { FWindow->ShowMessage(Text); }
    void ShowError(const String& Text) override { FWindow->ShowError(Text); }
    void ClipboardChanged(const TBitmap& Picture) override { FWindow->ClipboardChanged(Picture); }
    void WatchDescriptor(int Fd, std::function<void()> Ready) override {
        FWindow->WatchDescriptor(Fd, std::move(Ready));
    }

    std::vector<TInputEvent> WaitEvents(std::int64_t TimeoutMs) override {
        std::vector<TInputEvent> passed;
        for (TInputEvent& event : FWindow->WaitEvents(TimeoutMs))
            if (!Inspected(event)) passed.push_back(event);
        return passed;
    }

private:
    bool Inspected(TInputEvent& Event) {
        using K = TInputEvent::TKind;
        const bool press = Event.Kind == K::MouseDown && Event.Button == TMouseButton::mbLeft &&
                           Event.Shift.Contains(TShiftStateItem::ssCtrl);
        if (press && Event.Form) {
            FInspecting = true;
            std::cout << streaming::WriteComponentRes(ComponentAt(Event.Form, Event.X, Event.Y)) << std::flush;
            return true;
        }
        // The inspected press was no click: the next one does not make a double click with it.
        if (Event.Kind == K::MouseDown && std::exchange(FAfterInspecting, false))
            Event.Shift.Exclude(TShiftStateItem::ssDouble);
        if (!FInspecting) return false;
        const bool pointer = Event.Kind == K::MouseMove || Event.Kind == K::MouseUp;
        if (Event.Kind == K::MouseUp && Event.Button == TMouseButton::mbLeft) {
            FInspecting = false;
            FAfterInspecting = true;
        }
        return pointer;
    }

    std::unique_ptr<TLoopBackend> FWindow;
    bool FInspecting = false;
    bool FAfterInspecting = false;
};

std::unique_ptr<TBackend> OpenInspectingWindow(int Scale, String& Why) {
    std::unique_ptr<TBackend> window = OpenWindowBackend(Scale, Why);
    auto* loop = dynamic_cast<TLoopBackend*>(window.get());
    if (!loop) return nullptr;
    window.release();
    return std::make_unique<TInspectingBackend>(std::unique_ptr<TLoopBackend>(loop));
}

bool AsksForReference(const std::vector<char*>& Options) {
    return std::any_of(Options.begin(), Options.end(), [](const char* o) { return String(o) == "--reference"; });
}

// Takes "--setup SCRIPT" out of Options (before the file is looked for, so
// that SCRIPT is not taken for it); "" without one. False for a --setup
// without its script.
bool TakeSetup(std::vector<char*>& Options, String& Setup) {
    const auto it = std::find_if(Options.begin(), Options.end(), [](const char* o) { return String(o) == "--setup"; });
    if (it == Options.end()) return true;
    if (std::next(it) == Options.end()) return false;
    Setup = *std::next(it);
    Options.erase(it, it + 2);
    return true;
}

// Watches a file the panel depends on; one that cannot be watched (its
// folder is missing) is said and left out, the panel goes on.
void WatchFile(TFileWatch& Files, const String& FileName) {
    try {
        Files.Add(FileName);
    } catch (const Exception& e) {
        std::cerr << "formview: " << e.Message() << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> options(argv + 1, argv + argc);
    String setup;
    const bool setupTaken = TakeSetup(options, setup);
    const std::optional<String> resource = TakeOperand(options);
    if (!setupTaken || (!resource && !AsksForReference(options)) || (!setup.empty() && !resource)) {
        std::cerr << kUsage;
        return 2;
    }
    RegisterGlowpanelClasses();
    std::vector<char*> rest{argv[0]};
    rest.insert(rest.end(), options.begin(), options.end());
    TViewForm* form = nullptr;
    bool watching = false;
    std::unique_ptr<TFileWatch> files;
    // The data files a setup loads may change from one read to the next:
    // each read's are added (a file once loaded stays watched).
    const auto watchDataFiles = [&] {
        for (const String& file : form->DataFiles()) WatchFile(*files, file);
    };
    const auto createForms = [&] {
        Application->CreateForm(form, *resource, watching, std::cerr, setup);
        if (!watching) return;
        files = std::make_unique<TFileWatch>();
        files->Add(*resource);
        if (!setup.empty()) WatchFile(*files, setup);
        watchDataFiles();
        Application->Backend()->WatchDescriptor(files->Fd(), [&] {
            if (!files->TakeChanges()) return;
            form->Reload();
            watchDataFiles();
        });
    };
    TProgram program{"formview", "formview-screens", createForms, OpenInspectingWindow};
    program.Watch = [&] { watching = true; };
    program.Reload = [&] { form->Reload(); };
    return RunProgram(program, static_cast<int>(rest.size()), rest.data());
}
