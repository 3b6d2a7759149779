#pragma once
// What every host inside another toolkit's loop does whatever the toolkit
// (hosts/qt, hosts/gtk): the forms shown and the panel of each, timers on
// one toolkit timer set to the next due time, one wake-up posted from any
// thread, the message box's hold on timers and input, and a panel's mouse
// (the buttons it holds for its form, the wheel's parts of a notch). The
// adapters supply the toolkit's half: the timer, the posted call, the
// panel's picture and where the pointer is.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Forms.hpp"

// Gives a form resource's event bindings their handlers by name (OnChange =
// KnobChange); an empty event for a name it does not know.
using TResourceBinder = std::function<TNotifyEvent(const String& Handler)>;

// Reads a form resource whose root is a plain TForm (its classes
// registered) into a form of its own, constructed. A bad resource raises
// EReadError ("FILE:LINE: message"; a file that cannot be read names the
// file) and leaves no form behind; only a regular file is read, never
// waiting on a FIFO.
std::unique_ptr<TForm> ReadHostedForm(const String& FileName, const TResourceBinder& Bind);

// Copies Area of Picture to Target (Stride words a row) opaque (alpha
// 0xFF), each pixel as a Scale x Scale block: a toolkit's 32-bit picture.
void CopyOpaque(const TBitmap& Picture, const TRect& Area, int Scale, std::uint32_t* Target, std::size_t Stride);

// Shows the form of a new panel: OnShow is a handler like any other, a
// failure is shown in a box and the panel stays.
void ShowInPanel(TCustomForm* Form);
// What showing a form in a second panel raises.
EInvalidOperation ShownInAnotherPanel(const TCustomForm* Form);

class TToolkitHost;

// A widget of a toolkit showing one form.
class THostedPanel {
public:
    THostedPanel(const THostedPanel&) = delete;
    THostedPanel& operator=(const THostedPanel&) = delete;
    // The form shown; none once it was freed.
    TCustomForm* Form() const { return FForm; }

    // From the host: Area of the back buffer changed (form coordinates);
    // the form was shown, hidden or renamed.
    virtual void FormPresented(const TRect& Area) = 0;
    virtual void FormStateChanged() = 0;
    // The form is being freed: the panel shows nothing from now on.
    void FormGone();
    // After a message box: a button pressed before it and released on it
    // is released here too, where the pointer is now.
    virtual void ReleaseButtonsLetGo() = 0;

protected:
    // Shows Form, freed with the panel when OwnsForm.
    THostedPanel(TCustomForm* Form, bool OwnsForm);
    virtual ~THostedPanel();
    // Attaches the form to Host and shows it (a failing OnShow is shown in a
    // box, the panel stays); once the toolkit's widget is set up.
    void Open(TToolkitHost& Host);
    // The form is gone (FormGone): the widget shows nothing from now on.
    virtual void FormCleared() = 0;

    // Delivers Event to the form; false when the form did not use it.
    bool Deliver(TInputEvent Event);
    // An event of Kind for the form, at (X, Y) with the buttons held.
    TInputEvent At(TInputEvent::TKind Kind, int X, int Y) const;
    // A press or a release: a press keeps the mouse for the pressed control
    // until the release (also outside the panel); a release whose press the
    // form did not get is not passed on; no press reaches a form under a
    // message box.
    void DeliverButton(TInputEvent::TKind Kind, TMouseButton Button, int X, int Y, TShiftState Shift);
    // Parts of a notch (WHEEL_DELTA each) add up; whole notches are delivered.
    void DeliverWheel(int Delta, int X, int Y, TShiftState Shift);
    void DeliverKey(int Key, TShiftState Shift);
    // Focus came in (by Tab or Shift+Tab: the form starts at its first or
    // last control) or left.
    void DeliverFocus(bool In, bool ByTab = false, bool Backward = false);
    // Tab inside the form; false past either end (the focus goes on along
    // the toolkit's chain).
    bool DeliverTab(bool Forward);
    // The shared half of ReleaseButtonsLetGo: each held button that Down
    // says is up is released at (X, Y).
    void ReleaseHeld(const std::function<bool(TMouseButton)>& Down, int X, int Y, TShiftState Shift);
    TShiftState Held() const { return FHeld; }

private:
    TCustomForm* FForm;
    bool FOwnsForm;
    TShiftState FHeld;
    int FWheelRest = 0;
};

// The backend of a toolkit's host: installed by the first panel.
class TToolkitHost : public TBackend {
public:
    // The application's host, when it is a toolkit's.
    static TToolkitHost* Installed();

    void Attach(THostedPanel* Panel, TCustomForm* Form);
    void Detach(THostedPanel* Panel);
    // A message box is up: no timer fires and no panel takes input.
    bool Modal() const { return FModal > 0; }
    // The panel whose input is being handled (the message box's parent).
    THostedPanel* Current() const { return FCurrent; }
    void SetCurrent(THostedPanel* Panel) { FCurrent = Panel; }

    void FormShown(TCustomForm* Form) override;
    void FormHidden(TCustomForm* Form) override;
    void FormDestroyed(TCustomForm* Form) override;
    void CaptionChanged(TCustomForm* Form) override;
    void Present(TCustomForm* Form, const TRect& Area) override;
    // Posts one call to the loop however many come (from any thread).
    void Wake() final;

    // Sets the timer to the next due time (after every step of the loop).
    void Reschedule();

protected:
    // From any thread: RunWoken soon on the toolkit's loop.
    virtual void PostWake() = 0;
    // The toolkit's one timer: RunTimers in Ms milliseconds (replacing
    // the one set before), or not at all.
    virtual void StartTimer(std::int64_t Ms) = 0;
    virtual void StopTimer() = 0;
    void RunTimers();
    void RunWoken();
    // Runs ShowBox, which shows a modal box and returns once it is closed,
    // with the timers and the panels' input held meanwhile.
    void RunModal(const std::function<void()>& ShowBox);
    THostedPanel* PanelOf(const TCustomForm* Form) const;
    bool Shows(const THostedPanel* Panel) const;
    THostedPanel* FirstPanel() const { return FShown.empty() ? nullptr : FShown.front().Panel; }

private:
    struct TShown {
        THostedPanel* Panel;
        TCustomForm* Form;
    };
    std::vector<TShown> FShown;
    THostedPanel* FCurrent = nullptr;
    int FModal = 0;
    // Buttons may have been let go on a box: the panels look once it is closed.
    bool FReleasePending = false;
    std::atomic<bool> FWakePosted = false;
};
