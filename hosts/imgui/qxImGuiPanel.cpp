/*
 * Puts a platform form into an ImGui window as an invisible button with the form's image drawn
 * over it. Panel reserves the item, lets TPanelInput compare ImGui's state with what earlier
 * frames left in the form's TShown, sends the differences as platform events, and then uploads and
 * draws the texture. TShown lasts from frame to frame, while a TPanelInput serves one Deliver
 * call. Init has to install the host before Panel, NewFrame, NextTimeout or SetWakeHandler is
 * called, since they work through it.
 */
#include "hosts/imgui/qxImGuiPanel.hpp"

#include <imgui_internal.h>

#include <cmath>
#include <optional>

#include "hosts/imgui/ImGuiHost.hpp"
#include "platform/streaming/Registry.hpp"

namespace qxImGui {

namespace {

using K = TInputEvent::TKind;

// ImGui's mouse buttons 0, 1 and 2.
constexpr TMouseButton kButtons[] = {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle};

// The keys the controls handle, as ImGui names them.
struct TKeyName {
    ImGuiKey Key;
    int VirtualKey;
};
constexpr TKeyName kKeys[] = {
    {ImGuiKey_Enter, vk::Return},    {ImGuiKey_KeyPadEnter, vk::Return}, {ImGuiKey_Space, vk::Space},
    {ImGuiKey_PageUp, vk::Prior},    {ImGuiKey_PageDown, vk::Next},      {ImGuiKey_End, vk::End},
    {ImGuiKey_Home, vk::Home},       {ImGuiKey_LeftArrow, vk::Left},     {ImGuiKey_UpArrow, vk::Up},
    {ImGuiKey_RightArrow, vk::Right}, {ImGuiKey_DownArrow, vk::Down},    {ImGuiKey_Tab, vk::Tab},
};

TShiftState Modifiers() {
    const ImGuiIO& io = ImGui::GetIO();
    TShiftState shift;
    if (io.KeyShift) shift.Include(TShiftStateItem::ssShift);
    if (io.KeyCtrl) shift.Include(TShiftStateItem::ssCtrl);
    if (io.KeyAlt) shift.Include(TShiftStateItem::ssAlt);
    return shift;
}

// Walks the control and, for a TWinControl, its children, writing each readable property as
// Name=value. A control without class info adds nothing itself, yet its children are still
// visited.
void AddValues(TControl* Control, std::vector<String>& Values) {
    if (const streaming::TClassInfo* info = streaming::TClassRegistry::Instance().ClassOf(Control))
        for (const streaming::TPropInfo* prop : info->AllProperties())
            if (prop->Get) Values.push_back(prop->Name + "=" + streaming::FormatValue(prop->Get(Control)));
    if (auto* parent = dynamic_cast<TWinControl*>(Control))
        for (int i = 0; i < parent->ControlCount(); ++i) AddValues(parent->Controls(i), Values);
}

// Every published value of the form's controls, to see whether input changed one.
std::vector<String> PublishedValues(TCustomForm* Form) {
    std::vector<String> values;
    for (int i = 0; i < Form->ControlCount(); ++i) AddValues(Form->Controls(i), values);
    return values;
}

// One panel's input of this frame, turned into the platform's events.
class TPanelInput {
public:
    TPanelInput(TShown& Shown, ImVec2 Origin, bool Hovered) : FShown(Shown), FOrigin(Origin), FHovered(Hovered) {}

    // True when a published value changed.
    bool Deliver() {
        // Focus goes first, so a press that also brings the focus arrives after FocusIn.
        Focus();
        Move();
        Buttons();
        Wheel();
        Keys();
        // FBefore is empty when nothing was sent, which spares a quiet frame both walks over the
        // controls. The form is tested again because the input may have taken it away.
        return FBefore && FShown.Form && *FBefore != PublishedValues(FShown.Form);
    }

private:
    bool Captured() const { return !FShown.Buttons.Empty(); }

    TInputEvent At(K Kind) const {
        const ImVec2 pointer = ImGui::GetIO().MousePos;
        TInputEvent event = Event(Kind);
        // floor rather than a bare cast, which rounds towards zero: a pointer 0.5 left of the
        // panel becomes -1, outside the form, and not column 0.
        event.X = static_cast<int>(std::floor(pointer.x - FOrigin.x));
        event.Y = static_cast<int>(std::floor(pointer.y - FOrigin.y));
        event.Shift = FShown.Buttons + Modifiers();
        return event;
    }

    TInputEvent Event(K Kind) const {
        TInputEvent event;
        event.Kind = Kind;
        event.Form = FShown.Form;
        return event;
    }

    // Input reaches the form while it is there and shown.
    bool Send(const TInputEvent& Event) {
        // True means the input counts as handled, so a Tab for a form that is gone or hidden isn't
        // taken for leaving the tab order.
        if (!FShown.Form || !FShown.Form->Visible()) return true;
        if (!FBefore) FBefore = PublishedValues(FShown.Form);
        return Application->Input(Event);
    }

    void Focus() {
        if (ImGui::IsItemClicked(ImGuiMouseButton_Left) || ImGui::IsItemClicked(ImGuiMouseButton_Right) ||
            ImGui::IsItemClicked(ImGuiMouseButton_Middle))
            FShown.TabbedOut = false;
        // ImGui goes on reporting the item as focused after Tab has left the form; TabbedOut holds
        // the focus off until a click on the panel.
        const bool focused = ImGui::IsItemFocused() && ImGui::IsWindowFocused() && !FShown.TabbedOut;
        if (focused == FShown.Focused) return;
        FShown.Focused = focused;
        Send(Event(focused ? K::FocusIn : K::FocusOut));
    }

    void Move() {
        const ImVec2 pointer = ImGui::GetIO().MousePos;
        if (!ImGui::IsMousePosValid(&pointer) || (!FHovered && !Captured())) return;
        if (pointer.x == FShown.Pointer.x && pointer.y == FShown.Pointer.y) return;
        FShown.Pointer = pointer;
        Send(At(K::MouseMove));
    }

    // Presses on the panel, and any while it holds the mouse; releases of
    // what it was pressed with, also those made while a message was up.
    void Buttons() {
        const ImGuiIO& io = ImGui::GetIO();
        for (int b = 0; b < 3; ++b) {
            const TShiftStateItem held = HeldState(kButtons[b]);
            if (ImGui::IsMouseClicked(b) && (FHovered || Captured())) {
                // Included before the event is made, so the MouseDown's Shift already names the
                // button; on release it is taken out first, so the MouseUp's Shift no longer does.
                FShown.Buttons.Include(held);
                TInputEvent event = At(K::MouseDown);
                event.Button = kButtons[b];
                if (io.MouseDoubleClicked[b]) event.Shift.Include(TShiftStateItem::ssDouble);
                Send(event);
            }
        }
        for (int b = 0; b < 3; ++b) {
            const TShiftStateItem held = HeldState(kButtons[b]);
            // Reads the button's present state instead of a release event, so a release in a frame
            // that skipped input is still sent later.
            if (!FShown.Buttons.Contains(held) || io.MouseDown[b]) continue;
            FShown.Buttons.Exclude(held);
            TInputEvent event = At(K::MouseUp);
            event.Button = kButtons[b];
            Send(event);
        }
    }

    // Parts of a notch from a fine wheel add up to whole ones.
    void Wheel() {
        if (!FHovered && !Captured()) return;
        // Claims the wheel for this item, so the ImGui window around it doesn't scroll too.
        ImGui::SetItemUsingMouseWheel();
        FShown.WheelRest += ImGui::GetIO().MouseWheel;
        // Three frames of 0.4 add up to 1.2: one notch goes out and 0.2 stays. trunc treats turns
        // the other way alike, -1.2 giving -1 and leaving -0.2.
        const int notches = static_cast<int>(std::trunc(FShown.WheelRest));
        if (notches == 0) return;
        FShown.WheelRest -= static_cast<float>(notches);
        TInputEvent event = At(K::MouseWheel);
        event.WheelDelta = notches * WHEEL_DELTA;
        Send(event);
    }

    void Keys() {
        for (const TKeyName& key : kKeys) {
            if (!FShown.Focused) return;
            // ImGui's key repeat counts as a press, so a held arrow key goes on sending KeyDown.
            if (!ImGui::IsKeyPressed(ImGui::GetKeyIndex(key.Key))) continue;
            TInputEvent event = Event(K::KeyDown);
            event.Key = key.VirtualKey;
            event.Shift = Modifiers();
            // Tab past either end of the tab order leaves the form.
            if (!Send(event) && key.VirtualKey == vk::Tab) {
                FShown.TabbedOut = true;
                // Cleared by hand because FocusOut is sent here; Focus would otherwise send a
                // second one in the next frame.
                FShown.Focused = false;
                Send(Event(K::FocusOut));
            }
        }
    }

    TShown& FShown;
    ImVec2 FOrigin;
    bool FHovered;
    std::optional<std::vector<String>> FBefore;
};

}  // namespace

void Init(TTextureSink& Sink) {
    if (dynamic_cast<TImGuiHost*>(Application->Backend()))
        throw EInvalidOperation("qxImGui::Init was called already");
    Application->SetBackend(std::make_unique<TImGuiHost>(Sink));
}

void Shutdown() {
    if (dynamic_cast<TImGuiHost*>(Application->Backend())) Application->SetBackend(nullptr);
}

void NewFrame() {
    TImGuiHost::Installed().NewFrame();
}

int NextTimeout() {
    return TImGuiHost::Installed().NextTimeout();
}

void SetWakeHandler(std::function<void()> Wake) {
    TImGuiHost::Installed().SetWakeHandler(std::move(Wake));
}

bool Panel(const char* Id, TCustomForm* Form) {
    if (!Form) throw EInvalidOperation("qxImGui::Panel needs a form to show");
    TImGuiHost& host = TImGuiHost::Installed();
    TShown& shown = host.Show(Form);
    const ImVec2 size(static_cast<float>(Form->ClientWidth()), static_cast<float>(Form->ClientHeight()));
    // ImGui asserts that an invisible button has a size, so a form without one gets a dummy item
    // and no input.
    if (size.x <= 0 || size.y <= 0) {
        ImGui::Dummy(size);
        return false;
    }
    ImGui::InvisibleButton(Id, size,
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    const ImVec2 origin = ImGui::GetItemRectMin();
    bool changed = false;
    if (!host.Modal()) changed = TPanelInput(shown, origin, ImGui::IsItemHovered()).Deliver();
    // Input may have hidden or freed the form, so it is tested before the upload reads it.
    if (!shown.Form || !shown.Form->Visible()) return changed;
    host.UploadChanged(shown);
    if (shown.Texture)
        ImGui::GetWindowDrawList()->AddImage(shown.Texture, origin,
                                             ImVec2(origin.x + static_cast<float>(shown.Width),
                                                    origin.y + static_cast<float>(shown.Height)));
    return changed;
}

}  // namespace qxImGui
