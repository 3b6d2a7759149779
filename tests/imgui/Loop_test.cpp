// The program's frame loop as the platform's: timers from NewFrame, calls
// queued by other threads, an idle program waiting, the message popup and
// failures.

#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <chrono>
#include <thread>

#include "ImGuiRig.hpp"
#include "TestSupport.hpp"
#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/StdCtrls.hpp"

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

std::int64_t MsSince(steady_clock::time_point Start) {
    return std::chrono::duration_cast<milliseconds>(steady_clock::now() - Start).count();
}

// A form built in code with one button, in a panel of the rig's window.
class ImGuiLoop : public ::testing::Test {
protected:
    ImGuiLoop() : Form(new TForm(nullptr)), Rig(200, 100) {
        Form->SetBounds(0, 0, 120, 50);
        Button = new TButton(Form.get());
        Button->SetParent(Form.get());
        Button->SetBounds(10, 10, 80, 24);
        Rig.Frame(Form.get());
    }
    void ClickButton() {
        Rig.PointAt(40, 20);
        for (const bool down : {true, false}) {
            Rig.SetButton(ImGuiMouseButton_Left, down);
            Rig.Frame(Form.get());
        }
    }
    // The message popup up now: its window, none when there is none.
    static ImGuiWindow* Popup() {
        ImGuiWindow* window = ImGui::FindWindowByName((std::string(program_invocation_short_name) + "###qxImGuiMessage").c_str());
        return window && window->Active ? window : nullptr;
    }

    std::unique_ptr<TForm> Form;
    TButton* Button;
    TImGuiRig Rig;
};

}  // namespace

TEST_F(ImGuiLoop, ATimerOf50MsFiresAbout20TimesASecondAndNeverEarlyAndAnIdleLoopWaits) {
    auto* timer = new TTimer(Form.get());
    timer->SetInterval(50);
    std::vector<std::int64_t> ticks;
    const steady_clock::time_point start = steady_clock::now();
    timer->OnTimer = [&](TObject*) { ticks.push_back(MsSince(start)); };
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    const int frames = RunLoop(Rig, Form.get(), 1020);
    EXPECT_GE(ticks.size(), 15u);
    EXPECT_LE(ticks.size(), 20u);
    // The clocks count whole milliseconds: they may read 1 apart.
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_GE(ticks[i], 50 * static_cast<std::int64_t>(i + 1) - 1) << i;
    // A frame a tick, and a few for what the ticks changed: no polling.
    EXPECT_LE(frames, 2 * static_cast<int>(ticks.size()) + 3);
    timer->SetEnabled(false);
    Rig.Frame(Form.get());
    EXPECT_EQ(qxImGui::NextTimeout(), -1);
    EXPECT_LE(RunLoop(Rig, Form.get(), 200), 1);
}

// Calls queued by other threads wake the loop and run from NewFrame, in
// order, soon after they are queued, and what they change shows in the panel.
TEST_F(ImGuiLoop, CallsQueuedByOtherThreadsRunFromNewFrame) {
    std::vector<int> seen;
    const steady_clock::time_point start = steady_clock::now();
    std::int64_t last = -1;
    std::thread producer([&] {
        for (int i = 1; i <= 5; ++i) {
            std::this_thread::sleep_for(milliseconds(10));
            TThread::Queue(nullptr, [&, i] {
                seen.push_back(i);
                last = MsSince(start);
                Button->SetCaption("Call " + std::to_string(i));
            }, Form.get());
        }
    });
    RunLoop(Rig, Form.get(), 200);
    producer.join();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_LT(last, 150);
    EXPECT_EQ(Button->Caption(), "Call 5");
    EXPECT_TRUE(SamePixels(*Rig.ReadPanel(Form.get()), *PaintToBitmap(Form.get())));
}

// ShowMessage returns at once; the popup shows the text (Latin-1 made
// UTF-8) until its OK, no timer fires and no panel takes input meanwhile,
// and then the loop goes on.
TEST_F(ImGuiLoop, ShowMessageOpensAModalPopupTheProgramGoesOnAndNoTimerFiresMeanwhile) {
    auto* timer = new TTimer(Form.get());
    timer->SetInterval(20);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) { ++ticks; };
    int clicks = 0;
    bool returned = false;
    const String text = "Calibrated at 20 \xB0" "C";
    Button->OnClick = [&](TObject*) {
        ++clicks;
        ShowMessage(text);
        returned = true;
    };
    ClickButton();
    EXPECT_TRUE(returned);
    // An auto-sized window has its size from the frame after its first.
    Rig.Frame(Form.get());
    Rig.Frame(Form.get());
    ImGuiWindow* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ContentSize.x, ImGui::CalcTextSize("Calibrated at 20 \u00B0C").x);
    const int before = ticks;
    RunLoop(Rig, Form.get(), 150);
    ClickButton();
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(clicks, 1) << "a panel took input under the popup";
    // Return presses OK, and reaches no focused control of the panel.
    Rig.Key(Form.get(), "return");
    EXPECT_EQ(Popup(), nullptr);
    RunLoop(Rig, Form.get(), 120);
    EXPECT_GT(ticks, before);
    ClickButton();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ImGuiLoop, AFailureInAHandlerIsShownInThePopupAndNeverReachesTheProgram) {
    Button->OnClick = [](TObject*) { throw EInvalidOperation("the pump is not primed"); };
    ClickButton();
    Rig.Frame(Form.get());
    Rig.Frame(Form.get());
    ImGuiWindow* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ContentSize.x, ImGui::CalcTextSize("the pump is not primed").x);
}

// A hidden form keeps its place in the window, empty, and shows again.
TEST_F(ImGuiLoop, AFormHiddenKeepsItsPlaceEmptyAndShowsAgain) {
    Form->Close();
    Rig.Frame(Form.get());
    EXPECT_FALSE(SamePixels(*Rig.ReadPanel(Form.get()), *PaintToBitmap(Form.get())));
    Form->Show();
    Rig.Frame(Form.get());
    EXPECT_TRUE(SamePixels(*Rig.ReadPanel(Form.get()), *PaintToBitmap(Form.get())));
}

// A form freed after its panel was drawn still shows in that frame: its
// texture goes at the next frame, once the frame was rendered.
TEST(ImGuiOwnership, AFormFreedInTheFrameOfItsPanelShowsInThatFrameAndIsGoneAfter) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 120, 50);
    auto* button = new TButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(10, 10, 80, 24);
    const std::unique_ptr<TBitmap> picture = PaintToBitmap(form.get());
    TImGuiRig rig(200, 100);
    rig.Frame(form.get());
    const TRect area = Bounds(static_cast<int>(rig.Origin().x), static_cast<int>(rig.Origin().y), 120, 50);
    rig.Frame([&] {
        qxImGui::Panel("panel", form.get());
        form.reset();
        return false;
    });
    EXPECT_TRUE(SamePixels(*rig.Read(area), *picture));
    rig.Frame([] { return false; });
    EXPECT_FALSE(SamePixels(*rig.Read(area), *picture));
}

// Terminate ends no loop of its own: the program's loop sees Terminated(),
// woken to see it.
TEST_F(ImGuiLoop, TerminateWakesTheProgramsLoopToSeeIt) {
    int wakes = 0;
    qxImGui::SetWakeHandler([&] { ++wakes; });
    Rig.Frame(Form.get());
    Application->Terminate();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(qxImGui::NextTimeout(), 0);
    qxImGui::SetWakeHandler(nullptr);
    Application->Initialize();
}

// A form shows in one panel, as in every host: a second panel of it in the
// same frame is refused; the next frame may draw it elsewhere.
TEST_F(ImGuiLoop, AFormShowsInOnePanelAFrame) {
    Rig.Frame([&] {
        qxImGui::Panel("first", Form.get());
        EXPECT_THROW(qxImGui::Panel("second", Form.get()), EInvalidOperation);
        return false;
    });
    EXPECT_NO_THROW(Rig.Frame([&] { return qxImGui::Panel("second", Form.get()); }));
}
