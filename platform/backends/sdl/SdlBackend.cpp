#include "platform/backends/sdl/SdlBackend.hpp"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/SysUtils.hpp"
#include "platform/backends/sdl/MessageBox.hpp"
#include "platform/backends/sdl/SdlInput.hpp"

namespace {

using K = TInputEvent::TKind;

TInputEvent Event(K Kind, TCustomForm* Form) {
    TInputEvent event;
    event.Kind = Kind;
    event.Form = Form;
    return event;
}

Uint32 SdlMask(TShiftStateItem Held) {
    switch (Held) {
    case TShiftStateItem::ssRight: return SDL_BUTTON_RMASK;
    case TShiftStateItem::ssMiddle: return SDL_BUTTON_MMASK;
    default: return SDL_BUTTON_LMASK;
    }
}

constexpr TMouseButton kButtons[] = {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle};

}  // namespace

TSdlBackend::TSdlBackend(int Scale, std::unique_ptr<TDesktopSession> Session)
    : FScale(Scale), FSession(std::move(Session)), FStart(std::chrono::steady_clock::now()) {
    // The desktop's own events, for the session (on X11 the DestroyNotify of
    // a window destroyed from outside).
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

TSdlBackend::~TSdlBackend() {
    // SDL keeps connections of its own that nobody watches: closing them
    // after the display went away would end the process inside the
    // protocol's library.
    const bool lost = DisplayGone();
    FWindows.clear();
    FSession.reset();
    if (!lost) SDL_Quit();
}

std::int64_t TSdlBackend::Now() {
    // The steady clock does not jump when the system time is changed, so the deadlines in Collect
    // hold. Time counts from the construction of the backend.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - FStart).count();
}

// ---- windows -------------------------------------------------------------------------------

TFormWindow* TSdlBackend::WindowOf(const TCustomForm* Form) const {
    for (const auto& window : FWindows)
        if (window->Form() == Form) return window.get();
    return nullptr;
}

TFormWindow* TSdlBackend::InputWindow(Uint32 WindowId) const {
    // A window that a message box blocks gives null just like an unknown id, and callers drop the
    // event in both cases.
    for (const auto& window : FWindows)
        if (window->Id() == WindowId) return !FModal || window->Form() == FModal ? window.get() : nullptr;
    return nullptr;
}

void TSdlBackend::FormShown(TCustomForm* Form) {
    if (WindowOf(Form) || DisplayGone()) return;
    const TFormWindow* owner = Form == FModal ? WindowOf(Application->MainForm()) : nullptr;
    FWindows.push_back(std::make_unique<TFormWindow>(Form, FScale, owner, *FSession));
    FSession->WindowShown(FWindows.back()->Handle());
}

void TSdlBackend::FormHidden(TCustomForm* Form) {
    if (Form == FPressed) {
        FPressed = nullptr;
        FButtons = {};
        SDL_CaptureMouse(SDL_FALSE);
    }
    DisplayGone();
    TFormWindow* window = WindowOf(Form);
    if (!window) return;
    const Uint32 id = window->Id();
    std::erase_if(FWindows, [Form](const auto& w) { return w->Form() == Form; });
    FSession->WindowGone(id);
}

void TSdlBackend::CaptionChanged(TCustomForm* Form) {
    if (TFormWindow* window = WindowOf(Form); window && !DisplayGone()) window->UpdateTitle();
}

void TSdlBackend::Present(TCustomForm* Form, const TRect& Area) {
    if (TFormWindow* window = WindowOf(Form); window && !DisplayGone()) window->Update(Area);
}

void TSdlBackend::ClipboardChanged(const TBitmap& Picture) {
    FSession->OwnClipboard(Picture);
}

void TSdlBackend::WatchDescriptor(int Fd, std::function<void()> Ready) {
    FWatches.push_back({Fd, std::move(Ready)});
}

// ---- the wait ------------------------------------------------------------------------------

std::vector<TInputEvent> TSdlBackend::WaitEvents(std::int64_t TimeoutMs) {
    // The exchange empties FPending, so each held-back event is delivered once. ShowMessage calls
    // Collect directly, so a box does not receive these events, which belong to another form.
    if (!FPending.empty()) return std::exchange(FPending, {});
    return Collect(TimeoutMs);
}

std::vector<TInputEvent> TSdlBackend::Collect(std::int64_t TimeoutMs) {
    const std::int64_t deadline = Now() + std::max<std::int64_t>(TimeoutMs, 0);
    for (;;) {
        // What a watched descriptor's Ready changed is painted before the loop waits again.
        const bool served = ServeWatches();
        std::vector<TInputEvent> events = Drain();
        if (!events.empty() || served) return events;
        const std::int64_t left = TimeoutMs < 0 ? -1 : deadline - Now();
        if (TimeoutMs >= 0 && left <= 0) return {};
        if (!Sleep(left)) return {};
    }
}

// Once the display went away its windows are abandoned, not destroyed.
bool TSdlBackend::DisplayGone() {
    const bool gone = FSession->DisplayLost();
    if (gone)
        for (const auto& window : FWindows) window->Abandon();
    return gone;
}

// Everything that arrived, without waiting. Expose events and the
// session's own (clipboard requests) are served here; they make no events
// for the loop.
std::vector<TInputEvent> TSdlBackend::Drain() {
    std::vector<TInputEvent> events;
    if (FSignals.Take()) FQuit = true;
    if (!FQuit && !DisplayGone()) {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Translate(event, events);
        FSession->Serve();
    }
    if (!FQuit && DisplayGone()) {
        PrintMessage("the display went away");
        FQuit = true;
    }
    if (!FQuit && FSession->WindowDestroyedFromOutside()) {
        PrintMessage("the window was closed from outside");
        FQuit = true;
    }
    if (FQuit) return {Event(K::Quit, nullptr)};
    return events;
}

// The watched descriptors that are readable get their Ready; true when one
// did. Not while a box is up: that would change the forms under the
// handler that showed it.
bool TSdlBackend::ServeWatches() {
    bool served = false;
    for (const TWatch& watch : FWatches) {
        pollfd fd{watch.Fd, POLLIN, 0};
        if (FModal || FQuit || poll(&fd, 1, 0) <= 0 || !(fd.revents & POLLIN)) continue;
        watch.Ready();
        served = true;
    }
    return served;
}

bool TSdlBackend::Sleep(std::int64_t TimeoutMs) {
    if (FWake.Take()) return false;
    if (FSession->FlushAndCheckQueued() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
    std::vector<pollfd> fds{{FSignals.Fd(), POLLIN, 0}, {FWake.Fd(), POLLIN, 0}};
    for (const int fd : FSession->Descriptors()) fds.push_back({fd, POLLIN, 0});
    if (!FModal)
        for (const TWatch& watch : FWatches) fds.push_back({watch.Fd, POLLIN, 0});
    poll(fds.data(), fds.size(), static_cast<int>(std::min<std::int64_t>(TimeoutMs, INT_MAX)));
    return !FWake.Take();
}

// ---- input ---------------------------------------------------------------------------------

void TSdlBackend::Translate(const SDL_Event& Event, std::vector<TInputEvent>& Out) {
    switch (Event.type) {
    case SDL_QUIT: FQuit = true; break;
    case SDL_WINDOWEVENT: WindowEvent(Event.window, Out); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ButtonEvent(Event.button, Out); break;
    case SDL_MOUSEMOTION: MotionEvent(Event.motion, Out); break;
    case SDL_MOUSEWHEEL: WheelEvent(Event.wheel, Out); break;
    case SDL_KEYDOWN: KeyEvent(Event.key, Out); break;
    case SDL_SYSWMEVENT: FSession->SystemEvent(*Event.syswm.msg); break;
    default: break;
    }
}

void TSdlBackend::WindowEvent(const SDL_WindowEvent& Event, std::vector<TInputEvent>& Out) {
    if (Event.event == SDL_WINDOWEVENT_EXPOSED) {
        // This goes past InputWindow on purpose of painting: windows behind a message box must be
        // redrawn too.
        for (const auto& window : FWindows)
            if (window->Id() == Event.windowID) window->Redraw();
    } else if (Event.event == SDL_WINDOWEVENT_CLOSE) {
        // The parameter Event hides the helper of that name, so it takes :: to reach the helper.
        if (TFormWindow* window = InputWindow(Event.windowID)) Out.push_back(::Event(K::Close, window->Form()));
    }
}

TInputEvent TSdlBackend::MouseEvent(TInputEvent::TKind Kind, const TFormWindow& Window, int X, int Y) const {
    TInputEvent event = ::Event(Kind, Window.Form());
    event.X = sdlinput::Unscale(X, Window.Scale());
    event.Y = sdlinput::Unscale(Y, Window.Scale());
    // FButtons must be up to date before this call: a press then includes its own button in Shift,
    // and a release no longer does.
    event.Shift = FButtons + sdlinput::Modifiers(SDL_GetModState());
    return event;
}

void TSdlBackend::ButtonEvent(const SDL_MouseButtonEvent& Event, std::vector<TInputEvent>& Out) {
    TFormWindow* window = InputWindow(Event.windowID);
    const std::optional<TMouseButton> button = sdlinput::Button(Event.button);
    if (!window || !button) return;
    const TShiftStateItem held = HeldState(*button);
    const bool down = Event.type == SDL_MOUSEBUTTONDOWN;
    // A release whose press we did not pass on (it began in another window
    // or before a box) is not passed on either.
    if (!down && !FButtons.Contains(held)) return;
    if (down) {
        if (FButtons.Empty()) SDL_CaptureMouse(SDL_TRUE);
        FButtons.Include(held);
        FPressed = window->Form();
    } else {
        FButtons.Exclude(held);
    }
    TInputEvent event = MouseEvent(down ? K::MouseDown : K::MouseUp, *window, Event.x, Event.y);
    event.Button = *button;
    if (down && sdlinput::IsDoubleClick(Event.clicks)) event.Shift.Include(TShiftStateItem::ssDouble);
    Out.push_back(event);
    if (FButtons.Empty()) {
        FPressed = nullptr;
        SDL_CaptureMouse(SDL_FALSE);
    }
}

void TSdlBackend::MotionEvent(const SDL_MouseMotionEvent& Event, std::vector<TInputEvent>& Out) {
    TFormWindow* window = InputWindow(Event.windowID);
    if (!window) return;
    // Only the last event in Out can be replaced, so moves do not jump over a click: move, move,
    // press, move becomes move, press, move.
    const TInputEvent event = MouseEvent(K::MouseMove, *window, Event.x, Event.y);
    // Of moves that queued up only the last counts: a drag repaints once
    // per batch, not once per pixel.
    if (!Out.empty() && Out.back().Kind == K::MouseMove && Out.back().Form == event.Form &&
        Out.back().Shift == event.Shift)
        Out.back() = event;
    else
        Out.push_back(event);
}

// The wheel turns over the control under the pointer, shift held or not.
void TSdlBackend::WheelEvent(const SDL_MouseWheelEvent& Event, std::vector<TInputEvent>& Out) {
    TFormWindow* window = InputWindow(Event.windowID);
    const int delta = sdlinput::WheelDelta(Event);
    if (!window || delta == 0) return;
    TInputEvent event = MouseEvent(K::MouseWheel, *window, Event.mouseX, Event.mouseY);
    event.WheelDelta = delta;
    Out.push_back(event);
}

void TSdlBackend::KeyEvent(const SDL_KeyboardEvent& Event, std::vector<TInputEvent>& Out) {
    TFormWindow* window = InputWindow(Event.windowID);
    if (!window) return;
    // Escape closes a message box without reaching its controls; in other forms it is looked up
    // like the rest of the keys.
    if (Event.keysym.sym == SDLK_ESCAPE && window->Form() == FModal) {
        Out.push_back(::Event(K::Close, FModal));
        return;
    }
    const std::optional<int> key = sdlinput::VirtualKey(Event.keysym.sym);
    if (!key) return;
    TInputEvent event = ::Event(K::KeyDown, window->Form());
    event.Key = *key;
    // The modifiers come from the event, as they were when the key went down, not from the state
    // at the time of reading.
    event.Shift = sdlinput::Modifiers(Event.keysym.mod);
    Out.push_back(event);
}

// ---- the message box -----------------------------------------------------------------------

void TSdlBackend::ShowMessage(const String& Text) {
    if (FQuit) {
        // The program is ending and can show nothing: keep the text.
        PrintMessage(Text);
        return;
    }
    TMessageBox box(ProgramName(), Text);
    TCustomForm* outer = std::exchange(FModal, &box);
    // The box has mouse buttons of its own; a press on another window made
    // before it is finished after it.
    const TShiftState buttons = std::exchange(FButtons, {});
    TCustomForm* pressed = std::exchange(FPressed, nullptr);
    box.Show();
    while (box.Visible() && !FQuit) {
        PaintShownForms();
        for (const TInputEvent& event : Collect(-1)) {
            if (event.Kind == K::Close) box.Close();
            else if (event.Kind == K::KeyDown) box.KeyInput(event.Key, event.Shift);
            else if (event.Kind == K::MouseWheel) box.MouseWheelInput(event.Shift, event.WheelDelta, event.X, event.Y);
            else if (event.Kind != K::Quit)
                box.MouseInput(event.Kind == K::MouseDown, event.Kind == K::MouseUp, event.Button, event.Shift,
                               event.X, event.Y);
        }
    }
    FModal = outer;
    FButtons = buttons;
    FPressed = pressed;
    ReleaseButtonsHeldAcrossBox();
}

void TSdlBackend::PaintShownForms() {
    for (const auto& window : FWindows) {
        window->Form()->PaintInvalidated();
        const TRect touched = window->Form()->TakeTouched();
        if (!touched.IsEmpty()) window->Update(touched);
    }
}

// A press made before the box whose release went to the box: the pressed
// control gets its release where the pointer is now.
void TSdlBackend::ReleaseButtonsHeldAcrossBox() {
    TPoint pointer;
    const Uint32 state = SDL_GetGlobalMouseState(&pointer.X, &pointer.Y);
    const TFormWindow* window = WindowOf(FPressed);
    for (const TMouseButton button : kButtons) {
        const TShiftStateItem held = HeldState(button);
        if (!FButtons.Contains(held) || (state & SdlMask(held))) continue;
        FButtons.Exclude(held);
        if (!window) continue;
        const TPoint origin = window->ScreenOrigin();
        TInputEvent event = MouseEvent(K::MouseUp, *window, pointer.X - origin.X, pointer.Y - origin.Y);
        event.Button = button;
        FPending.push_back(event);
    }
    if (FButtons.Empty()) {
        FPressed = nullptr;
        SDL_CaptureMouse(SDL_FALSE);
    }
}
