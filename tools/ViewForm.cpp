#include "tools/ViewForm.hpp"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/SysUtils.hpp"
#include "platform/backends/Headless.hpp"
#include "platform/streaming/Registry.hpp"

namespace {

// A watched file may be replaced by anything: a FIFO or a folder is
// refused at once, never waited on.
String ReadFile(const String& FileName) {
    try {
        return ReadFileShared(FileName);
    } catch (const EInOutError& e) {
        throw EReadError(e.Message());
    }
}

String SenderName(TObject* Sender) {
    auto* component = dynamic_cast<TComponent*>(Sender);
    if (component && !component->Name().empty()) return component->Name();
    return Sender ? Sender->ClassName() : String("nil");
}

// Form's own published values and events as a new form has them, so that a
// value or a binding the file no longer gives goes. Visible stays: whether
// the form shows is the viewer's business.
void ResetPublished(TObject* Object, TObject* Fresh) {
    const streaming::TClassInfo* info = streaming::TClassRegistry::Instance().ClassOf(Object);
    if (!info) return;
    for (const streaming::TPropInfo* prop : info->AllProperties()) {
        switch (prop->Kind) {
            case streaming::TPropKind::Object: ResetPublished(prop->SubObject(Object), prop->SubObject(Fresh)); break;
            case streaming::TPropKind::Event: prop->BindWatcher(Object, [](TObject*) {}); break;
            case streaming::TPropKind::Strings: break;
            default:
                if (prop->Name != "Visible") prop->Set(Object, prop->Get(Fresh));
        }
    }
}

}  // namespace

// The error across the top of the form, over the panel, in as many lines
// as it takes.
class TErrorBar : public TCustomControl {
public:
    TErrorBar(TCustomForm* Form, const String& Message) : TCustomControl(nullptr), FMessage(Message) {
        SetParent(Form);
        SetColor(kBackground);
        Font()->SetColor(clWhite);
        Fit(Form->ClientWidth());
    }
    const String& Message() const { return FMessage; }
    // The width that shows the message on one line.
    int FittingWidth() { return Canvas()->TextWidth(FMessage) + 2 * kMargin; }

    // Width wide, the message broken at blanks where a line would be wider.
    void Fit(int Width) {
        FLines.clear();
        String line;
        std::istringstream words(FMessage);
        for (String word; words >> word;) {
            const String longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && Canvas()->TextWidth(longer) + 2 * kMargin > Width) {
                FLines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        FLines.push_back(line);
        SetBounds(0, 0, Width, static_cast<int>(FLines.size()) * Canvas()->TextHeight("Ag") + 2 * kMargin);
    }

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(kBackground);
        Canvas()->FillRect(ClientRect());
        Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        const int height = Canvas()->TextHeight("Ag");
        for (std::size_t i = 0; i < FLines.size(); ++i)
            Canvas()->TextOut(kMargin, kMargin + static_cast<int>(i) * height, FLines[i]);
    }

private:
    static constexpr TColor kBackground = static_cast<TColor>(0x000000C0);  // dark red
    static constexpr int kMargin = 3;
    String FMessage;
    std::vector<String> FLines;
};

TViewForm::TViewForm(TComponent* AOwner, const String& FileName, bool Keeping, std::ostream& Errors,
                     const String& Setup)
    : TForm(AOwner), FFileName(FileName), FSetup(Setup), FRaising(!Keeping), FErrors(Errors) {
    try {
        ReadInto(this, ReadFile(FileName));
    } catch (const EReadError& e) {
        if (!Keeping) throw;
        ShowError(e.Message());
        // Nothing to show but the error: the form is as large as its bar,
        // up to a width that leaves room on a screen.
        constexpr int kWidest = 480;
        SetClientWidth(std::max(ClientWidth(), std::min(FBar->FittingWidth(), kWidest)));
        FBar->Fit(ClientWidth());
        SetClientHeight(std::max(ClientHeight(), FBar->Height()));
    }
}

void TViewForm::AfterConstruction() {
    TForm::AfterConstruction();
    // Past the start, a bad setup is shown as a bad resource is.
    const bool raising = std::exchange(FRaising, false);
    // A panel that could not be read has nothing to set up.
    if (FSetup.empty() || FBar) return;
    FDataFiles.clear();
    try {
        const TFileReads reads(FDataFiles);
        THeadlessBackend::RunSetup(FSetup, this);
    } catch (const TScriptError& e) {
        if (raising) throw;
        ShowError(e.Message());
    }
}

void TViewForm::ReadInto(TForm* Form, const String& Text) const {
    const String rootClass = streaming::RootClassName(Text, FFileName);
    if (rootClass != "TForm")
        throw EReadError(FFileName + ":1: the root object must be a TForm, not " + rootClass);
    streaming::TReadOptions options;
    // A trial's events (its Loaded may fire some) are no events of the panel.
    const bool printing = Form == this;
    options.Watcher = [printing](const String& Handler) -> TNotifyEvent {
        return [Handler, printing](TObject* Sender) {
            if (printing) std::cout << "event " << Handler << " " << SenderName(Sender) << std::endl;
        };
    };
    Form->ReadResource(Text, FFileName, options);
}

void TViewForm::Reload() {
    try {
        const String text = ReadFile(FFileName);
        // Tried on a form of its own first: a bad resource leaves this one as it was.
        {
            TForm trial(nullptr);
            ReadInto(&trial, text);
        }
        Replace(text);
    } catch (const EReadError& e) {
        ShowError(e.Message());
    }
}

void TViewForm::Replace(const String& Text) {
    delete FBar;
    FBar = nullptr;
    DestroyControls();
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    TForm fresh(nullptr);
    ResetPublished(this, &fresh);
    ReadInto(this, Text);
    InvalidateArea(ClientRect());
    AfterConstruction();
}

void TViewForm::ShowError(const String& Message) {
    FErrors << Message << std::endl;
    delete FBar;
    FBar = new TErrorBar(this, Message);
}

String TViewForm::ShownError() const {
    return FBar ? FBar->Message() : String();
}

TComponent* ComponentAt(TCustomForm* Form, int X, int Y) {
    TControl* target = Form;
    while (auto* win = dynamic_cast<TWinControl*>(target)) {
        const TPoint origin = win->ClientOrigin();
        TControl* child = win->ControlAtPos({X - origin.X, Y - origin.Y}, true);
        // A control no resource made (the error's bar) is no part of the panel.
        if (!child || !child->Owner()) break;
        target = child;
    }
    return target;
}
