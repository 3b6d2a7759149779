#pragma once
// The desktop backend: every shown form in an SDL window, input from SDL,
// ShowMessage as a modal box, and from the desktop session what SDL leaves
// out (the clipboard, a lost display, a window destroyed from outside). One
// thread, one loop: WaitEvents sleeps in poll() on the session's
// descriptors (on X11 SDL's connection and the clipboard's), the signal
// pipe and the descriptors the program watches, no longer than the loop's
// timeout.
//
// While a message box is up, input to other windows is dropped and no timer
// fires (timers keep their schedule; one that fell due fires once after the
// box is closed): no handler runs inside the handler that showed the box.
// Windows are still repainted and the clipboard still served.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Forms.hpp"
#include "platform/backends/sdl/DesktopSession.hpp"
#include "platform/backends/sdl/FormWindow.hpp"
#include "platform/backends/sdl/SignalPipe.hpp"
#include "platform/backends/sdl/WakeEvent.hpp"

class TSdlBackend : public TLoopBackend {
public:
    // SDL's video subsystem is initialised; the backend quits it at the end.
    TSdlBackend(int Scale, std::unique_ptr<TDesktopSession> Session);
    ~TSdlBackend() override;

    std::int64_t Now() override;
    void FormShown(TCustomForm* Form) override;
    void FormHidden(TCustomForm* Form) override;
    void CaptionChanged(TCustomForm* Form) override;
    void Present(TCustomForm* Form, const TRect& Area) override;
    std::vector<TInputEvent> WaitEvents(std::int64_t TimeoutMs) override;
    void ShowMessage(const String& Text) override;
    void ClipboardChanged(const TBitmap& Picture) override;
    void Wake() override { FWake.Signal(); }
    void WatchDescriptor(int Fd, std::function<void()> Ready) override;

private:
    std::vector<TInputEvent> Collect(std::int64_t TimeoutMs);
    std::vector<TInputEvent> Drain();
    // False when it was woken for queued calls.
    bool Sleep(std::int64_t TimeoutMs);
    bool DisplayGone();
    bool ServeWatches();

    void Translate(const SDL_Event& Event, std::vector<TInputEvent>& Out);
    void WindowEvent(const SDL_WindowEvent& Event, std::vector<TInputEvent>& Out);
    void ButtonEvent(const SDL_MouseButtonEvent& Event, std::vector<TInputEvent>& Out);
    void MotionEvent(const SDL_MouseMotionEvent& Event, std::vector<TInputEvent>& Out);
    void KeyEvent(const SDL_KeyboardEvent& Event, std::vector<TInputEvent>& Out);
    void WheelEvent(const SDL_MouseWheelEvent& Event, std::vector<TInputEvent>& Out);
    TInputEvent MouseEvent(TInputEvent::TKind Kind, const TFormWindow& Window, int X, int Y) const;

    // Windows of the forms that take input now (only the box while one is up).
    TFormWindow* InputWindow(Uint32 WindowId) const;
    TFormWindow* WindowOf(const TCustomForm* Form) const;
    void PaintShownForms();
    void ReleaseButtonsHeldAcrossBox();

    int FScale;
    std::unique_ptr<TDesktopSession> FSession;
    TSignalPipe FSignals;
    TWakeEvent FWake;
    std::chrono::steady_clock::time_point FStart;
    std::vector<std::unique_ptr<TFormWindow>> FWindows;
    struct TWatch {
        int Fd;
        std::function<void()> Ready;
    };
    std::vector<TWatch> FWatches;
    TCustomForm* FModal = nullptr;
    // The mouse buttons held since a press, and the form pressed.
    TShiftState FButtons;
    TCustomForm* FPressed = nullptr;
    std::vector<TInputEvent> FPending;
    bool FQuit = false;
};
