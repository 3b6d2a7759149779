/*
 * Runs forms and the application loop: input events go from the loop to a form and on to the
 * control under the pointer or with the focus, and the areas changed by this are painted and
 * handed to the backend. A form collects two rectangles, the invalid area still to paint and the
 * touched area still to present; PaintAll empties both for visible forms. TApplication keeps plain
 * lists of forms and timers, which add and remove themselves. Handlers run inside a counted step,
 * and while one is open Wake does nothing, because the step's caller paints afterwards.
 */
#include "platform/Forms.hpp"

#include <algorithm>
#include <limits>

#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/streaming/Reader.hpp"

namespace {

// Every windowed control under Parent, depth first in creation order: the tab order.
void CollectWinControls(const TWinControl* Parent, std::vector<TWinControl*>& Out) {
    // Pre-order, Parent itself left out: a panel holding an edit, followed by a button, gives
    // panel, edit, button. SelectNext filters the result, so controls that cannot take the focus
    // are listed here too.
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        if (auto* win = dynamic_cast<TWinControl*>(Parent->Controls(i))) {
            Out.push_back(win);
            CollectWinControls(win, Out);
        }
    }
}

}  // namespace

// ---- TCustomForm ------------------------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), FBackBuffer(std::make_unique<TBitmap>()) {
    // Controls start out visible; a form has to be hidden until Show, which returns at once if
    // Visible is already true.
    SetVisible(false);
    if (Application) Application->FormConstructed(this);
}

// The order matters: the backend hears of the hiding while the form is whole, the children go
// while the object is still a TCustomForm, and only then does the application drop it from its
// list and tell the backend it is gone.
TCustomForm::~TCustomForm() {
    if (Application && Application->Backend() && Visible()) Application->Backend()->FormHidden(this);
    DestroyControls();
    if (Application) Application->FormDestroyed(this);
}

void TCustomForm::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    if (Visible() && Application && Application->Backend()) Application->Backend()->CaptionChanged(this);
}

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // Only a change of size replaces the buffer's dimensions and asks for a full repaint; a mere
    // move keeps the painted pixels.
    if (FBackBuffer->Width() != Width() || FBackBuffer->Height() != Height()) {
        FBackBuffer->SetSize(Width(), Height());
        InvalidateArea(ClientRect());
    }
}

void TCustomForm::ReadResource(std::string_view Text, const String& FileName,
                               const streaming::TReadOptions& Options) {
    streaming::ReadComponentRes(Text, FileName, this, Options);
    // Binding has to wait until the resource is read, since FindComponent looks for the components
    // the reader has just created. The first field whose Bind refuses ends the load with an
    // exception that names it.
    for (TPublishedField* field : FFields)
        if (!field->Bind(FindComponent(field->Name())))
            throw EComponentError(FileName + " holds no suitable component " + field->Name());
}

// The form keeps only the address, so a field must stay where it is and exist before ReadResource
// runs.
TPublishedField::TPublishedField(TCustomForm* Form, String Name) : FName(std::move(Name)) {
    Form->FFields.push_back(this);
}

void TCustomForm::AfterConstruction() {
    if (OnCreate) OnCreate(this);
}

void TCustomForm::Show() {
    if (Visible()) return;
    // Visibility comes first because InvalidateArea wakes the application only for a visible form.
    // OnShow runs last, when the backend already knows the form.
    SetVisible(true);
    InvalidateArea(ClientRect());
    if (Application && Application->Backend()) Application->Backend()->FormShown(this);
    if (OnShow) OnShow(this);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close() {
    // FClosing makes a Close called from OnClose return at once instead of running the sequence a
    // second time.
    if (FClosing || !CloseQuery()) return;
    FClosing = true;
    if (OnClose) OnClose(this);
    SetVisible(false);
    FCapture = nullptr;
    if (Application && Application->Backend()) Application->Backend()->FormHidden(this);
    FClosing = false;
    // Closing the main form ends the application; closing another form only hides it, and the
    // object lives on.
    if (Application && Application->MainForm() == this) Application->Terminate();
}

void TCustomForm::InvalidateArea(const TRect& Area) {
    // One bounding rectangle is kept, not a list: areas (0,0)-(10,10) and (50,50)-(60,60) become
    // (0,0)-(60,60). Clipping to the client first keeps outside areas from enlarging it.
    FInvalid = UnionRect(FInvalid, IntersectRect(Area, ClientRect()));
    if (Visible() && Application) Application->Wake();
}

// Runs Body once the back buffer is up to date. A visible form paints just what is pending; a
// hidden one, which PaintAll passes over, is painted whole.
void TCustomForm::PaintedForRequest(const std::function<void()>& Body) {
    if (FPaintingHidden) return Body();
    if (Visible()) {
        PaintInvalidated();
        return Body();
    }
    // The flag stays set through the painting and Body, so a nested request on the hidden form
    // goes straight to its own Body instead of painting everything again.
    const TTemporaryValue paintingHidden(FPaintingHidden, true);
    FInvalid = {};
    PaintArea(ClientRect());
    Body();
}

bool TCustomForm::PaintInvalidated() {
    if (!Visible()) {
        // No endless recursion: PaintedForRequest comes back here only for a visible form.
        PaintedForRequest([] {});
        return true;
    }
    if (FInvalid.IsEmpty()) return false;
    const TRect area = FInvalid;
    // Cleared before painting, so that an area invalidated by a paint handler is kept for the next
    // pass and not wiped out afterwards.
    FInvalid = {};
    PaintArea(area);
    Touch(area);
    return true;
}

// Records pixels already changed in the back buffer, which need presenting but no further
// painting.
void TCustomForm::Touch(const TRect& Area) {
    FTouched = UnionRect(FTouched, Area);
    if (Visible() && Application) Application->Wake();
}

// Reading also clears, so each touched area is handed out once.
TRect TCustomForm::TakeTouched() {
    const TRect touched = FTouched;
    FTouched = {};
    return touched;
}

// ---- input --------------------------------------------------------------------------------------

namespace {

// A form point in the coordinates of a control at Origin.
TPoint Relative(TPoint Pos, TPoint Origin) {
    // The subtraction is done in 64 bits because it can leave the range of int: 2147483647 minus
    // an origin of -10 is 2147483657. ClampCoord then brings it back to a coordinate.
    return {ClampCoord(std::int64_t{Pos.X} - Origin.X), ClampCoord(std::int64_t{Pos.Y} - Origin.Y)};
}

// Descends one level per turn until no child lies under the point or the target holds no children.
// It starts from the form, so the result is never null; a disabled child is passed over, and what
// lies beneath it or its parent is hit instead.
TControl* ControlAt(TCustomForm* Form, TPoint Pos) {
    TControl* target = Form;
    while (auto* win = dynamic_cast<TWinControl*>(target)) {
        const TPoint origin = win->ClientOrigin();
        TControl* child = win->ControlAtPos(Relative(Pos, origin), false);
        if (!child) break;
        target = child;
    }
    return target;
}

}  // namespace

void TCustomForm::MouseInput(bool Down, bool Up, TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A captured control receives the input wherever the pointer is, even outside the client area,
    // so the bounds and enabled tests apply only without a capture.
    TControl* target = FCapture;
    if (!target) {
        if (!ClientRect().Contains({X, Y})) return;
        target = ControlAt(this, {X, Y});
        if (!target->Enabled()) return;
    }
    const auto [x, y] = Relative({X, Y}, target->ClientOrigin());
    if (Down) {
        // The focus moves before the press is dispatched, so a mouse-down handler already finds
        // the clicked control active.
        if (auto* win = dynamic_cast<TWinControl*>(target); win && win->TabStop() && win->CanFocus())
            SetActiveControl(win);
        target->DispatchMouseDown(Button, Shift, x, y);
    } else if (Up) {
        target->DispatchMouseUp(Button, Shift, x, y);
    } else {
        target->DispatchMouseMove(Shift, x, y);
    }
}

void TCustomForm::MouseWheelInput(TShiftState Shift, int WheelDelta, int X, int Y) {
    if (!ClientRect().Contains({X, Y})) return;
    TControl* target = ControlAt(this, {X, Y});
    if (!target->Enabled()) return;
    // Offers the turn to the target, then to each ancestor until one uses it. The point is
    // converted afresh each time, since every control expects its own client coordinates.
    for (TControl* control = target; control; control = control->Parent()) {
        const TPoint origin = control->ClientOrigin();
        if (control->DoMouseWheel(Shift, WheelDelta, Relative({X, Y}, origin))) return;
    }
}

bool TCustomForm::KeyInput(int Key, TShiftState Shift) {
    if (Key == vk::Tab) return SelectNext(!Shift.Contains(TShiftStateItem::ssShift));
    // Key is this method's own copy, so a handler that changes it affects nothing further on. Keys
    // other than Tab count as used even when no control has the focus.
    if (FActiveControl && FActiveControl->CanFocus()) FActiveControl->KeyDown(Key, Shift);
    return true;
}

void TCustomForm::FocusEntered(bool ByTab, bool Forward) {
    if (!ByTab) return;
    // With no active control SelectNext starts at the beginning of its order: the first control
    // going forward, the last going backward.
    SetActiveControl(nullptr);
    SelectNext(Forward);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
    if (Control == FActiveControl) return;
    // Both the old and the new holder are invalidated, as the look of each may depend on the
    // focus.
    if (FActiveControl) FActiveControl->Invalidate();
    FActiveControl = Control;
    if (FActiveControl) FActiveControl->Invalidate();
}

// Moves the focus one place in tab order. With A, B, C and C active, going forward wraps to A, but
// a hosted form returns false and leaves C active, so that the host can move on. Going backward
// uses the reversed list C, B, A, where A is the end. An active control missing from the list
// restarts at the beginning.
bool TCustomForm::SelectNext(bool Forward) {
    std::vector<TWinControl*> order;
    CollectWinControls(this, order);
    std::erase_if(order, [](TWinControl* c) { return !c->TabStop() || !c->CanFocus(); });
    if (order.empty()) return !FHosted;
    if (!Forward) std::reverse(order.begin(), order.end());
    auto it = std::find(order.begin(), order.end(), FActiveControl);
    if (it != order.end() && std::next(it) == order.end() && FHosted) return false;
    it = (it == order.end() || std::next(it) == order.end()) ? order.begin() : std::next(it);
    SetActiveControl(*it);
    return true;
}

// Clears the capture and the focus if they point at the removed control or at anything below it,
// so later input does not reach a control that has left.
void TCustomForm::ControlRemoved(TControl* Control) {
    if (FCapture == Control) FCapture = nullptr;
    if (FActiveControl == Control) FActiveControl = nullptr;
    if (auto* win = dynamic_cast<TWinControl*>(Control)) {
        // Children go with their parent.
        for (int i = 0; i < win->ControlCount(); ++i) ControlRemoved(win->Controls(i));
    }
}

// ---- TApplication -------------------------------------------------------------------------------

namespace {
TApplication gApplication(nullptr);
}
TApplication* Application = &gApplication;

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
    // Cut first, so that a call queued by another thread no longer reaches for the backend during
    // the teardown.
    SetWakeMainThread(nullptr);
    // Forms go while the backend still exists to see them leave.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
    FTimers.clear();
}

void TApplication::Initialize() {
    FTerminated = false;
}

void TApplication::FormCreated(TCustomForm* Form) {
    // The first form reported becomes the main form and remains so until it is destroyed.
    if (!FMainForm) FMainForm = Form;
}

void TApplication::FormConstructed(TCustomForm* Form) {
    FForms.push_back(Form);
}

void TApplication::FormDestroyed(TCustomForm* Form) {
    std::erase(FForms, Form);
    if (FMainForm == Form) FMainForm = nullptr;
    if (FBackend) FBackend->FormDestroyed(Form);
}

void TApplication::SetBackend(std::unique_ptr<TBackend> Backend) {
    // A call another thread queues wakes whichever loop runs: the new
    // backend's, and never one that is gone.
    SetWakeMainThread(nullptr);
    FBackend = std::move(Backend);
    if (FBackend) SetWakeMainThread([backend = FBackend.get()] { backend->Wake(); });
}

std::int64_t TApplication::Now() const {
    // Without a backend the clock stands at 0, so a timer armed then with an interval of 1000 is
    // due at 1000 and does not come due.
    return FBackend ? FBackend->Now() : 0;
}

void TApplication::Terminate() {
    FTerminated = true;
    if (FBackend) FBackend->Quit();
}

// The platform's own loop: a host of the same API that waits in its backend.
void TApplication::Run() {
    if (!FBackend) throw EInvalidOperation("The application has no backend to run on");
    auto* loop = dynamic_cast<TLoopBackend*>(FBackend.get());
    if (!loop) throw EInvalidOperation("The application runs on its host's loop: Run is not called there");
    // Held for the whole run, waiting included: changes made on this thread need no Wake, because
    // the loop paints before it waits. Other threads wake the backend directly through the
    // function set in SetBackend.
    const TTemporaryValue step(FStepDepth, FStepDepth + 1);
    if (FMainForm) FMainForm->Show();
    while (!FTerminated) {
        RunQueuedCalls();
        PaintAll();
        if (FTerminated) break;
        // One tick per turn, then back to the top, so queued calls and painting get their share
        // between ticks.
        if (FireDueTimer()) continue;
        for (const TInputEvent& event : loop->WaitEvents(NextTimeout())) {
            Input(event);
            // Events left in the batch after a Terminate are dropped.
            if (FTerminated) break;
        }
    }
    // A timer tick that terminates leaves the loop before the next PaintAll; this shows what it
    // changed.
    PaintAll();
}

void TApplication::ProcessMessages() {
    ProcessPending();
    auto* loop = dynamic_cast<TLoopBackend*>(FBackend.get());
    if (!loop) return;
    // A timeout of 0 takes the events already there without waiting for more.
    for (const TInputEvent& event : loop->WaitEvents(0)) Input(event);
}

bool TApplication::Input(const TInputEvent& Event) {
    const TTemporaryValue step(FStepDepth, FStepDepth + 1);
    // Stays true if Dispatch throws, so an event whose handler failed still counts as used.
    bool used = true;
    Guarded([&] { used = Dispatch(Event); });
    PaintAll();
    return used;
}

// Painting after each tick shows its effect before the next one. A late timer does not hold the
// loop: due at 1000 with interval 1000 and fired at 3500, it is next due at 4500.
void TApplication::RunDueTimers() {
    const TTemporaryValue step(FStepDepth, FStepDepth + 1);
    while (FireDueTimer()) PaintAll();
}

void TApplication::PaintPending() {
    const TTemporaryValue step(FStepDepth, FStepDepth + 1);
    PaintAll();
}

void TApplication::ProcessPending() {
    RunQueuedCalls();
    PaintPending();
    RunDueTimers();
}

void TApplication::RunQueuedCalls() {
    const TTemporaryValue step(FStepDepth, FStepDepth + 1);
    Guarded([] { CheckSynchronize(); });
}

void TApplication::Wake() {
    // At depth 0 the change came from outside any step, so nobody is about to paint or recompute
    // the timeout, and the backend has to be told.
    if (FStepDepth == 0 && FBackend) FBackend->Wake();
}

template <class F>
void TApplication::Guarded(F Step) {
    try {
        Step();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void TApplication::HandleException(const std::exception& E) {
    if (FBackend)
        FBackend->ShowError(E.what());
    else
        ShowMessage(E.what());
}

bool TApplication::Dispatch(const TInputEvent& Event) {
    using K = TInputEvent::TKind;
    // An event that names no form goes to the main form, which may be absent too, hence the null
    // tests.
    TCustomForm* form = Event.Form ? Event.Form : FMainForm;
    const bool shown = form && form->Visible();
    switch (Event.Kind) {
    case K::Quit:
        Terminate();
        break;
    case K::Close:
        if (form) form->Close();
        break;
    case K::KeyDown:
        // The one case that can return false: a shown form declined the key, as a hosted form does
        // with Tab at the end of its order.
        return !shown || form->KeyInput(Event.Key, Event.Shift);
    case K::FocusIn:
        // For a focus event, Key being Tab says that the focus came by tabbing, and Shift gives
        // the direction.
        if (shown) form->FocusEntered(Event.Key == vk::Tab, !Event.Shift.Contains(TShiftStateItem::ssShift));
        break;
    case K::FocusOut:
        // The focused control keeps its mark, as in a window that loses the focus.
        break;
    case K::MouseDown:
    case K::MouseUp:
    case K::MouseMove:
        if (shown)
            form->MouseInput(Event.Kind == K::MouseDown, Event.Kind == K::MouseUp, Event.Button, Event.Shift,
                             Event.X, Event.Y);
        break;
    case K::MouseWheel:
        if (shown) form->MouseWheelInput(Event.Shift, Event.WheelDelta, Event.X, Event.Y);
        break;
    }
    return true;
}

void TApplication::PaintAll() {
    // By index: a paint that raises may show a box, a form of its own.
    for (std::size_t i = 0; i < FForms.size(); ++i) {
        TCustomForm* form = FForms[i];
        if (!form->Visible()) continue;
        // Guarded per form, so a paint that fails does not keep the other forms from theirs. The
        // result is ignored because pixels may have been touched without anything being invalid;
        // the touched area alone decides on presenting.
        Guarded([form] { form->PaintInvalidated(); });
        const TRect touched = form->TakeTouched();
        if (!touched.IsEmpty() && FBackend) FBackend->Present(form, touched);
    }
}

void TApplication::TimerChanged(TTimer* Timer) {
    if (std::find(FTimers.begin(), FTimers.end(), Timer) == FTimers.end()) FTimers.push_back(Timer);
    // A loop already waiting used the old timeout, so it must be woken to work out a new one.
    Wake();
}

void TApplication::TimerGone(TTimer* Timer) {
    std::erase(FTimers, Timer);
    Wake();
}

// Fires at most one timer, the one longest overdue: at 350, one due at 200 goes before one due at
// 300. On a tie the one registered first wins.
bool TApplication::FireDueTimer() {
    const std::int64_t now = Now();
    TTimer* due = nullptr;
    for (TTimer* timer : FTimers)
        if (timer->Armed() && timer->Due() <= now && (!due || timer->Due() < due->Due())) due = timer;
    if (!due) return false;
    Guarded([due] { due->Fire(); });
    return true;
}

// Milliseconds until the next tick, or -1 when no timer is armed. Due at 1500 and now 1200 gives
// 300; an overdue timer gives 0, not a negative number that could be taken for -1.
std::int64_t TApplication::NextTimeout() const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (TTimer* timer : FTimers)
        if (timer->Armed()) next = std::min(next, timer->Due());
    if (next == std::numeric_limits<std::int64_t>::max()) return -1;
    return std::max<std::int64_t>(0, next - Now());
}
