#pragma once
// What the tests of the toolkit hosts (tests/qt, tests/gtk) share: the
// docs panels and their headless pictures, resources whose events print as
// formview's do, the gestures played in each toolkit and the headless runs
// of the same scripts, and a form with one probe control.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.hpp"
#include "platform/Graphics.hpp"
#include "platform/Hosting.hpp"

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
