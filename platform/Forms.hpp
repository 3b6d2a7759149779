#pragma once
// Forms and the application object with its one message loop.
//
// A form's Width and Height are its client size (the window manager draws
// the frame); Left and Top are the window position. The form owns the back
// buffer its controls paint on.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Controls.hpp"
#include "platform/streaming/Reader.hpp"

class TBackend;
class TTimer;
class TCustomForm;

// A field of a form that reading its resource fills in: the component of the
// field's name, which must be a T. One line declares it:
//   TPublished<TButton> btnStart{this, "btnStart"};
class TPublishedField {
public:
    TPublishedField(const TPublishedField&) = delete;
    TPublishedField& operator=(const TPublishedField&) = delete;
    const String& Name() const { return FName; }
    // Takes Component (none: missing); false when it is not of the field's class.
    virtual bool Bind(TComponent* Component) = 0;

protected:
    TPublishedField(TCustomForm* Form, String Name);
    ~TPublishedField() = default;

private:
    String FName;
};

template <class T>
class TPublished : public TPublishedField {
public:
    TPublished(TCustomForm* Form, String Name) : TPublishedField(Form, std::move(Name)) {}
    T* operator->() const { return FComponent; }
    operator T*() const { return FComponent; }
    bool Bind(TComponent* Component) override {
        FComponent = dynamic_cast<T*>(Component);
        return FComponent != nullptr;
    }

private:
    T* FComponent = nullptr;
};

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;
    String ClassName() const override { return "TCustomForm"; }
    TCustomForm* AsForm() const override { return const_cast<TCustomForm*>(this); }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientWidth(int Value) { SetWidth(Value); }
    void SetClientHeight(int Value) { SetHeight(Value); }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value) { FBorderStyle = Value; }
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value) { FBorderIcons = Value; }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // Reads this form's resource (the text of a .dfm) through the registry,
    // then binds the published fields; a field the resource lacks (or holds
    // as another class) raises EComponentError naming the file.
    void ReadResource(std::string_view Text, const String& FileName,
                      const streaming::TReadOptions& Options = {});
    // Fires OnCreate; the application calls it once the form is constructed.
    virtual void AfterConstruction();

    void Show();
    // Asks OnCloseQuery, then closes (hides) the form; closing the main form
    // ends the application's loop.
    void Close();
    bool CloseQuery();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnClose;

    // ---- platform side ---------------------------------------------------------------
    TBitmap* BackBuffer() const { return FBackBuffer.get(); }
    // Marks an area (form coordinates) for the next paint.
    void InvalidateArea(const TRect& Area);
    // Paints what was invalidated; true when anything was painted. A hidden
    // form keeps no record of changes: it paints all of itself.
    bool PaintInvalidated();
    // Notes that the back buffer changed in Area; the backend shows it.
    void Touch(const TRect& Area);
    // The changed area since the last call (empty when nothing changed).
    TRect TakeTouched();

    // Mouse input in form client coordinates; routes to the control under
    // the pointer or to the one holding the capture.
    void MouseInput(bool Down, bool Up, TMouseButton Button, TShiftState Shift, int X, int Y);
    // False when the key went unused: a Tab at either end of a hosted
    // form's tab order (focus leaves the host widget there).
    bool KeyInput(int Key, TShiftState Shift);
    // The host widget took the focus; by Tab from the first or last control.
    void FocusEntered(bool ByTab, bool Forward);
    // A wheel turn at (X, Y): the enabled control under the pointer gets it,
    // then its parents in turn until one uses it.
    void MouseWheelInput(TShiftState Shift, int WheelDelta, int X, int Y);
    TControl* CaptureControl() const { return FCapture; }
    void SetCaptureControl(TControl* Control) { FCapture = Control; }
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Control);
    // Tab order: the next focusable control after the active one; past the
    // end a form of its own starts again, a hosted one gives the focus
    // back to its host (false).
    bool SelectNext(bool Forward);
    // Shown inside another toolkit's widget rather than a window of its own.
    bool Hosted() const { return FHosted; }
    void SetHosted(bool Value) { FHosted = Value; }
    // A control is going away: forget every reference to it.
    void ControlRemoved(TControl* Control);

private:
    friend class TPublishedField;
    friend class TControl;
    // Runs Body after painting: a shown form what is pending, a hidden one
    // all of itself, taken as shown until Body is done.
    void PaintedForRequest(const std::function<void()>& Body);
    std::vector<TPublishedField*> FFields;
    bool FPaintingHidden = false;
    String FCaption;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    std::unique_ptr<TBitmap> FBackBuffer;
    TRect FInvalid;
    TRect FTouched;
    TControl* FCapture = nullptr;
    TControl* FHover = nullptr;
    TWinControl* FActiveControl = nullptr;
    bool FClosing = false;
    bool FHosted = false;
};

class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
    String ClassName() const override { return "TForm"; }
};

// The host API. A host is what shows forms and feeds them input: the
// platform's own SDL window, the headless runner, or an adapter inside
// another toolkit's event loop (hosts/qt). It delivers input through
// TApplication::Input, fires timers with RunDueTimers when
// NextTimeout says, and shows what Present reports; the platform asks it
// for the clock, the message box and the clipboard. A host never reaches
// into a control: all of it goes through the application and the form.
struct TInputEvent {
    // FocusIn: the form's host widget took the keyboard focus; by Tab (Key
    // vk::Tab, ssShift in Shift for Shift+Tab) it starts at the first (last)
    // control of the tab order. FocusOut: the host widget lost it.
    enum class TKind { MouseDown, MouseMove, MouseUp, MouseWheel, KeyDown, FocusIn, FocusOut, Close, Quit };
    TKind Kind = TKind::MouseMove;
    TCustomForm* Form = nullptr;
    TMouseButton Button = TMouseButton::mbLeft;
    TShiftState Shift;
    int X = 0;
    int Y = 0;
    int Key = 0;
    int WheelDelta = 0;  // MouseWheel: WHEEL_DELTA per notch, positive away from the user
};

class TBackend {
public:
    virtual ~TBackend() = default;
    // Milliseconds on the loop's clock.
    virtual std::int64_t Now() = 0;
    virtual void FormShown(TCustomForm* Form) = 0;
    virtual void FormHidden(TCustomForm* Form) = 0;
    // The form is being destroyed: the host lets go of it.
    virtual void FormDestroyed(TCustomForm*) {}
    virtual void CaptionChanged(TCustomForm* Form) = 0;
    // The back buffer of Form changed in Area.
    virtual void Present(TCustomForm* Form, const TRect& Area) = 0;
    virtual void ShowMessage(const String& Text) = 0;
    // A failure the loop caught; shown like a message unless the backend says otherwise.
    virtual void ShowError(const String& Text) { ShowMessage(Text); }
    // The clipboard now holds this picture.
    virtual void ClipboardChanged(const TBitmap& Picture) = 0;
    // The loop has work outside input: a form was invalidated or painted
    // on from code, a timer changed, or another thread queued calls (so it
    // may come from any thread). A host whose loop is not the platform's has
    // it call TApplication::ProcessPending soon; a loop backend asleep in
    // WaitEvents returns.
    virtual void Wake() {}
    // TApplication::Terminate: a host whose loop is not the platform's ends it.
    virtual void Quit() {}
    // The loop also wakes when Fd is readable and calls Ready (which reads
    // it) between two batches of input; a backend without a real wait (the
    // headless one) ignores it.
    virtual void WatchDescriptor(int Fd, std::function<void()> Ready) {
        (void)Fd;
        (void)Ready;
    }
};

// A host whose loop is the platform's: TApplication::Run waits in it.
class TLoopBackend : public TBackend {
public:
    // Waits for input at most TimeoutMs (negative: no limit) and returns it.
    virtual std::vector<TInputEvent> WaitEvents(std::int64_t TimeoutMs) = 0;
};

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;
    String ClassName() const override { return "TApplication"; }

    void Initialize();
    // Creates a form of class T owned by the application; the first one
    // becomes the main form. A form whose resource fails is deleted and the
    // error raised.
    template <class T, class... Args>
    void CreateForm(T*& Reference, Args&&... Arguments) {
        Reference = nullptr;
        std::unique_ptr<T> form(new T(this, std::forward<Args>(Arguments)...));
        form->AfterConstruction();
        Reference = form.release();
        FormCreated(Reference);
    }
    TCustomForm* MainForm() const { return FMainForm; }
    // Every form, whoever owns it, from its construction to its end: the
    // loop paints the shown ones.
    void FormConstructed(TCustomForm* Form);
    void FormDestroyed(TCustomForm* Form);
    // Shows the main form and runs the loop until it closes or Terminate;
    // only on a backend that has a loop of its own (TLoopBackend).
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // ---- the message loop ------------------------------------------------------------
    TBackend* Backend() const { return FBackend.get(); }
    void SetBackend(std::unique_ptr<TBackend> Backend);
    std::int64_t Now() const;
    // Paints, fires due timers and handles pending input once, without waiting.
    void ProcessMessages();
    void TimerChanged(TTimer* Timer);
    void TimerGone(TTimer* Timer);
    // An event handler, timer or paint that raised in the loop: its message
    // is shown and the loop goes on.
    void HandleException(const std::exception& E);

    // ---- the host API (see TBackend) -------------------------------------------------
    // Handles one input event, then paints; a failure is shown, never
    // raised. False when the form did not use it: a Tab at either end of a
    // hosted form's tab order, which the host passes on.
    bool Input(const TInputEvent& Event);
    // Fires every timer that is due, painting after each.
    void RunDueTimers();
    // Milliseconds until the next timer is due (0: due now; -1: none armed).
    std::int64_t NextTimeout() const;
    // Paints what changed and presents it.
    void PaintPending();
    // Runs the calls other threads queued (TThread::Queue, Synchronize).
    void RunQueuedCalls();
    // RunQueuedCalls, PaintPending, then RunDueTimers.
    void ProcessPending();
    // The loop has work outside its own steps (a change from code): the
    // host is woken.
    void Wake();

private:
    template <class F>
    void Guarded(F Step);
    void FormCreated(TCustomForm* Form);
    bool Dispatch(const TInputEvent& Event);
    void PaintAll();
    bool FireDueTimer();
    std::unique_ptr<TBackend> FBackend;
    TCustomForm* FMainForm = nullptr;
    std::vector<TCustomForm*> FForms;
    std::vector<TTimer*> FTimers;
    bool FTerminated = false;
    // Inside a loop step: changes are painted at its end, no wake-up needed.
    int FStepDepth = 0;
};

// The one application object (created on first use by the program entry).
extern TApplication* Application;
