/*
 * Runs the application loop and checks what scripts, timers, handlers and failures do to a form.
 * One group feeds script text to a headless backend whose clock is virtual, then compares the
 * printed output, recorded events or saved pictures. A second group builds forms from resource
 * text and checks how fields and handlers are bound. The last group replaces the loop by a
 * recording host that passes in events and time by hand. The fixtures share the global
 * Application, so those that install a backend delete their form and reset the backend afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>

#include "TestSupport.hpp"
#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/StdCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"
#include "platform/streaming/Registry.hpp"
#include "platform/streaming/StandardClasses.hpp"

namespace {

// A component with published methods and a string list, for scripts to call and read.
class TRecorder : public TComponent {
public:
    using TComponent::TComponent;
    String ClassName() const override { return "TRecorder"; }
    // Returns nothing, so a script that calls it prints no result line; its effect is read back
    // through Lines.
    void Add(const String& Text, int Times) {
        for (int i = 0; i < Times; ++i) FLines->Add(Text);
    }
    void AddValue(double Value) { FSum += Value; }
    double Sum() const { return FSum; }
    bool IsEmpty() const { return FLines->Count() == 0; }
    TColor Tint(bool Lit) const { return Lit ? clRed : clMaroon; }
    // It always throws, which lets a script show that a failing method is reported without ending
    // the run.
    int Overflow() { throw EInvalidOperation("the recorder is full"); }
    void Clear() { FLines->Clear(); }
    TStringList* Lines() const { return FLines.get(); }

private:
    double FSum = 0;
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
};

// The member pointers carry the signatures by which script arguments are checked, so Add wants a
// string and an integer. The fixture calls this for every test, so the same name is registered
// repeatedly within one process.
void RegisterRecorder() {
    streaming::TRegistrar<TRecorder>("TRecorder", "TComponent")
        .Strings("Lines", &TRecorder::Lines)
        .Method("Add", &TRecorder::Add)
        .Method("AddValue", &TRecorder::AddValue)
        .Method("Sum", &TRecorder::Sum)
        .Method("IsEmpty", &TRecorder::IsEmpty)
        .Method("Tint", &TRecorder::Tint)
        .Method("Overflow", &TRecorder::Overflow)
        .Method("Clear", &TRecorder::Clear);
}

// Runs a form on the application's loop with a script; restores the
// application afterwards so tests stay independent.
class LoopTest : public ::testing::Test {
protected:
    LoopTest() {
        streaming::RegisterCoreClasses();
        RegisterRecorder();
    }
    // The form with a recorder named rec on it.
    void CreateFormWithRecorder() {
        // CreateForm fills in the Form member, which Run tests to decide whether a form is still
        // needed. The recorder is owned by the form, and scripts reach it by its name.
        Application->CreateForm(Form);
        Form->SetName("fmTest");
        (new TRecorder(Form))->SetName("rec");
    }
    // The form is deleted while its backend is still installed; only then is the backend dropped.
    // Form may be null if a test never made one, and deleting null does nothing.
    ~LoopTest() override {
        delete Form;
        Application->SetBackend(nullptr);
        Application->Initialize();
    }
    // A test may call this more than once: the form and its components stay, the backend with its
    // script is new. Output is gathered in one stream, and the name test.script is what error
    // messages quote.
    void Run(const String& Script) {
        auto backend = std::make_unique<THeadlessBackend>(Script, "test.script");
        backend->SetOutput(Output);
        Application->SetBackend(std::move(backend));
        Application->Initialize();
        // Tests that need components or handlers create the form before the run; the others get a
        // bare one here.
        if (!Form) Application->CreateForm(Form);
        Application->Run();
    }
    TForm* Form = nullptr;
    std::ostringstream Output;
};

// Waiting 1000 includes the tick due exactly at 1000. At 600 both timers are due, and slow is
// expected first. An interval of 0 means the timer does not fire, although it is enabled.
TEST_F(LoopTest, TimersFireInOrderOnTheVirtualClock) {
    Application->CreateForm(Form);
    std::vector<String> ticks;
    auto* slow = new TTimer(Form);
    auto* fast = new TTimer(Form);
    auto* never = new TTimer(Form);
    slow->SetInterval(300);
    fast->SetInterval(200);
    never->SetInterval(0);
    slow->OnTimer = [&](TObject*) { ticks.push_back("slow@" + std::to_string(Application->Now())); };
    fast->OnTimer = [&](TObject*) { ticks.push_back("fast@" + std::to_string(Application->Now())); };
    never->OnTimer = [&](TObject*) { ticks.push_back("never"); };
    Run("wait 1000\n");
    EXPECT_EQ(ticks, (std::vector<String>{"fast@200", "slow@300", "fast@400", "slow@600", "fast@600", "fast@800",
                                          "slow@900", "fast@1000"}));
}

TEST_F(LoopTest, ADisabledTimerStaysQuietAndRestartsItsInterval) {
    Application->CreateForm(Form);
    auto* timer = new TTimer(Form);
    timer->SetInterval(200);
    timer->SetEnabled(false);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        // The timer switches itself off from inside its own handler, on the second tick.
        if (++ticks == 2) timer->SetEnabled(false);
    };
    Form->OnClick = [&](TObject*) { timer->SetEnabled(true); };
    Form->SetBounds(0, 0, 50, 50);
    // The click at 500 enables the timer, so ticks are due at 700 and 900. The wait of 150 ends at
    // 650, before the first, and the long wait would bring more ticks if the second did not
    // disable the timer.
    Run("wait 500\nclick 5 5\nwait 150\nwait 1000\n");
    EXPECT_EQ(ticks, 2);
}

TEST_F(LoopTest, CloseAsksTheFormFirst) {
    Application->CreateForm(Form);
    int asked = 0;
    // The count is raised before the comparison: the first close gives 1 > 1, a refusal, and the
    // second 2 > 1, consent. The wait that follows must not ask again.
    Form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++asked > 1; };
    Run("close\nclose\nwait 100\n");
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Form->Visible());
}

TEST_F(LoopTest, ScriptsSetAndGetPropertiesAndTakeScreenshots) {
    Application->CreateForm(Form);
    Form->SetName("fmTest");
    Form->SetBounds(0, 0, 40, 30);
    const String shot = TempPath("shot.png");
    const String bmp = TempPath("shot.bmp");
    // Setting prints nothing, while getting prints the colour by its name. The comment and the
    // blank line between them are skipped.
    Run("set fmTest.Color clRed\n# comment\n\nget fmTest.Color\nscreenshot " + shot + "\nscreenshot " + bmp + "\n");
    EXPECT_EQ(Output.str(), "fmTest.Color = clRed\n");
    TBitmap loaded;
    loaded.LoadFromFile(bmp);
    EXPECT_EQ(loaded.Width(), 40);
    EXPECT_EQ(loaded.Height(), 30);
    // This is the last pixel of a 40 x 30 picture, so the new colour has reached the far corner.
    // The PNG is only checked for existence.
    ExpectPixel(loaded, 39, 29, clRed);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(LoopTest, ACommentEndsALineOutsideQuotesAndCharacterCodes) {
    Application->CreateForm(Form);
    Form->SetName("fmTest");
    Form->SetBounds(0, 0, 40, 30);
    int clicks = 0;
    Form->OnClick = [&](TObject*) { ++clicks; };
    // A line that begins with # is a comment even where #13 could be a character code. Inside
    // quotes # is text, and after blanks or a tab it starts a comment. In #65#$42 the codes are
    // decimal 65 and hexadecimal 42, giving A and B after the x.
    Run("click 5 5                 # press and release\n"
        "  # a whole line\n"
        "#13 a whole line too\n"
        "set fmTest.Caption 'a # b' # not part of the value\n"
        "get fmTest.Caption\t#tab before\n"
        "set fmTest.Caption 'x' + #65#$42 #note\n"
        "get fmTest.Caption\n");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Output.str(), "fmTest.Caption = 'a # b'\nfmTest.Caption = 'xAB'\n");
}

TEST_F(LoopTest, ShowMessagePrintsInHeadlessRuns) {
    Application->CreateForm(Form);
    Form->SetBounds(0, 0, 40, 30);
    Form->OnClick = [](TObject*) { ShowMessage("Hello there"); };
    Run("click 10 10\n");
    EXPECT_EQ(Output.str(), "message Hello there\n");
}

// A control whose paint fails while Failing is set.
class TFailingPaint : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    // The exception leaves before anything is drawn, so red appears only after a paint that
    // succeeded.
    void Paint() override {
        if (Failing) throw EOutOfResources("no room to paint");
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(ClientRect());
    }
    bool Failing = true;
};

// What an event handler, a timer or a paint raises in the loop is shown,
// once per occasion, and the loop goes on.
TEST_F(LoopTest, FailuresInTheLoopAreShownAndTheRunGoesOn) {
    Application->CreateForm(Form);
    Form->SetBounds(0, 0, 40, 30);
    auto* failing = new TFailingPaint(Form);
    failing->SetParent(Form);
    // The control starts at x = 20, which leaves the click at 5, 5 to the form's own handler.
    failing->SetBounds(20, 0, 10, 10);
    Form->OnClick = [](TObject*) { throw EConvertError("'x' is not a number"); };
    auto* timer = new TTimer(Form);
    timer->SetInterval(100);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        // The first tick, at 100, fails and the timer keeps running. The second, at 200, repairs
        // the control and invalidates it; without that call nothing would paint it again. The wait
        // ends at 250, before a third tick.
        if (++ticks == 1) throw EInvalidOperation("first tick failed");
        failing->Failing = false;
        failing->Invalidate();
    };
    const String shot = TempPath("after-failures.bmp");
    Run("click 5 5\nwait 250\nscreenshot " + shot + "\nclose\n");
    // The paint error comes first because the form is painted before the script's click. It
    // appears once, although the control stays broken until the second tick.
    EXPECT_EQ(Output.str(), "error: no room to paint\nerror: 'x' is not a number\nerror: first tick failed\n");
    EXPECT_EQ(ticks, 2);
    TBitmap picture;
    picture.LoadFromFile(shot);
    ExpectFilled(picture, Rect(20, 0, 30, 10), clRed);
}

TEST_F(LoopTest, ScriptsTurnTheWheelWithOrWithoutShift) {
    Application->CreateForm(Form);
    Form->SetBounds(0, 0, 40, 30);
    std::vector<String> turns;
    Form->OnMouseWheel = [&](TObject*, TShiftState Shift, int Delta, TPoint At, bool& Handled) {
        turns.push_back(std::to_string(Delta) + " " + std::to_string(At.X) + "," + std::to_string(At.Y) +
                        (Shift.Contains(TShiftStateItem::ssShift) ? " shift" : ""));
        Handled = true;
    };
    // A step is worth 120, so 3 steps arrive as 360 and -1 as -120.
    Run("wheel 10 20 3 shift\nwheel 5 6 -1\n");
    EXPECT_EQ(turns, (std::vector<String>{"360 10,20 shift", "-120 5,6"}));
}

TEST_F(LoopTest, ScriptsCallPublishedMethodsAndReadStringLists) {
    CreateFormWithRecorder();
    // Only methods with a result print a line. The integer -1 is accepted for a double, giving 2.5
    // - 1 = 1.5. Lines[1] is the second of the two lines added, since the index starts at 0. The
    // failure in Overflow is printed and the script goes on, and rec.lines.count shows that names
    // ignore case but are echoed as typed.
    Run("call rec.Add 'a line' 2\n"
        "call rec.AddValue 2.5\ncall rec.AddValue -1\ncall rec.Sum\n"
        "call rec.IsEmpty\ncall rec.Tint True\n"
        "get rec.Lines.Count\nget rec.Lines[1]\n"
        "call rec.Overflow\n"
        "call rec.Clear\nget rec.Lines.Count\nget rec.lines.count\n");
    EXPECT_EQ(Output.str(),
              "rec.Sum = 1.5\nrec.IsEmpty = False\nrec.Tint = clRed\n"
              "rec.Lines.Count = 2\nrec.Lines[1] = 'a line'\n"
              "error: the recorder is full\n"
              "rec.Lines.Count = 0\nrec.lines.count = 0\n");
}

// A form whose fields and handlers its resource fills in.
class TFieldsForm : public TForm {
public:
    // The methods have to be published before the resource is read, because the text refers to
    // them by name. Button1 needs no such step: as a member with an initializer it is set up
    // before the constructor's body runs.
    explicit TFieldsForm(const String& Children) : TForm(nullptr) {
        PublishMethod("Pressed", &TFieldsForm::Pressed);
        PublishMethod("Asked", &TFieldsForm::Asked);
        ReadResource("object fmFields: TForm\n  OnCloseQuery = Asked\n" + Children + "end\n", "fields.dfm");
    }
    TPublished<TButton> Button1{this, "Button1"};
    int Presses = 0;

private:
    void Pressed(TObject*) { ++Presses; }
    // The refusal makes the binding visible: CloseQuery returns false only if this handler was
    // connected. Its extra bool& parameter tests a second signature beside that of Pressed.
    void Asked(TObject*, bool& CanClose) { CanClose = false; }
};

class PublishedFields : public ::testing::Test {
protected:
    // The button and check box classes must be known before a resource can name them.
    PublishedFields() {
        streaming::RegisterCoreClasses();
        RegisterStdCtrls();
    }
};

TEST_F(PublishedFields, TheResourceFillsFieldsAndBindsMethodsByTheirSignatures) {
    TFieldsForm form("  object Button1: TButton\n    OnClick = Pressed\n  end\n");
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->Name(), "Button1");
    form.Button1->Click();
    EXPECT_EQ(form.Presses, 1);
    EXPECT_FALSE(form.CloseQuery());
}

// A missing component and one of the wrong class are reported alike. The error comes out of the
// form's constructor, so no half-filled form is left to use.
TEST_F(PublishedFields, AResourceThatLacksAFieldOrHoldsAnotherClassFails) {
    for (const char* children : {"", "  object Button1: TCheckBox\n  end\n"}) {
        try {
            TFieldsForm form(children);
            ADD_FAILURE() << "bound from:\n" << children;
        } catch (const EComponentError& e) {
            EXPECT_STREQ(e.what(), "fields.dfm holds no suitable component Button1");
        }
    }
}

struct BadLine {
    const char* Script;
    const char* Message;
};

// GoogleTest finds this overload by the argument's namespace and prints the script text as the
// parameter, not the raw bytes of the struct.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.Script; }

class BadScriptTest : public LoopTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadScriptTest, StopsWithFileLineAndMessage) {
    // The recorder has to exist before the run, because several of the scripts fail only after rec
    // has been found.
    CreateFormWithRecorder();
    try {
        Run(GetParam().Script);
        FAIL() << "the script ran through";
    } catch (const TScriptError& e) {
        // Wrong scripts end the run with an exception, unlike a method that fails when called,
        // which is only printed.
        EXPECT_EQ(e.Message(), GetParam().Message);
    }
}

// The first script has its mistake on the second line, which proves that lines are counted. The
// wheel limit follows from the step of 120: 17895697 x 120 = 2147483640 still fits a 32-bit
// integer, one step more does not. Arguments are numbered from 1, but list indexes start at 0, so
// rec.Lines[0] on the empty list is already out of bounds.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    ::testing::Values(BadLine{"wait 10\nfly 1 2\n", "test.script:2: unknown command 'fly'"},
                      BadLine{"click 1\n", "test.script:1: usage: click X Y [left|right|middle]"},
                      BadLine{"click a 2\n", "test.script:1: expected a number, found 'a'"},
                      BadLine{"click 1 2 sideways\n", "test.script:1: expected left, right or middle, found 'sideways'"},
                      BadLine{"wait -5\n", "test.script:1: MS must not be negative"},
                      BadLine{"get nobody.Color\n", "test.script:1: unknown component nobody"},
                      BadLine{"screenshot x.gif\n", "test.script:1: a screenshot file ends in .png or .bmp"},
                      BadLine{"key f13\n", "test.script:1: unknown key 'f13'"},
                      BadLine{"wheel 1 2\n", "test.script:1: usage: wheel X Y STEPS [shift]"},
                      BadLine{"wheel 1 2 0\n", "test.script:1: STEPS must be from -17895697 to 17895697, not 0"},
                      BadLine{"wheel 1 2 20000000\n",
                              "test.script:1: STEPS must be from -17895697 to 17895697, not 20000000"},
                      BadLine{"drag 1 2 3 4 0\n", "test.script:1: STEPS must be from 1 to 100000, not 0"},
                      BadLine{"drag 1 2 3 4 2000000000\n", "test.script:1: STEPS must be from 1 to 100000, not 2000000000"},
                      BadLine{"wheel 1 2 3 ctrl\n", "test.script:1: expected shift, found 'ctrl'"},
                      BadLine{"call rec\n", "test.script:1: expected NAME.METHOD, found rec"},
                      BadLine{"call rec.Fly\n", "test.script:1: rec has no method Fly"},
                      BadLine{"call rec.Add 'x'\n", "test.script:1: rec.Add takes 2 arguments, not 1"},
                      BadLine{"call rec.AddValue 'x'\n", "test.script:1: argument 1: expected a number, found 'x'"},
                      BadLine{"call rec.Add 'x' 2.5\n", "test.script:1: argument 2: expected an integer, found 2.5"},
                      BadLine{"call rec.AddValue 1e999\n", "test.script:1: number 1e999 is out of range"},
                      BadLine{"get rec.Lines[0]\n", "test.script:1: List index out of bounds (0)"},
                      BadLine{"get rec.Lines\n",
                              "test.script:1: rec.Lines is a string list: read rec.Lines.Count or rec.Lines[N]"}));

// A drag from one end of the integer range to the other moves in steps
// between them, without overflow.
TEST_F(LoopTest, ADragAcrossTheWholeRangeStepsBetweenItsEnds) {
    Application->CreateForm(Form);
    Form->SetBounds(0, 0, 40, 30);
    std::vector<int> moves;
    Form->OnMouseMove = [&](TObject*, TShiftState, int X, int) { moves.push_back(X); };
    // The first drag covers 2147483642, so its middle step is 5 + 1073741821 = 1073741826. The
    // second covers -2147483653, a distance that does not fit 32 bits, in one step. The start of a
    // drag is not reported as a move, which leaves three entries.
    Run("drag 5 5 2147483647 5 2\ndrag 5 5 -2147483648 5 1\n");
    EXPECT_EQ(moves, (std::vector<int>{1073741826, 2147483647, -2147483648}));
}

// A line of megabytes is named by its start: the message stays short.
TEST_F(LoopTest, ALongTokenIsEchoedShort) {
    CreateFormWithRecorder();
    // Sixty characters are kept and an ellipsis marks the cut. In the third case the opening quote
    // counts as one of them, so 59 letters remain and the closing quote is lost.
    const String cut = String(60, 'x') + "\u2026";
    for (const auto& [script, message] :
         {std::pair{"x" + String(10000000, 'x') + "\n", "test.script:1: unknown command '" + cut + "'"},
          {"set rec." + String(10000000, 'x') + " 1\n", "test.script:1: rec has no property " + cut},
          {"call rec.AddValue '" + String(10000000, 'x') + "'\n",
           "test.script:1: argument 1: expected a number, found '" + String(59, 'x') + "\u2026"}}) {
        try {
            Run(script);
            ADD_FAILURE() << "the script ran through";
        } catch (const TScriptError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

}  // namespace

// ---- the host API: a loop that is not the platform's -----------------------------------

namespace {

// A host as a toolkit adapter is one: it keeps what the platform asks of it.
class TRecordingHost : public TBackend {
public:
    // Time stands still until a test sets it, so timers come due exactly when the test says.
    std::int64_t Clock = 0;
    int Wakes = 0;
    int Quits = 0;
    std::vector<TRect> Presented;
    std::vector<const TCustomForm*> Destroyed;
    std::vector<String> Messages;

    std::int64_t Now() override { return Clock; }
    void FormShown(TCustomForm*) override {}
    void FormHidden(TCustomForm*) override {}
    void FormDestroyed(TCustomForm* Form) override { Destroyed.push_back(Form); }
    void CaptionChanged(TCustomForm*) override {}
    void Present(TCustomForm*, const TRect& Area) override { Presented.push_back(Area); }
    void ShowMessage(const String& Text) override { Messages.push_back(Text); }
    void ClipboardChanged(const TBitmap&) override {}
    void Wake() override { ++Wakes; }
    void Quit() override { ++Quits; }
};

class HostApiTest : public ::testing::Test {
protected:
    HostApiTest() {
        auto host = std::make_unique<TRecordingHost>();
        // Application takes over the host, and this plain pointer is kept to read its records. It
        // is valid until the backend is replaced in the destructor.
        Host = host.get();
        Application->SetBackend(std::move(host));
        Application->Initialize();
        Form = new TForm(nullptr);
        Form->SetBounds(0, 0, 100, 40);
        // Hosted is set before the form is shown. It changes what Tab does at the ends of the
        // form, as the Tab test shows by turning it off.
        Form->SetHosted(true);
        for (int i = 0; i < 2; ++i) {
            Buttons[i] = new TButton(Form);
            Buttons[i]->SetParent(Form);
            // The buttons cover 10 to 50 and 60 to 100 across, 10 to 30 down. The tests rely on
            // this for the click at 20, 20.
            Buttons[i]->SetBounds(10 + 50 * i, 10, 40, 20);
        }
        Form->Show();
        // The first paint is done here, so what a test sees presented later comes from its own
        // changes.
        Application->ProcessPending();
    }
    // The form goes first because its destruction is reported to the host, which must still exist
    // then.
    ~HostApiTest() override {
        delete Form;
        Application->SetBackend(nullptr);
        Application->Initialize();
    }
    // A key of 0 means no key, which for FocusIn stands for focus that came by other means than
    // Tab.
    TInputEvent Event(TInputEvent::TKind Kind, int Key = 0, bool Shift = false) const {
        TInputEvent event;
        event.Kind = Kind;
        event.Form = Form;
        event.Key = Key;
        if (Shift) event.Shift.Include(TShiftStateItem::ssShift);
        return event;
    }
    TRecordingHost* Host = nullptr;
    TForm* Form = nullptr;
    TButton* Buttons[2] = {};
};

}  // namespace

TEST_F(HostApiTest, TabEntersAtEitherEndAndLeavesTheHostedFormPastIt) {
    using K = TInputEvent::TKind;
    // FocusIn with Tab enters at the first button, and with Shift at the last, whichever was
    // active before.
    Application->Input(Event(K::FocusIn, vk::Tab));
    EXPECT_EQ(Form->ActiveControl(), Buttons[0]);
    EXPECT_TRUE(Application->Input(Event(K::KeyDown, vk::Tab)));
    EXPECT_EQ(Form->ActiveControl(), Buttons[1]);
    // The result tells the host whether the key was used. False at the last button leaves it to
    // the host to move the focus on, and the active control does not change.
    EXPECT_FALSE(Application->Input(Event(K::KeyDown, vk::Tab)));
    EXPECT_EQ(Form->ActiveControl(), Buttons[1]);

    Application->Input(Event(K::FocusIn, vk::Tab, true));
    EXPECT_EQ(Form->ActiveControl(), Buttons[1]);
    EXPECT_TRUE(Application->Input(Event(K::KeyDown, vk::Tab, true)));
    EXPECT_FALSE(Application->Input(Event(K::KeyDown, vk::Tab, true)));
    EXPECT_EQ(Form->ActiveControl(), Buttons[0]);

    // Focus coming back by a click keeps the control that had it.
    Application->Input(Event(K::FocusIn));
    EXPECT_EQ(Form->ActiveControl(), Buttons[0]);
    // A form of its own goes round.
    Form->SetHosted(false);
    // From the first button Shift+Tab now wraps round to the last and counts as used.
    EXPECT_TRUE(Application->Input(Event(K::KeyDown, vk::Tab, true)));
    EXPECT_EQ(Form->ActiveControl(), Buttons[1]);
}

TEST_F(HostApiTest, AChangeFromCodeWakesTheHostAndTheNextStepPresentsIt) {
    // The constructor has already caused wake-ups and a first presentation, so both records are
    // cleared to count only the caption change.
    Host->Wakes = 0;
    Host->Presented.clear();
    Buttons[1]->SetCaption("Go");
    EXPECT_GT(Host->Wakes, 0);
    Application->ProcessPending();
    ASSERT_EQ(Host->Presented.size(), 1u);
    // Just the button's rectangle is presented, not the whole form.
    EXPECT_EQ(Host->Presented[0], Buttons[1]->BoundsRect());
    // The loop's own steps paint at their end: no wake-up from inside them.
    Host->Wakes = 0;
    Application->Input(Event(TInputEvent::TKind::FocusIn, vk::Tab));
    EXPECT_EQ(Host->Wakes, 0);
}

TEST_F(HostApiTest, TimersRunWhenTheHostSaysTheyAreDue) {
    auto* timer = new TTimer(Form);
    int ticks = 0;
    timer->SetInterval(50);
    timer->OnTimer = [&](TObject*) { ++ticks; };
    // The host learns how long it may sleep. At 49 the timer is not due, at 50 it ticks, and the
    // next tick is another 50 away. With no timer enabled the answer is -1.
    EXPECT_EQ(Application->NextTimeout(), 50);
    Host->Clock = 49;
    Application->RunDueTimers();
    EXPECT_EQ(ticks, 0);
    Host->Clock = 50;
    Application->RunDueTimers();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Application->NextTimeout(), 50);
    // Changing a timer asks the host to look again.
    Host->Wakes = 0;
    timer->SetEnabled(false);
    EXPECT_GT(Host->Wakes, 0);
    EXPECT_EQ(Application->NextTimeout(), -1);
}

TEST_F(HostApiTest, AFailingHandlerIsShownAndTerminateEndsTheHostsLoop) {
    Buttons[0]->OnClick = [](TObject*) { throw EInvalidOperation("the handler failed"); };
    TInputEvent press = Event(TInputEvent::TKind::MouseDown);
    press.X = 20;
    press.Y = 20;
    TInputEvent release = press;
    release.Kind = TInputEvent::TKind::MouseUp;
    // An exception from a handler must not travel into the host's loop; it is passed to
    // ShowMessage instead.
    EXPECT_NO_THROW(Application->Input(press));
    EXPECT_NO_THROW(Application->Input(release));
    EXPECT_EQ(Host->Messages, std::vector<String>{"the handler failed"});
    // With this host the platform's own loop cannot be used, and Run says so by raising. Terminate
    // is passed on as a single Quit.
    EXPECT_THROW(Application->Run(), EInvalidOperation);
    Application->Terminate();
    EXPECT_EQ(Host->Quits, 1);
}

TEST_F(HostApiTest, TheHostHearsOfAFormGoingAway) {
    // The old address is kept for comparison only and is not dereferenced after the delete. Form
    // is set to null so that the fixture's destructor does not delete it a second time.
    TForm* form = Form;
    delete Form;
    Form = nullptr;
    EXPECT_EQ(Host->Destroyed, std::vector<const TCustomForm*>{form});
}
