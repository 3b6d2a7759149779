/*
 * Drives an application from script lines in place of a user and a window. The loop calls
 * WaitEvents, which first uses up a pending wait by moving the virtual clock, then runs the next
 * line, and asks to quit once the lines are used up. RunLine finds the command in a table whose
 * handlers either return input events for the loop or act on the form at once and return none.
 * FNext counts the lines taken and so gives errors their line number. RunSetup uses the same table
 * outside the loop.
 */
#include "platform/backends/Headless.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/ComCtrls.hpp"
#include "platform/SysUtils.hpp"
#include "platform/streaming/Registry.hpp"
#include "platform/streaming/Writer.hpp"

namespace {

// Blank lines are kept, so that a line's index plus one is its number in the script, which Fail
// relies on. A line break at the very end adds no extra line.
std::vector<String> SplitLines(const String& Text) {
    std::vector<String> lines;
    std::istringstream in(Text);
    for (String line; std::getline(in, line);) {
        // getline drops only the '\n', so a script with CRLF line ends would otherwise leave a
        // '\r' on each last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

String ReadScriptFile(const String& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    // No line has been taken yet, so the message carries the file name alone.
    if (!in) throw TScriptError(FileName + ": cannot open the script");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TShiftStateItem ButtonState(TMouseButton Button) {
    switch (Button) {
    case TMouseButton::mbRight: return TShiftStateItem::ssRight;
    case TMouseButton::mbMiddle: return TShiftStateItem::ssMiddle;
    case TMouseButton::mbLeft: break;
    }
    return TShiftStateItem::ssLeft;
}

// The line up to its comment: a word that starts with '#' outside quotes,
// unless a value goes on with a character code there ('a' + #13, #$41).
String WithoutComment(const String& Line) {
    // A '#' in this place starts a comment even before a digit, since a command cannot begin with
    // a character code: "#13 x" is all comment, while the #13 in "set A.B 'a' + #13" stays.
    const std::size_t first = Line.find_first_not_of(" \t");
    bool quoted = false;
    for (std::size_t i = 0; i < Line.size(); ++i) {
        // A doubled quote inside a string flips this twice, so the state is right again after it.
        if (Line[i] == '\'') quoted = !quoted;
        // A '#' inside a word, as in a#b, is plain text; only one at the start of a word is looked
        // at further.
        if (quoted || Line[i] != '#' || (i > 0 && Line[i - 1] != ' ' && Line[i - 1] != '\t')) continue;
        // A '#' that ends the line counts as followed by a blank, and so starts a comment.
        const char next = i + 1 < Line.size() ? Line[i + 1] : ' ';
        const bool charCode = (next >= '0' && next <= '9') || next == '$';
        if (!charCode || i == first) return Line.substr(0, i);
    }
    return Line;
}

struct TKeyName {
    const char* Name;
    int Key;
    bool Shift;
};

// Key compares these names exactly, so they match in lower case only. A new key needs just a row
// here.
constexpr TKeyName kKeys[] = {
    {"tab", vk::Tab, false}, {"shift+tab", vk::Tab, true}, {"space", vk::Space, false},
    {"return", vk::Return, false}, {"left", vk::Left, false}, {"right", vk::Right, false},
    {"up", vk::Up, false}, {"down", vk::Down, false}, {"home", vk::Home, false},
    {"end", vk::End, false}, {"pgup", vk::Prior, false}, {"pgdn", vk::Next, false},
};

}  // namespace

THeadlessBackend::THeadlessBackend(const String& ScriptFile) : FFileName(ScriptFile), FOut(&std::cout) {
    if (!ScriptFile.empty()) FLines = SplitLines(ReadScriptFile(ScriptFile));
}

THeadlessBackend::THeadlessBackend(const String& ScriptText, const String& FileName)
    : FLines(SplitLines(ScriptText)), FFileName(FileName), FOut(&std::cout) {}

THeadlessBackend::~THeadlessBackend() = default;

void THeadlessBackend::ShowMessage(const String& Text) {
    *FOut << "message " << Text << std::endl;
}

void THeadlessBackend::ShowError(const String& Text) {
    *FOut << "error: " << Text << std::endl;
}

std::vector<TInputEvent> THeadlessBackend::WaitEvents(std::int64_t TimeoutMs) {
    // A wait is spent before anything else happens. After "wait 500", calls with a timeout of 200
    // move the clock by 200, 200 and 100, and only the call after those takes the next line.
    if (FWaitLeft > 0) {
        // A negative timeout sets no limit, so the whole rest of the wait passes in one step. A
        // zero timeout gives a step of 0 and leaves the clock alone.
        const std::int64_t step = TimeoutMs < 0 ? FWaitLeft : std::min(TimeoutMs, FWaitLeft);
        FClock += step;
        FWaitLeft -= step;
        return {};
    }
    // A zero timeout only polls: due timers come before the next command.
    if (TimeoutMs == 0) return {};
    // One line per call, so the loop paints what a command changed before
    // the next one looks at it.
    if (FNext < FLines.size()) return RunLine(FLines[FNext++]);
    // Reached when the script is used up and no wait is left; further calls that do not just poll
    // give the same answer.
    TInputEvent quit;
    quit.Kind = TInputEvent::TKind::Quit;
    return {quit};
}

// The line being run has already been counted in FNext, so the number starts at 1: while FLines[0]
// runs, FNext is 1.
void THeadlessBackend::Fail(const String& Message) const {
    throw TScriptError(FFileName + ":" + std::to_string(FNext) + ": " + Message);
}

TCustomForm* THeadlessBackend::Form() const {
    // Looked up anew for each command, so a script follows a change of main form unless RunSetup
    // has fixed the form.
    TCustomForm* form = FForm ? FForm : Application->MainForm();
    if (!form) Fail("there is no form");
    return form;
}

// Builds one mouse event and keeps FButtons in step with it. The state outlives the line: after
// "down 5 5", later move and wheel events carry ssLeft until an "up" for that button. Events must
// therefore be built in the order in which they are to arrive.
TInputEvent THeadlessBackend::Mouse(TInputEvent::TKind Kind, int X, int Y, TMouseButton Button) {
    TInputEvent event;
    event.Kind = Kind;
    event.Form = Form();
    event.X = X;
    event.Y = Y;
    event.Button = Button;
    // Both updates come before the copy into Shift, so a press already shows its own button as
    // held and a release no longer does.
    if (Kind == TInputEvent::TKind::MouseDown) FButtons.Include(ButtonState(Button));
    if (Kind == TInputEvent::TKind::MouseUp) FButtons.Exclude(ButtonState(Button));
    event.Shift = FButtons;
    return event;
}

// ---- script lines ------------------------------------------------------------------------

// One script line: its words, the command first.
struct THeadlessBackend::TLine {
    // Needed only to raise errors that name the script line.
    const THeadlessBackend& Backend;
    // A reference to the text in RunLine, so a TLine must not outlive that call. Rest cuts from it
    // because Words has lost the blanks between the words.
    const String& Text;
    std::vector<String> Words;

    // Arguments after the command.
    std::size_t Count() const { return Words.size() - 1; }
    // Index 0 is the command and arguments start at 1. The index is not checked; the Least count
    // in the command table keeps required arguments in range.
    const String& Word(std::size_t Index) const { return Words[Index]; }

    // Accepts a whole decimal number with an optional minus. "12px" fails because the parse stops
    // at the p, before the end of the word, and a number too large for int fails through error.
    int Int(std::size_t Index) const {
        const String& text = Words[Index];
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            Backend.Fail("expected a number, found '" + Abbreviated(text) + "'");
        return value;
    }

    // Left when the line ends before Index.
    TMouseButton Button(std::size_t Index) const {
        if (Index > Count()) return TMouseButton::mbLeft;
        const String& name = Words[Index];
        if (name == "left") return TMouseButton::mbLeft;
        if (name == "right") return TMouseButton::mbRight;
        if (name == "middle") return TMouseButton::mbMiddle;
        Backend.Fail("expected left, right or middle, found '" + Abbreviated(name) + "'");
    }

    // Whether the optional word at Index says "shift".
    bool Shift(std::size_t Index) const {
        if (Index > Count()) return false;
        if (Words[Index] != "shift") Backend.Fail("expected shift, found '" + Abbreviated(Words[Index]) + "'");
        return true;
    }

    // The line after its first Skip words, as written (blanks inside kept).
    String Rest(std::size_t Skip) const {
        // Each round steps over one word. For "tab  Two  words" and a Skip of 1, pos goes to 3,
        // then to the T at 5, and the result is "Two  words" with both inner blanks.
        std::size_t pos = 0;
        for (std::size_t i = 0; i < Skip; ++i) {
            pos = Text.find_first_not_of(" \t", pos);
            pos = Text.find_first_of(" \t", pos);
            // The line ends with the skipped words, as in "call Edit1.Clear", where Rest(2) is
            // empty and the method gets no arguments.
            if (pos == String::npos) return {};
        }
        pos = Text.find_first_not_of(" \t", pos);
        if (pos == String::npos) return {};
        const std::size_t end = Text.find_last_not_of(" \t");
        return Text.substr(pos, end - pos + 1);
    }
};

// A command: its name, how many argument words it takes (at least, at
// most) and what it does; a line with another count gets the usage.
struct THeadlessBackend::TCommand {
    // No word count exceeds this, so a command with it as Most has no upper limit.
    static constexpr std::size_t Any = SIZE_MAX;
    const char* Name;
    std::size_t Least;
    std::size_t Most;
    const char* Usage;
    // Returned events go through RunLine and WaitEvents to the loop; an empty list means that the
    // command did its work itself or only set a wait.
    std::function<std::vector<TInputEvent>(THeadlessBackend& Backend, const TLine& Line)> Run;
};

// The table is built on the first call and shared by all backends, so handlers get their backend
// as an argument and must not capture one.
const std::vector<THeadlessBackend::TCommand>& THeadlessBackend::Commands() {
    using B = THeadlessBackend;
    using K = TInputEvent::TKind;
    using TEvents = std::vector<TInputEvent>;
    constexpr std::size_t Any = TCommand::Any;
    // Makes the handler for one kind of event; down, up and move differ in nothing else.
    auto mouse = [](K Kind) {
        return [Kind](B& b, const TLine& l) -> TEvents {
            // C++ leaves the order in which call arguments are evaluated open. With the numbers
            // read into variables first, the leftmost bad word is the one reported; the other
            // handlers do the same.
            const int x = l.Int(1), y = l.Int(2);
            return {b.Mouse(Kind, x, y, l.Button(3))};
        };
    };
    static const std::vector<TCommand> commands{
        {"click", 2, 3, "click X Y [left|right|middle]",
         [](B& b, const TLine& l) {
             const int x = l.Int(1), y = l.Int(2);
             return b.Click(x, y, l.Button(3));
         }},
        {"down", 2, 3, "down X Y [left|right|middle]", mouse(K::MouseDown)},
        {"up", 2, 3, "up X Y [left|right|middle]", mouse(K::MouseUp)},
        {"move", 2, 3, "move X Y [left|right|middle]", mouse(K::MouseMove)},
        {"dblclick", 2, 2, "dblclick X Y",
         [](B& b, const TLine& l) {
             const int x = l.Int(1), y = l.Int(2);
             return b.DoubleClick(x, y);
         }},
        {"wheel", 3, 4, "wheel X Y STEPS [shift]",
         [](B& b, const TLine& l) {
             const int x = l.Int(1), y = l.Int(2), steps = l.Int(3);
             return b.Wheel(x, y, steps, l.Shift(4));
         }},
        {"drag", 4, 5, "drag X1 Y1 X2 Y2 [STEPS]",
         [](B& b, const TLine& l) {
             const int x1 = l.Int(1), y1 = l.Int(2), x2 = l.Int(3), y2 = l.Int(4);
             return b.Drag(x1, y1, x2, y2, l.Count() == 5 ? l.Int(5) : 8);
         }},
        {"key", 1, 1, "key NAME", [](B& b, const TLine& l) { return b.Key(l.Word(1)); }},
        {"wait", 1, 1, "wait MS",
         [](B& b, const TLine& l) {
             const int ms = l.Int(1);
             if (ms < 0) b.Fail("MS must not be negative");
             // Only notes the time. The clock moves in the following WaitEvents calls, which lets
             // timers come due in between.
             b.FWaitLeft = ms;
             return TEvents{};
         }},
        {"tab", 1, Any, "tab CAPTION", [](B& b, const TLine& l) { return b.ClickTab(l.Rest(1)); }},
        {"set", 2, Any, "set NAME.PROP VALUE",
         [](B& b, const TLine& l) {
             // The value is passed as written, so a quoted string keeps its double blanks.
             b.SetValue(l.Word(1), l.Rest(2));
             return TEvents{};
         }},
        {"get", 1, 1, "get NAME.PROP",
         [](B& b, const TLine& l) {
             b.PrintValue(l.Word(1));
             return TEvents{};
         }},
        {"call", 1, Any, "call NAME.METHOD [ARGUMENT ...]",
         [](B& b, const TLine& l) {
             b.Call(l.Word(1), l.Rest(2));
             return TEvents{};
         }},
        {"screenshot", 1, Any, "screenshot FILE.png|FILE.bmp",
         [](B& b, const TLine& l) {
             b.Screenshot(l.Rest(1));
             return TEvents{};
         }},
        {"inspect", 1, 1, "inspect NAME",
         [](B& b, const TLine& l) {
             b.Inspect(l.Word(1));
             return TEvents{};
         }},
        {"reload", 0, 0, "reload",
         [](B& b, const TLine&) {
             b.Reload();
             return TEvents{};
         }},
        {"close", 0, 0, "close", [](B& b, const TLine&) { return b.Close(); }},
    };
    return commands;
}

std::vector<TInputEvent> THeadlessBackend::RunLine(const String& Text) {
    // A local copy that line refers to; it lives until the handler has returned.
    const String text = WithoutComment(Text);
    TLine line{*this, text, {}};
    std::istringstream in(text);
    for (String word; in >> word;) line.Words.push_back(word);
    // Blank and comment lines end here, which also keeps Count from being asked without a command
    // word.
    if (line.Words.empty()) return {};
    for (const TCommand& command : Commands()) {
        if (line.Words[0] != command.Name) continue;
        // For example, "click 5" has one argument where at least two are needed, and fails with
        // the usage of click.
        if (line.Count() < command.Least || line.Count() > command.Most) Fail(String("usage: ") + command.Usage);
        return command.Run(*this, line);
    }
    Fail("unknown command '" + Abbreviated(line.Words[0]) + "'");
}

void THeadlessBackend::RunSetup(const String& ScriptFile, TCustomForm* Form) {
    // This backend is never given to Application. It serves only to run lines on Form and to
    // number them.
    THeadlessBackend script(ScriptFile);
    script.FForm = Form;
    // True only for known commands other than set and call. A misspelled command is not skipped,
    // so RunLine reports it; blank lines pass too and do nothing there.
    const auto skipped = [](const String& Line) {
        std::istringstream in(WithoutComment(Line));
        String command;
        in >> command;
        return command != "set" && command != "call" &&
               std::any_of(Commands().begin(), Commands().end(), [&](const TCommand& c) { return command == c.Name; });
    };
    while (script.FNext < script.FLines.size()) {
        // Counted before the line is tested, so skipped lines still move the number that an error
        // reports.
        const String& line = script.FLines[script.FNext++];
        if (!skipped(line)) script.RunLine(line);
    }
}

// ---- what the commands do ------------------------------------------------------------------

std::vector<TInputEvent> THeadlessBackend::Click(int X, int Y, TMouseButton Button) {
    // Elements of a braced list are evaluated from left to right, so the press enters FButtons
    // before the release takes it out.
    return {Mouse(TInputEvent::TKind::MouseDown, X, Y, Button), Mouse(TInputEvent::TKind::MouseUp, X, Y, Button)};
}

std::vector<TInputEvent> THeadlessBackend::DoubleClick(int X, int Y) {
    std::vector<TInputEvent> events = Click(X, Y, TMouseButton::mbLeft);
    std::vector<TInputEvent> second = Click(X, Y, TMouseButton::mbLeft);
    // Only the second press is marked, giving press, release, double press, release. The mark goes
    // into the event and not into FButtons, so later events do not carry it.
    second.front().Shift.Include(TShiftStateItem::ssDouble);
    events.insert(events.end(), second.begin(), second.end());
    return events;
}

std::vector<TInputEvent> THeadlessBackend::Wheel(int X, int Y, int Steps, bool Shift) {
    // The largest count whose product with WHEEL_DELTA still fits an int, in either direction.
    constexpr int most = INT_MAX / WHEEL_DELTA;
    if (Steps == 0 || Steps < -most || Steps > most)
        Fail("STEPS must be from -" + std::to_string(most) + " to " + std::to_string(most) + ", not " +
             std::to_string(Steps));
    TInputEvent event = Mouse(TInputEvent::TKind::MouseWheel, X, Y, TMouseButton::mbLeft);
    event.WheelDelta = Steps * WHEEL_DELTA;
    if (Shift) event.Shift.Include(TShiftStateItem::ssShift);
    return {event};
}

std::vector<TInputEvent> THeadlessBackend::Drag(int X1, int Y1, int X2, int Y2, int Steps) {
    using K = TInputEvent::TKind;
    // More moves than a hand makes along any screen are no drag.
    constexpr int most = 100000;
    // The lower limit also keeps the division in along from dividing by zero.
    if (Steps < 1 || Steps > most) Fail("STEPS must be from 1 to " + std::to_string(most) + ", not " + std::to_string(Steps));
    const auto along = [&](std::int64_t From, std::int64_t To, int I) { return static_cast<int>(From + (To - From) * I / Steps); };
    std::vector<TInputEvent> events{Mouse(K::MouseDown, X1, Y1, TMouseButton::mbLeft)};
    for (int i = 1; i <= Steps; ++i)
        events.push_back(Mouse(K::MouseMove, along(X1, X2, i), along(Y1, Y2, i), TMouseButton::mbLeft));
    events.push_back(Mouse(K::MouseUp, X2, Y2, TMouseButton::mbLeft));
    return events;
}

std::vector<TInputEvent> THeadlessBackend::Key(const String& Name) {
    for (const TKeyName& key : kKeys) {
        if (Name != key.Name) continue;
        // Sends a key press only, without a release. Shift starts out empty, so mouse buttons held
        // by the script do not show in it.
        TInputEvent event;
        event.Kind = TInputEvent::TKind::KeyDown;
        event.Form = Form();
        event.Key = key.Key;
        if (key.Shift) event.Shift.Include(TShiftStateItem::ssShift);
        return {event};
    }
    Fail("unknown key '" + Abbreviated(Name) + "'");
}

std::vector<TInputEvent> THeadlessBackend::Close() {
    TInputEvent event;
    event.Kind = TInputEvent::TKind::Close;
    event.Form = Form();
    return {event};
}

template <class F>
void THeadlessBackend::AsScriptError(F Step) const {
    // TScriptError is itself an Exception and must be caught first. A failure inside Step that
    // came from Fail, such as a missing form, already has its file and line and would get them
    // twice.
    try {
        Step();
    } catch (const TScriptError&) {
        throw;
    } catch (const Exception& e) {
        Fail(e.Message());
    }
}

void THeadlessBackend::SetValue(const String& Path, const String& Value) {
    AsScriptError([&] { streaming::SetProperty(Form(), Path, streaming::ParseValue(Value)); });
}

void THeadlessBackend::PrintValue(const String& Path) {
    AsScriptError([&] {
        // Formatted before anything is written, so a failed read leaves no half line in the
        // output.
        const String value = streaming::FormatValue(streaming::GetProperty(Form(), Path));
        *FOut << Path << " = " << value << std::endl;
    });
}

// A method that fails says so and the run goes on; only a bad call line stops it.
void THeadlessBackend::Call(const String& Path, const String& Arguments) {
    // Bound inside AsScriptError but run outside it. That keeps the two kinds of failure apart: an
    // error in binding leaves with the script line, while one in the method is printed below.
    streaming::TMethodInfo::TCall call;
    AsScriptError([&] { call = streaming::BindMethod(Form(), Path, streaming::ParseValues(Arguments)); });
    try {
        if (const std::optional<streaming::TValue> result = call())
            *FOut << Path << " = " << streaming::FormatValue(*result) << std::endl;
    } catch (const std::exception& e) {
        *FOut << "error: " << e.what() << std::endl;
    }
}

void THeadlessBackend::Screenshot(const String& File) {
    auto endsWith = [&](const char* suffix) {
        const String s(suffix);
        // The size test comes first because the subtraction would wrap around for a name shorter
        // than the suffix. Case counts, so ".PNG" is refused.
        return File.size() >= s.size() && File.compare(File.size() - s.size(), s.size(), s) == 0;
    };
    if (!endsWith(".png") && !endsWith(".bmp")) Fail("a screenshot file ends in .png or .bmp");
    AsScriptError([&] {
        const std::unique_ptr<TBitmap> picture = PaintToBitmap(Form());
        if (endsWith(".png"))
            picture->SavePng(File);
        else
            picture->SaveToFile(File);
    });
}

void THeadlessBackend::Inspect(const String& Name) {
    TCustomForm* form = Form();
    // The form is compared by its own name first, since FindComponent looks among the components
    // that it owns.
    TComponent* component = SameText(Name, form->Name()) ? form : form->FindComponent(Name);
    if (!component) Fail("unknown component " + Abbreviated(Name));
    *FOut << streaming::WriteComponentRes(component) << std::flush;
}

void THeadlessBackend::Reload() {
    if (!FReload) Fail("this program has no files to reload");
    AsScriptError(FReload);
}

std::vector<TInputEvent> THeadlessBackend::ClickTab(const String& Caption) {
    TCustomForm* form = Form();
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* sheet = dynamic_cast<TTabSheet*>(form->Components(i));
        // The caption must match exactly. The first sheet that has it decides, even if its page
        // control turns out not to be showing.
        if (!sheet || sheet->Caption() != Caption) continue;
        TPageControl* pages = sheet->PageControl();
        if (!pages || !pages->Showing()) Fail("the tab '" + Abbreviated(Caption) + "' is not showing");
        // The tab's rectangle is relative to the page control, so its middle is moved by the
        // control's origin. With origin.X at 10 and a tab from 0 to 60, the click goes to x = 40.
        const TRect tab = pages->TabRect(sheet->PageIndex());
        const TPoint origin = pages->ClientOrigin();
        const int x = origin.X + (tab.Left + tab.Right) / 2;
        const int y = origin.Y + (tab.Top + tab.Bottom) / 2;
        return Click(x, y, TMouseButton::mbLeft);
    }
    Fail("no tab is captioned '" + Abbreviated(Caption) + "'");
}

std::vector<String> WritePageShots(TCustomForm* Form, const String& Directory) {
    std::vector<String> files;
    // A page that cannot be painted or written is named by its file.
    auto shoot = [&](const String& Name) {
        const String file = Directory + "/" + Name + ".png";
        std::unique_ptr<TBitmap> picture;
        try {
            picture = PaintToBitmap(Form);
        } catch (const Exception& e) {
            throw Exception(file + ": " + e.Message());
        }
        picture->SavePng(file);
        files.push_back(file);
    };
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        auto* pages = dynamic_cast<TPageControl*>(Form->Components(i));
        if (!pages) continue;
        // Remembered because each page is selected to be painted; the page control gets it back
        // after its last page.
        TTabSheet* active = pages->ActivePage();
        for (int p = 0; p < pages->PageCount(); ++p) {
            TTabSheet* sheet = pages->Pages(p);
            pages->SetActivePage(sheet);
            shoot(sheet->Name().empty() ? std::to_string(p) : sheet->Name());
        }
        pages->SetActivePage(active);
    }
    // A form without any tab pages still gives one picture, form.png.
    if (files.empty()) shoot("form");
    return files;
}
