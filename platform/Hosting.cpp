/*
 * Shows forms inside the widgets of another toolkit and drives them from its event loop. Open
 * attaches a form to its panel in FShown. From then on input goes from the panel through Deliver
 * to Application, while notices about the form come back through the host, which finds the panel
 * with PanelOf. Timers and queued calls enter through RunTimers and RunWoken, and both end in
 * Reschedule, which sets the toolkit's timer again. While FModal is above zero, input, timers and
 * queued calls are held back.
 */
#include "platform/Hosting.hpp"

#include <algorithm>

#include "platform/SysUtils.hpp"

// ---- form resources ------------------------------------------------------------------------

namespace {

String ReadResourceText(const String& FileName) {
    try {
        return ReadFileShared(FileName);
    } catch (const EInOutError&) {
        throw EReadError(FileName + ": cannot open the resource");
    }
}

class TResourceForm : public TForm {
public:
    // The whole load happens in the constructor, so a throw from any step unwinds the TForm base
    // and the caller gets no half-read form.
    TResourceForm(const String& FileName, const TResourceBinder& Bind) : TForm(nullptr) {
        const String text = ReadResourceText(FileName);
        const String rootClass = streaming::RootClassName(text, FileName);
        // Checked before ReadResource, so a resource with another root fails before anything of it
        // is streamed into this form.
        if (rootClass != "TForm")
            throw EReadError(FileName + ":1: the root object must be a TForm, not " + rootClass);
        streaming::TReadOptions options;
        options.Watcher = Bind;
        ReadResource(text, FileName, options);
    }
};

}  // namespace

std::unique_ptr<TForm> ReadHostedForm(const String& FileName, const TResourceBinder& Bind) {
    auto form = std::make_unique<TResourceForm>(FileName, Bind);
    // Called only once the object is complete; if it throws, the unique_ptr frees the form.
    form->AfterConstruction();
    return form;
}

// Target's first word stands for Area's top left corner, not Picture's. With Area.Left = 10 and
// Scale = 2, the pixel at x = 12 fills words 4 and 5 of its row. Stride must be at least Area's
// width times Scale, or rows overlap.
void CopyOpaque(const TBitmap& Picture, const TRect& Area, int Scale, std::uint32_t* Target, std::size_t Stride) {
    for (int y = Area.Top; y < Area.Bottom; ++y) {
        const std::uint32_t* source = Picture.ScanLine(y);
        std::uint32_t* row = Target + static_cast<std::size_t>(y - Area.Top) * Scale * Stride;
        for (int x = Area.Left; x < Area.Right; ++x)
            std::fill_n(row + static_cast<std::size_t>(x - Area.Left) * Scale, Scale, 0xFF000000u | source[x]);
        const std::size_t width = static_cast<std::size_t>(Area.Right - Area.Left) * Scale;
        // Only the first row of each block is built pixel by pixel; the other Scale - 1 rows are
        // copies of it.
        for (int copy = 1; copy < Scale; ++copy) std::copy_n(row, width, row + copy * Stride);
    }
}

// ---- panels --------------------------------------------------------------------------------

void ShowInPanel(TCustomForm* Form) {
    try {
        Form->Show();
    } catch (const std::exception& e) {
        Application->HandleException(e);
    }
}

EInvalidOperation ShownInAnotherPanel(const TCustomForm* Form) {
    return EInvalidOperation("The form " + Form->Name() + " is shown in another panel already");
}

using K = TInputEvent::TKind;

THostedPanel::THostedPanel(TCustomForm* Form, bool OwnsForm) : FForm(Form), FOwnsForm(OwnsForm) {
    if (!Form) throw EInvalidOperation("A panel needs a form to show");
}

THostedPanel::~THostedPanel() {
    // After the toolkit's end the host is gone, and so are the panels' ties.
    if (TToolkitHost* host = TToolkitHost::Installed()) host->Detach(this);
    // Detach comes first because it still calls SetHosted on the form, and because a FormDestroyed
    // raised by this delete then finds no panel to call back. After FormGone the pointer is null
    // and the delete does nothing.
    if (FOwnsForm) delete FForm;
}

void THostedPanel::Open(TToolkitHost& Host) {
    // Attach must come before Show: it throws if another panel has the form, and FormShown can
    // find this panel only once it is listed.
    Host.Attach(this, FForm);
    ShowInPanel(FForm);
    FormStateChanged();
    Application->PaintPending();
    Host.Reschedule();
}

void THostedPanel::FormGone() {
    FForm = nullptr;
    // Forgetting the held buttons makes DeliverButton drop their later releases.
    FHeld = {};
    FormCleared();
}

bool THostedPanel::Deliver(TInputEvent Event) {
    TToolkitHost* host = TToolkitHost::Installed();
    // Input that cannot be delivered counts as used, so false is left to mean that the form itself
    // declined the event.
    if (!FForm || !host || host->Modal()) return true;
    Event.Form = FForm;
    // Set before the handlers run, so that a message box shown by one of them finds its parent
    // through Current().
    host->SetCurrent(this);
    const bool used = Application->Input(Event);
    host->Reschedule();
    return used;
}

TInputEvent THostedPanel::At(TInputEvent::TKind Kind, int X, int Y) const {
    TInputEvent event;
    event.Kind = Kind;
    event.X = X;
    event.Y = Y;
    event.Shift = FHeld;
    return event;
}

void THostedPanel::DeliverButton(TInputEvent::TKind Kind, TMouseButton Button, int X, int Y, TShiftState Shift) {
    if (!FForm) return;
    // FHeld changes before the event is built, so a press carries its own button in Shift and a
    // release does not. With left held, pressing right sends left and right; releasing right sends
    // left alone.
    const TShiftStateItem held = HeldState(Button);
    if (Kind == K::MouseUp && !FHeld.Contains(held)) return;
    if (Kind == K::MouseDown) {
        const TToolkitHost* host = TToolkitHost::Installed();
        // Returning before the button enters FHeld means that its release is dropped as well.
        if (host && host->Modal()) return;
        FHeld.Include(held);
    } else {
        FHeld.Exclude(held);
    }
    TInputEvent event = At(Kind, X, Y);
    event.Button = Button;
    event.Shift = event.Shift + Shift;
    Deliver(event);
}

void THostedPanel::DeliverWheel(int Delta, int X, int Y, TShiftState Shift) {
    FWheelRest += Delta;
    // The division cuts toward zero and the rest keeps its sign. Three turns of half a notch
    // deliver nothing, one notch, then nothing; half a notch forward and half back cancel out.
    const int notches = FWheelRest / WHEEL_DELTA;
    if (notches == 0) return;
    FWheelRest -= notches * WHEEL_DELTA;
    TInputEvent event = At(K::MouseWheel, X, Y);
    event.Shift = event.Shift + Shift;
    event.WheelDelta = notches * WHEEL_DELTA;
    Deliver(event);
}

void THostedPanel::DeliverKey(int Key, TShiftState Shift) {
    TInputEvent event;
    event.Kind = K::KeyDown;
    event.Key = Key;
    event.Shift = Shift;
    Deliver(event);
}

void THostedPanel::DeliverFocus(bool In, bool ByTab, bool Backward) {
    TInputEvent event;
    event.Kind = In ? K::FocusIn : K::FocusOut;
    // The Tab key in a focus event is what tells the form that focus came by Tab; ssShift adds the
    // direction.
    if (ByTab) event.Key = vk::Tab;
    if (ByTab && Backward) event.Shift.Include(TShiftStateItem::ssShift);
    Deliver(event);
}

bool THostedPanel::DeliverTab(bool Forward) {
    // With no visible form the answer is false, so the focus moves on instead of stopping at an
    // empty panel.
    if (!FForm || !FForm->Visible()) return false;
    TInputEvent event;
    event.Kind = K::KeyDown;
    event.Key = vk::Tab;
    if (!Forward) event.Shift.Include(TShiftStateItem::ssShift);
    return Deliver(event);
}

void THostedPanel::ReleaseHeld(const std::function<bool(TMouseButton)>& Down, int X, int Y, TShiftState Shift) {
    for (const TMouseButton button : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle})
        if (FHeld.Contains(HeldState(button)) && !Down(button)) DeliverButton(K::MouseUp, button, X, Y, Shift);
}

// ---- the host ------------------------------------------------------------------------------

TToolkitHost* TToolkitHost::Installed() {
    // Null when the backend is of another kind, so callers have to check the result.
    return dynamic_cast<TToolkitHost*>(Application->Backend());
}

void TToolkitHost::Attach(THostedPanel* Panel, TCustomForm* Form) {
    // Checked before the list changes: a refused form leaves no entry, and a form is listed at
    // most once, which PanelOf relies on.
    if (PanelOf(Form)) throw ShownInAnotherPanel(Form);
    FShown.push_back({Panel, Form});
    Form->SetHosted(true);
}

void TToolkitHost::Detach(THostedPanel* Panel) {
    for (const TShown& shown : FShown)
        if (shown.Panel == Panel && shown.Form) shown.Form->SetHosted(false);
    std::erase_if(FShown, [Panel](const TShown& shown) { return shown.Panel == Panel; });
    if (FCurrent == Panel) FCurrent = nullptr;
}

THostedPanel* TToolkitHost::PanelOf(const TCustomForm* Form) const {
    for (const TShown& shown : FShown)
        if (shown.Form == Form) return shown.Panel;
    return nullptr;
}

bool TToolkitHost::Shows(const THostedPanel* Panel) const {
    return std::any_of(FShown.begin(), FShown.end(), [Panel](const TShown& shown) { return shown.Panel == Panel; });
}

void TToolkitHost::FormShown(TCustomForm* Form) {
    // A form without a panel is ignored, here and in the notices below.
    if (THostedPanel* panel = PanelOf(Form)) panel->FormStateChanged();
}

void TToolkitHost::FormHidden(TCustomForm* Form) {
    if (THostedPanel* panel = PanelOf(Form)) panel->FormStateChanged();
}

void TToolkitHost::CaptionChanged(TCustomForm* Form) {
    if (THostedPanel* panel = PanelOf(Form)) panel->FormStateChanged();
}

void TToolkitHost::FormDestroyed(TCustomForm* Form) {
    THostedPanel* panel = PanelOf(Form);
    // The panel is looked up before its entry goes, and the entry goes before FormGone, so a later
    // Detach no longer reaches the freed form.
    std::erase_if(FShown, [Form](const TShown& shown) { return shown.Form == Form; });
    if (panel) panel->FormGone();
}

void TToolkitHost::Present(TCustomForm* Form, const TRect& Area) {
    if (THostedPanel* panel = PanelOf(Form)) panel->FormPresented(Area);
}

void TToolkitHost::Reschedule() {
    const std::int64_t timeout = Application->NextTimeout();
    // A negative timeout stops the timer; zero still starts it, for work that is due now.
    if (timeout < 0 || Modal()) return StopTimer();
    StartTimer(timeout);
}

void TToolkitHost::RunTimers() {
    if (!Modal()) Application->RunDueTimers();
    Reschedule();
}

void TToolkitHost::Wake() {
    if (FWakePosted.exchange(true)) return;
    PostWake();
}

void TToolkitHost::RunWoken() {
    // Cleared before the work, so that a Wake arriving while the calls run posts again instead of
    // being swallowed.
    FWakePosted = false;
    if (FReleasePending && !Modal()) {
        FReleasePending = false;
        // A release's handler may free another panel.
        std::vector<THostedPanel*> panels;
        // Handlers can change FShown, so the loop walks a copy. Shows only compares pointers and
        // never follows one to a panel already freed.
        for (const TShown& shown : FShown) panels.push_back(shown.Panel);
        for (THostedPanel* panel : panels)
            if (Shows(panel)) panel->ReleaseButtonsLetGo();
    }
    // No handler runs under a message box: the calls wait for it to close.
    if (!Modal()) Application->RunQueuedCalls();
    Application->PaintPending();
    Reschedule();
}

void TToolkitHost::RunModal(const std::function<void()>& ShowBox) {
    // A count, not a flag: when a box opened over another one closes, FModal goes from 2 to 1 and
    // the hold stays until the outer box closes.
    ++FModal;
    StopTimer();
    try {
        ShowBox();
    } catch (...) {
        --FModal;
        throw;
    }
    --FModal;
    // Once the handler that showed the box is done; and what other
    // threads queued meanwhile runs then.
    FReleasePending = true;
    Wake();
    Reschedule();
}
