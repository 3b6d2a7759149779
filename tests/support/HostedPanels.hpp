#pragma once
// What the tests of the toolkit hosts (tests/qt, tests/gtk) share: the
// docs panels and their headless pictures, resources whose events print as
// formview's do, the gestures played in each toolkit and the headless runs
// of the same scripts, and a form with one probe control.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.hpp"
#include "platform/Graphics.hpp"
#include "platform/Hosting.hpp"
#include "platform/StdCtrls.hpp"

// Every docs/panels resource, sorted.
std::vector<std::string> DocsPanels();

// formview --shots of a docs/panels resource: its headless picture.
std::unique_ptr<TBitmap> HeadlessPanelShot(const std::string& Dfm);

// Binds every event of a resource to a handler printing "event HANDLER
// SENDER" to Out, as formview's do.
TResourceBinder PrintingBinder(std::ostream& Out);

// A form of Width x Height (freed by its panel's owner) with one windowed
// control over Bounds and the given style, to watch the input it gets.
TCustomControl* ProbeOnNewForm(int Width, int Height, const TRect& Bounds, TControlStyleItem Style);

// Count buttons of 50 x 24 in a row on Form, 60 pixels apart from (10, 8),
// in tab order: to walk with Tab.
std::vector<TButton*> ButtonsInARow(TCustomForm* Form, int Count);

// A docs panel and a script of gestures on it.
struct TGestures {
    const char* Name;
    const char* Dfm;
    const char* Script;
    std::string DfmPath() const;
};
// Presses, drags past the panel's edges, releases with each button, the
// wheel with and without Shift, and keys to the focused control.
extern const std::vector<TGestures> kGestures;

// What formview's headless run of the gestures prints (of Script in
// their place when given).
std::string HeadlessRun(const TGestures& Gestures, const std::string& Script = {});
// The script with each turn of several notches made single notches one
// after the other, as a real wheel sends them.
std::string SingleNotches(const std::string& Script);

// A toolkit's half of playing a script: real input at form coordinates.
class TGesturePlayer {
public:
    virtual ~TGesturePlayer() = default;
    // Button is "left", "right" or "middle"; a press comes after a pause
    // that keeps two clicks from making a double click.
    virtual void Down(int X, int Y, const std::string& Button) = 0;
    virtual void Up(int X, int Y, const std::string& Button) = 0;
    virtual void Move(int X, int Y) = 0;
    virtual void Wheel(int X, int Y, int Notches, bool Shift) = 0;
    // space, return, left, right, up, down, home, end, pgup, pgdn
    virtual void Key(const std::string& Name) = 0;
    // After each line: the toolkit's loop takes in what it was sent.
    virtual void Settle() = 0;
};

// Plays script lines (down, up, move, click, drag, wheel, key, get) on
// Form's panel through Player, printing what formview's headless run prints.
void PlayScript(TGesturePlayer& Player, TCustomForm* Form, const std::string& Script, std::ostream& Out);

// ---- the checks every host passes, on the toolkit's loop ---------------------------------

class TButton;
class TfmMain;
// Turns the toolkit's loop for Ms milliseconds.
using TRunLoop = std::function<void(int Ms)>;
// The shown panel's picture now, at one word per device pixel.
using TGrab = std::function<std::unique_ptr<TBitmap>()>;

// A form of 120 x 50 with one button at (10, 10, 80 x 24), freed by the caller.
TForm* NewButtonForm(TButton*& Button);
// A form of 200 x 40 with three buttons in a row, in their tab order.
TForm* NewThreeButtonForm(std::vector<TWinControl*>& Order);
// The demo's main form, made as the demo makes it; the caller frees it.
TfmMain* NewDemoForm();

// Show is the panel of each docs panel in a window, its picture taken.
void ExpectEveryDocsPanelHeadless(const std::function<std::unique_ptr<TBitmap>(const std::string& Dfm)>& Show);
// Each page of the demo's form, shown in a panel, made active from code:
// Grab (after the loop painted the change) is the demo's headless shot.
void ExpectEveryDemoPageHeadless(TfmMain* Form, const TGrab& Grab);
// Play is what the toolkit's run of Script on the gestures' panel printed,
// alone or beside other widgets; with OneNotchAtATime a wheel's notches
// come one by one (SingleNotches).
void ExpectGesturesHeadless(const std::function<std::string(const TGestures& Gestures, const std::string& Script,
                                                            bool Neighbours)>& Play,
                            bool OneNotchAtATime = false);
void ExpectATimerOf50MsOnTime(TComponent* Owner, const TRunLoop& RunLoop);
// Five calls from another thread, 10 ms apart: they run in order soon
// after, and the button's caption they set shows in Grab.
void ExpectQueuedCallsRun(TForm* Form, TButton* Button, const TRunLoop& RunLoop, const TGrab& Grab);
// Click (once the box closer is armed with WhileUp) presses the button,
// whose handler shows Message: ShowMessage returns once the box is closed,
// no timer fires while it is up, and the timers go on after.
void ExpectTheBoxHoldsTimers(TForm* Form, TButton* Button, const String& Message,
                             const std::function<void(const std::function<void()>& WhileUp)>& Click,
                             const TRunLoop& RunLoop);
// Space and Return (pressed by Press, given "space" or "return") reach the
// focused Button: it clicks twice.
void ExpectSpaceAndReturnClick(TWinControl* Button, const std::function<void(const std::string& Key)>& Press);
// DoubleClick gives the probe of a ProbeOnNewForm two presses, the second
// with ssDouble; MoveTo(25, 35) with no button held reaches it at (15, 25)
// (the probe at (10, 10)).
void ExpectDoubleClickAndBareMove(TCustomControl* Probe, const std::function<void()>& DoubleClick,
                                  const std::function<void(int X, int Y)>& MoveTo);

// MakeAndFree makes a panel of a form of the caller's and frees the panel:
// the form stays, no longer hosted.
void ExpectAGivenFormOutlivesItsPanel(const std::function<void(TForm* Form)>& MakeAndFree);
// A probe over a form of 60 x 40 whose press shows the box "pressed" and
// whose left-button releases are counted in Releases.
TCustomControl* BoxOnPressProbe(int& Releases);
// A red form of 60 x 40, freed by the caller.
TForm* NewRedForm();

// At N device pixels per form pixel: Show (the knob's and the gauge's docs
// panels in a window, their pictures taken) gives each form pixel as a
// sharp N x N block.
void ExpectSharpBlocks(int N, const std::function<std::unique_ptr<TBitmap>(const std::string& Dfm)>& Show);
// Play (the run of a script of clicks and a drag on the switch panel,
// printing what formview prints) lands on the controls headless input does.
void ExpectSwitchInputHeadless(const std::function<std::string(const std::string& Dfm, const std::string& Script)>& Play);

// Marks its end: a component on a form dies with the form.
class TLifeMark : public TComponent {
public:
    TLifeMark(TComponent* Owner, bool& Gone) : TComponent(Owner), FGone(Gone) {}
    ~TLifeMark() override { FGone = true; }

private:
    bool& FGone;
};
