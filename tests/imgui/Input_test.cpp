// Gestures fed through ImGui's IO give what the same gestures give in a
// headless script: the same values and the same OnChange sequences.

#include <gtest/gtest.h>

#include <sstream>

#include "HostedPanels.hpp"
#include "ImGuiRig.hpp"
#include "TestSupport.hpp"
#include "platform/StdCtrls.hpp"

TEST(ImGuiGestures, GiveTheHeadlessValuesAndEvents) {
    for (const TGestures& gestures : kGestures) {
        SCOPED_TRACE(gestures.Name);
        const std::string expected = HeadlessRun(gestures);
        ASSERT_NE(expected.find("event "), std::string::npos) << "the gestures change nothing:\n" << expected;
        std::ostringstream out;
        const std::unique_ptr<TForm> form = WatchedForm(gestures.DfmPath(), out);
        TImGuiRig rig(form->ClientWidth() + 40, form->ClientHeight() + 40);
        rig.Frame(form.get());
        rig.Play(form.get(), gestures.Script, out);
        EXPECT_EQ(out.str(), expected);
    }
}

// Panel says when input changed a value: in the frame of the change only.
TEST(ImGuiInput, PanelIsTrueInTheFrameInputChangesAValue) {
    std::ostringstream events;
    const std::unique_ptr<TForm> form = WatchedForm(QX_SOURCE_DIR "/docs/panels/switch.dfm", events);
    TImGuiRig rig(form->ClientWidth() + 40, form->ClientHeight() + 40);
    EXPECT_FALSE(rig.Frame(form.get()));
    rig.PointAt(24, 40);
    EXPECT_FALSE(rig.Frame(form.get())) << "a move changes nothing";
    rig.SetButton(ImGuiMouseButton_Left, true);
    const bool pressed = rig.Frame(form.get());
    rig.SetButton(ImGuiMouseButton_Left, false);
    const bool released = rig.Frame(form.get());
    EXPECT_NE(events.str(), "");
    EXPECT_TRUE(pressed || released);
    EXPECT_FALSE(pressed && released);
    EXPECT_FALSE(rig.Frame(form.get()));
}

// A press keeps the mouse for the form until its release, also outside the
// panel; a press outside is not the form's, nor its release; a second
// press of the same click time is a double click.
TEST(ImGuiInput, APressCapturesTheMouseUntilReleasedAndDoubleClicksArriveAsThePlatforms) {
    auto* probe = ProbeOnNewForm(80, 60, Bounds(10, 10, 40, 40), TControlStyleItem::csDoubleClicks);
    auto* form = static_cast<TForm*>(probe->Owner());
    std::vector<std::string> seen;
    probe->OnMouseDown = [&](TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
        seen.push_back((Shift.Contains(TShiftStateItem::ssDouble) ? "double " : "down ") + std::to_string(X) + "," +
                       std::to_string(Y));
    };
    probe->OnMouseMove = [&](TObject*, TShiftState, int X, int Y) {
        seen.push_back("move " + std::to_string(X) + "," + std::to_string(Y));
    };
    probe->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int X, int Y) {
        seen.push_back("up " + std::to_string(X) + "," + std::to_string(Y));
    };
    {
        TImGuiRig rig(200, 200);
        rig.Frame(form);
        rig.PointAt(20, 20);
        rig.Frame(form);
        rig.SetButton(ImGuiMouseButton_Left, true);
        rig.Frame(form);
        rig.PointAt(150, 120);  // beyond the panel, the button held
        rig.Frame(form);
        rig.SetButton(ImGuiMouseButton_Left, false);
        rig.Frame(form);
        rig.SetButton(ImGuiMouseButton_Right, true);  // outside: not the form's
        rig.Frame(form);
        rig.PointAt(20, 20);
        rig.Frame(form);
        rig.SetButton(ImGuiMouseButton_Right, false);
        rig.Frame(form);
        // Two presses a frame of 10 ms apart.
        ImGui::GetIO().DeltaTime = 0.01f;
        for (const bool down : {true, false, true, false}) {
            rig.SetButton(ImGuiMouseButton_Left, down);
            rig.Frame(form);
        }
    }
    const std::vector<std::string> expected{"move 10,10", "down 10,10",  "move 140,110", "up 140,110", "move 10,10",
                                            "down 10,10", "up 10,10",    "double 10,10", "up 10,10"};
    EXPECT_EQ(seen, expected);
    delete form;
}

// A click gives the panel the focus; Tab walks the form's controls and,
// past the end, leaves the form until the next click; Space reaches the
// focused button.
TEST(ImGuiFocus, AClickFocusesTheFormTabWalksItAndLeavesItAtItsEnd) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 40);
    const std::vector<TButton*> order = ButtonsInARow(form, 3);
    int clicks = 0;
    order[2]->OnClick = [&](TObject*) { ++clicks; };
    {
        TImGuiRig rig(260, 100);
        rig.Frame(form);
        auto key = [&](const std::string& Name) { rig.Key(form, Name); };
        key("space");
        EXPECT_EQ(clicks, 0) << "keys before the panel has the focus";
        rig.PointAt(80, 20);
        rig.SetButton(ImGuiMouseButton_Left, true);
        rig.Frame(form);
        rig.SetButton(ImGuiMouseButton_Left, false);
        rig.Frame(form);
        EXPECT_EQ(form->ActiveControl(), order[1]);
        key("tab");
        EXPECT_EQ(form->ActiveControl(), order[2]);
        key("space");
        EXPECT_EQ(clicks, 1);
        key("tab");
        key("space");
        EXPECT_EQ(clicks, 1) << "Tab past the end left the form";
        // Clicked again it has the focus; an ImGui button clicked takes it.
        auto frame = [&] {
            return rig.Frame([&] {
                qxImGui::Panel("panel", form);
                ImGui::Button("beside", ImVec2(60, 30));
                return false;
            });
        };
        auto click = [&](int X, int Y) {
            rig.PointAt(X, Y);
            rig.SetButton(ImGuiMouseButton_Left, true);
            frame();
            rig.SetButton(ImGuiMouseButton_Left, false);
            frame();
        };
        auto space = [&] {
            ImGui::GetIO().KeysDown[ImGuiKey_Space] = true;
            frame();
            ImGui::GetIO().KeysDown[ImGuiKey_Space] = false;
            frame();
        };
        click(160, 20);
        EXPECT_EQ(clicks, 2);
        space();
        EXPECT_EQ(clicks, 3);
        click(30, 70);  // on the ImGui button below the panel
        space();
        EXPECT_EQ(clicks, 3) << "a key reached the form after the focus went to another item";
    }
    delete form;
}

// The wheel over a panel turns the control under the pointer and does not
// scroll the ImGui window around it.
TEST(ImGuiInput, TheWheelOverAPanelIsTheFormsNotTheWindowsScroll) {
    auto* probe = ProbeOnNewForm(80, 60, Bounds(0, 0, 80, 60), TControlStyleItem::csCaptureMouse);
    auto* form = static_cast<TForm*>(probe->Owner());
    std::vector<int> deltas;
    probe->OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
        deltas.push_back(Delta);
        Handled = true;
    };
    {
        TImGuiRig rig(200, 100);
        float scroll = -1;
        auto frame = [&] {
            rig.Frame([&] {
                qxImGui::Panel("panel", form);
                ImGui::Dummy(ImVec2(10, 400));  // the window scrolls
                scroll = ImGui::GetScrollY();
                return false;
            });
        };
        frame();
        rig.PointAt(40, 30);
        frame();
        for (const float part : {0.5f, 0.5f, -1.0f}) {
            ImGui::GetIO().MouseWheel = part;
            frame();
        }
        frame();
        EXPECT_EQ(deltas, (std::vector<int>{WHEEL_DELTA, -WHEEL_DELTA}));
        EXPECT_EQ(scroll, 0);
    }
    delete form;
}
