/*
 * Holds what the hosts' tests have in common: reference output from separate headless runs, small
 * forms to act on, and checks that compare a host with both. A host passes in callbacks that show
 * a panel, grab its picture, play input or run its loop, and the check decides what must come out.
 * Scripts reach a host through PlayScript, which turns text lines into TGesturePlayer calls. The
 * handlers set here often refer to locals of the check or to the caller's variables, so those must
 * live as long as events can arrive.
 */
#include "HostedPanels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "demo/frmMain.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ComCtrls.hpp"
#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/StdCtrls.hpp"
#include "platform/streaming/Registry.hpp"

std::vector<std::string> DocsPanels() {
    std::vector<std::string> panels;
    for (const auto& entry : std::filesystem::directory_iterator(QX_SOURCE_DIR "/docs/panels"))
        if (entry.path().extension() == ".dfm") panels.push_back(entry.path().string());
    // directory_iterator promises no order, so the sort keeps runs comparable.
    std::sort(panels.begin(), panels.end());
    return panels;
}

std::unique_ptr<TBitmap> HeadlessPanelShot(const std::string& Dfm) {
    const std::string shots = TempPath(std::filesystem::path(Dfm).stem().string() + "-shots");
    // Without this a run that writes nothing could be judged by the picture of an earlier one.
    std::filesystem::remove_all(shots);
    const TProgramRun run = RunBinary(QX_FORMVIEW, {Dfm, "--shots", shots});
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return ReadPng(shots + "/form.png");
}

namespace {

// Falls back from the component's name to its class name, and to "nil" for a null sender, on which
// dynamic_cast simply yields null.
String SenderName(TObject* Sender) {
    auto* component = dynamic_cast<TComponent*>(Sender);
    if (component && !component->Name().empty()) return component->Name();
    return Sender ? Sender->ClassName() : String("nil");
}

}  // namespace

// Out is held by reference and must outlive the events of the panel it is bound to. Handler is
// copied, because the event fires long after the binder's argument has gone.
TResourceBinder PrintingBinder(std::ostream& Out) {
    return [&Out](const String& Handler) -> TNotifyEvent {
        return [&Out, Handler](TObject* Sender) { Out << "event " << Handler << " " << SenderName(Sender) << "\n"; };
    };
}

// Only the probe is returned. The caller reaches the form through the probe's Owner() and frees
// that, which takes the probe with it.
TCustomControl* ProbeOnNewForm(int Width, int Height, const TRect& Bounds, TControlStyleItem Style) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, Width, Height);
    auto* probe = new TCustomControl(form);
    probe->SetParent(form);
    probe->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    probe->ControlStyle.Include(Style);
    return probe;
}

std::vector<TButton*> ButtonsInARow(TCustomForm* Form, int Count) {
    std::vector<TButton*> buttons;
    for (int i = 0; i < Count; ++i) {
        auto* button = new TButton(Form);
        button->SetParent(Form);
        // Buttons are 50 wide with gaps of 10, so they start at 10, 70, 130. A third one ends at
        // 180, which still fits the 200 wide form of NewThreeButtonForm.
        button->SetBounds(10 + 60 * i, 8, 50, 24);
        buttons.push_back(button);
    }
    return buttons;
}

const std::vector<TGestures> kGestures = {
    {"knob", "knob.dfm",
     "drag 33 20 60 10 6\nget Default.Position\nwheel 33 33 2\nget Default.Position\n"
     "wheel 33 33 -1 shift\nget Default.Position\ndown 33 33 right\nmove 80 -30 right\nup 80 -30 right\n"
     "get Default.Position\nclick 33 33 middle\ndrag 33 33 -50 120 5\nget Default.Position\n"},
    {"slider", "slider.dfm",
     "drag 32 150 32 100 4\nget Default.Position\ndrag 32 100 32 -40 3\nget Default.Position\n"
     "drag 32 22 32 400 3\nget Default.Position\nwheel 32 80 3\nget Default.Position\n"
     "click 32 150 right\nclick 32 40 middle\nget Default.Position\nkey up\nkey pgup\nget Default.Position\n"},
    {"switch", "switch.dfm",
     "click 24 20\nget SlideOff.SwitchOn\nclick 24 40\nget SlideOff.SwitchOn\nclick 24 20 right\n"
     "get SlideOff.SwitchOn\nwheel 24 30 1\nget SlideOff.SwitchOn\ndrag 24 20 24 200 4\nget SlideOff.SwitchOn\n"
     "key space\nget SlideOff.SwitchOn\n"},
    {"commutator", "commutator.dfm",
     "click 30 16\nget Selector.SwitchIndex\nclick 120 16\nget Selector.SwitchIndex\nclick 60 16 right\n"
     "get Selector.SwitchIndex\nwheel 60 16 2\nget Selector.SwitchIndex\ndrag 30 16 400 16 4\n"
     "get Selector.SwitchIndex\nkey right\nkey left\nkey left\nget Selector.SwitchIndex\n"},
};

std::string TGestures::DfmPath() const {
    return std::string(QX_SOURCE_DIR "/docs/panels/") + Dfm;
}

std::string HeadlessRun(const TGestures& Gestures, const std::string& Script) {
    // An empty Script stands for the gestures' own one.
    const std::string script = Script.empty() ? Gestures.Script : Script;
    const TProgramRun run = RunBinary(
        QX_FORMVIEW, {Gestures.DfmPath(), "--headless", "--script", WriteTempFile(std::string(Gestures.Name) + ".script", script)});
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return run.Output;
}

// Splits wheel lines of several notches into lines of one: "wheel 33 33 2" becomes "wheel 33 33 1"
// twice, and "wheel 33 33 -3 shift" becomes three lines of -1 that keep the shift. A wheel line
// with 0 notches disappears, and other lines pass unchanged.
std::string SingleNotches(const std::string& Script) {
    std::istringstream lines(Script);
    std::ostringstream single;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string command, x, y, shift;
        int notches = 0;
        // Both tests are needed. "get Default.Position" fails to read as numbers, but "drag 33 20
        // 60 10 6" reads well, with 60 as its notches, and only the command word tells it apart.
        if (!(in >> command >> x >> y >> notches) || command != "wheel") {
            single << line << "\n";
            continue;
        }
        in >> shift;
        const std::string notch = "wheel " + x + " " + y + (notches < 0 ? " -1" : " 1") +
                                  (shift.empty() ? "" : " " + shift) + "\n";
        for (int i = 0; i < std::abs(notches); ++i) single << notch;
    }
    return single.str();
}

// Reads one command per line and hands it to Player, while "get" reads the property from Form
// directly. An unknown command fails the test and play goes on; a missing or malformed number
// throws from at() or stoi and ends the play.
void PlayScript(TGesturePlayer& Player, TCustomForm* Form, const std::string& Script, std::ostream& Out) {
    std::istringstream lines(Script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        auto number = [&](std::size_t I) { return std::stoi(words.at(I)); };
        // The button word is optional, and left is meant when it is absent.
        auto button = [&](std::size_t I) { return I < words.size() ? words[I] : std::string("left"); };
        if (command == "down") {
            Player.Down(number(0), number(1), button(2));
        } else if (command == "up") {
            Player.Up(number(0), number(1), button(2));
        } else if (command == "move") {
            Player.Move(number(0), number(1));
        } else if (command == "click") {
            Player.Down(number(0), number(1), button(2));
            Player.Up(number(0), number(1), button(2));
        } else if (command == "drag") {
            // The fifth word is the number of moves, 8 if left out.
            const int steps = words.size() > 4 ? number(4) : 8;
            const int x1 = number(0), y1 = number(1), x2 = number(2), y2 = number(3);
            Player.Down(x1, y1, "left");
            // The headless runner's steps: integer division toward zero.
            auto along = [&](int From, int To, int I) { return From + (To - From) * I / steps; };
            // Counting from 1 to steps makes the last move land exactly on the end point. For
            // "drag 33 20 60 10 6" the first move is to (33 + 27 / 6, 20 - 10 / 6) = (37, 19) and
            // the sixth to (60, 10). With 0 steps the loop is skipped, so nothing is divided by
            // zero.
            for (int i = 1; i <= steps; ++i) Player.Move(along(x1, x2, i), along(y1, y2, i));
            Player.Up(x2, y2, "left");
        } else if (command == "wheel") {
            Player.Wheel(number(0), number(1), number(2), words.size() > 3 && words[3] == "shift");
        } else if (command == "key") {
            Player.Key(words.at(0));
        } else if (command == "get") {
            Out << words.at(0) << " = " << streaming::FormatValue(streaming::GetProperty(Form, words.at(0))) << "\n";
        } else if (!command.empty()) {
            ADD_FAILURE() << "PlayScript cannot play: " << line;
        }
        // Settling after each line lets the host handle the input before a following "get" reads
        // the value.
        Player.Settle();
    }
}

// ---- the checks every host passes ----------------------------------------------------------

TForm* NewButtonForm(TButton*& Button) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 120, 50);
    Button = new TButton(form);
    Button->SetParent(form);
    Button->SetBounds(10, 10, 80, 24);
    return form;
}

// Appends the buttons to Order in the order they are created, without clearing what it already
// holds.
TForm* NewThreeButtonForm(std::vector<TWinControl*>& Order) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 40);
    for (TButton* button : ButtonsInARow(form, 3))
        Order.push_back(button);
    return form;
}

TfmMain* NewDemoForm() {
    RegisterGlowpanelClasses();
    Application->CreateForm(fmMain);
    return fmMain;
}

void ExpectEveryDocsPanelHeadless(const std::function<std::unique_ptr<TBitmap>(const std::string& Dfm)>& Show) {
    const std::vector<std::string> panels = DocsPanels();
    // With no panels found the loop below would compare nothing and the test would pass.
    ASSERT_FALSE(panels.empty());
    for (const std::string& dfm : panels) {
        SCOPED_TRACE(dfm);
        EXPECT_TRUE(SamePixels(*Show(dfm), *HeadlessPanelShot(dfm)));
    }
}

void ExpectEveryDemoPageHeadless(TfmMain* Form, const TGrab& Grab) {
    const std::string shots = TempPath("demo-shots");
    std::filesystem::remove_all(shots);
    const TProgramRun run = RunBinary(QX_DEMO, {"--shots", shots});
    // An ASSERT leaves this function only; the calling test goes on, and can still free Form.
    ASSERT_EQ(run.Status, 0) << run.Errors;
    TPageControl* pages = Form->PageControl1;
    // Fixes the number of pages, so adding one to the demo or taking one away means changing this
    // line.
    ASSERT_EQ(pages->PageCount(), 6);
    for (int p = 0; p < pages->PageCount(); ++p) {
        TTabSheet* sheet = pages->Pages(p);
        SCOPED_TRACE(sheet->Name());
        pages->SetActivePage(sheet);
        EXPECT_TRUE(SamePixels(*Grab(), *ReadPng(shots + "/" + sheet->Name() + ".png")));
    }
}

void ExpectGesturesHeadless(const std::function<std::string(const TGestures& Gestures, const std::string& Script,
                                                            bool Neighbours)>& Play,
                            bool OneNotchAtATime) {
    for (const TGestures& gestures : kGestures) {
        SCOPED_TRACE(gestures.Name);
        const std::string script = OneNotchAtATime ? SingleNotches(gestures.Script) : gestures.Script;
        // The headless run gets the same split script as the host, since several single notches
        // may raise more events than one large turn.
        const std::string expected = HeadlessRun(gestures, script);
        // Expected output without an event line would let a host that ignores its input pass.
        ASSERT_NE(expected.find("event "), std::string::npos) << "the gestures change nothing:\n" << expected;
        for (const bool neighbours : {false, true}) {
            SCOPED_TRACE(neighbours ? "beside other widgets" : "alone");
            EXPECT_EQ(Play(gestures, script, neighbours), expected);
        }
    }
}

namespace {

// The steady clock never steps back, so differences between two readings hold even if the system
// time is set.
std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void ExpectATimerOf50MsOnTime(TComponent* Owner, const TRunLoop& RunLoop) {
    auto* timer = new TTimer(Owner);
    timer->SetInterval(50);
    std::vector<std::int64_t> ticks;
    const std::int64_t start = SteadyMs();
    timer->OnTimer = [&](TObject*) { ticks.push_back(SteadyMs() - start); };
    // Switching off and on starts the interval afresh, close to the moment stored in start.
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    // Twenty intervals of 50 ms end at 1000 ms and the next would end at 1050, so 1020 ms allows
    // at most 20 ticks. The lower bound of 15 leaves room for a loop that runs late.
    RunLoop(1020);
    EXPECT_GE(ticks.size(), 15u);
    EXPECT_LE(ticks.size(), 20u);
    // Both clocks count whole milliseconds: they may read 1 apart.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i], 50 * static_cast<std::int64_t>(i + 1) - 1) << i;
    // The handler refers to ticks and start, so the timer must be gone before this function
    // returns.
    delete timer;
}

void ExpectQueuedCallsRun(TForm* Form, TButton* Button, const TRunLoop& RunLoop, const TGrab& Grab) {
    std::vector<int> seen;
    const std::int64_t start = SteadyMs();
    std::int64_t last = -1;
    std::thread producer([&] {
        for (int i = 1; i <= 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // i is captured by value because the producer's loop has moved on by the time the call
            // runs.
            TThread::Queue(nullptr, [&, i] {
                seen.push_back(i);
                last = SteadyMs() - start;
                Button->SetCaption("Call " + std::to_string(i));
            }, Form);
        }
    });
    RunLoop(200);
    // A std::thread that is still joinable ends the program when destroyed, so the join comes
    // before anything can leave the function.
    producer.join();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    // The fifth call is queued after about 50 ms while the loop runs for 200. A bound of 150 shows
    // that calls run as they arrive and not just when the loop ends.
    EXPECT_LT(last, 150);
    EXPECT_EQ(Button->Caption(), "Call 5");
    // The host must have repainted after the last caption change, as its picture is compared with
    // a fresh painting of the form.
    EXPECT_TRUE(SamePixels(*Grab(), *PaintToBitmap(Form)));
}

// Click has to press Button in the host's way, call WhileUp while the message box is open, then
// close the box and return. Ticks are counted over WhileUp and again after the box has gone.
void ExpectTheBoxHoldsTimers(TForm* Form, TButton* Button, const String& Message,
                             const std::function<void(const std::function<void()>& WhileUp)>& Click,
                             const TRunLoop& RunLoop) {
    auto* timer = new TTimer(Form);
    timer->SetInterval(20);
    int ticks = 0;
    // Stays -1 if Click never calls WhileUp, so the comparison with 0 below fails instead of
    // passing unnoticed.
    int ticksWhileUp = -1;
    timer->OnTimer = [&](TObject*) { ++ticks; };
    bool returned = false;
    Button->OnClick = [&](TObject*) {
        ShowMessage(Message);
        returned = true;
    };
    Click([&] {
        const int before = ticks;
        // Time enough for seven ticks of 20 ms if the box did not hold the timer.
        RunLoop(150);
        ticksWhileUp = ticks - before;
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(ticksWhileUp, 0);
    const int after = ticks;
    // Six intervals fit in here, but one tick is enough to show that the timer runs again.
    RunLoop(120);
    EXPECT_GT(ticks, after);
    delete timer;
}

void ExpectSpaceAndReturnClick(TWinControl* Button, const std::function<void(const std::string& Key)>& Press) {
    int clicks = 0;
    // The cast is unchecked: Button must really be a TButton, as those from NewThreeButtonForm
    // are.
    static_cast<TButton*>(Button)->OnClick = [&](TObject*) { ++clicks; };
    Press("space");
    Press("return");
    EXPECT_EQ(clicks, 2);
}

// Probe must have its top left corner at (10, 10), because a move to (25, 35) is expected to reach
// it as (15, 25).
void ExpectDoubleClickAndBareMove(TCustomControl* Probe, const std::function<void()>& DoubleClick,
                                  const std::function<void(int X, int Y)>& MoveTo) {
    std::vector<TShiftState> presses;
    Probe->OnMouseDown = [&](TObject*, TMouseButton, TShiftState Shift, int, int) { presses.push_back(Shift); };
    DoubleClick();
    // Stops here on any other count, as the next lines index both presses.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_FALSE(presses[0].Contains(TShiftStateItem::ssDouble));
    EXPECT_TRUE(presses[1].Contains(TShiftStateItem::ssDouble));

    // Without a button held the pointer's moves reach the control under it.
    std::vector<TPoint> moves;
    Probe->OnMouseMove = [&](TObject*, TShiftState Shift, int X, int Y) {
        EXPECT_TRUE(Shift.Empty());
        moves.push_back({X, Y});
    };
    MoveTo(25, 35);
    const std::vector<TPoint> expected{{15, 25}};
    EXPECT_EQ(moves, expected);
    // The handlers refer to vectors of this function, so they are taken off before it returns.
    Probe->OnMouseDown = nullptr;
    Probe->OnMouseMove = nullptr;
}

// MakeAndFree makes a panel for the form and frees the panel again, but must leave the form alone:
// it is deleted at the end here.
void ExpectAGivenFormOutlivesItsPanel(const std::function<void(TForm* Form)>& MakeAndFree) {
    bool gone = false;
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 40, 30);
    new TLifeMark(form, gone);
    MakeAndFree(form);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(form->Hosted());
    delete form;
}

TForm* NewRedForm() {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 60, 40);
    form->SetColor(clRed);
    return form;
}

// The message box opens inside the press, so the test can see whether the matching release still
// arrives. The probe covers the whole form, and Releases must outlive it.
TCustomControl* BoxOnPressProbe(int& Releases) {
    auto* probe = ProbeOnNewForm(60, 40, Bounds(0, 0, 60, 40), TControlStyleItem::csCaptureMouse);
    probe->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { ShowMessage("pressed"); };
    probe->OnMouseUp = [&Releases](TObject*, TMouseButton Button, TShiftState, int, int) {
        EXPECT_EQ(Button, TMouseButton::mbLeft);
        ++Releases;
    };
    return probe;
}

void ExpectSharpBlocks(int N, const std::function<std::unique_ptr<TBitmap>(const std::string& Dfm)>& Show) {
    for (const char* name : {"knob", "gauge"}) {
        SCOPED_TRACE(name);
        const std::string dfm = std::string(QX_SOURCE_DIR "/docs/panels/") + name + ".dfm";
        const std::unique_ptr<TBitmap> headless = HeadlessPanelShot(dfm);
        const std::unique_ptr<TBitmap> grabbed = Show(dfm);
        // The grabbed picture may be larger than the blocks, and what lies beyond them is not
        // compared. The two asserts also keep the loops below inside its rows and columns.
        ASSERT_GE(grabbed->Width(), headless->Width() * N);
        ASSERT_GE(grabbed->Height(), headless->Height() * N);
        // The device pixels of the form, each the form pixel it belongs to.
        TBitmap blocks;
        blocks.SetSize(headless->Width() * N, headless->Height() * N);
        TBitmap expected;
        expected.SetSize(blocks.Width(), blocks.Height());
        for (int y = 0; y < blocks.Height(); ++y)
            for (int x = 0; x < blocks.Width(); ++x) {
                blocks.ScanLine(y)[x] = grabbed->ScanLine(y)[x];
                // Integer division maps a device pixel to its form pixel: with N = 2, columns 6
                // and 7 both take column 3 of the headless picture.
                expected.ScanLine(y)[x] = headless->ScanLine(y / N)[x / N];
            }
        EXPECT_TRUE(SamePixels(blocks, expected));
    }
}

void ExpectSwitchInputHeadless(const std::function<std::string(const std::string& Dfm, const std::string& Script)>& Play) {
    const std::string dfm = QX_SOURCE_DIR "/docs/panels/switch.dfm";
    // The drag leaves the panel: its three steps go to y = 7, -26 and -60, so positions above the
    // top edge are mapped as well.
    const std::string script = "click 24 20\nget SlideOff.SwitchOn\nclick 48 20\nget SlideOn.SwitchOn\n"
                               "drag 24 40 24 -60 3\nget SlideOff.SwitchOn\n";
    const TProgramRun run = RunBinary(QX_FORMVIEW, {dfm, "--headless", "--script", WriteTempFile("switch.script", script)});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(Play(dfm, script), run.Output);
}
