#include "hosts/imgui/ImGuiHost.hpp"

#include <algorithm>
#include <chrono>
#include <climits>

#include "platform/Hosting.hpp"
#include "platform/SysUtils.hpp"

namespace qxImGui {

namespace {

std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The popup's title is the program's name, as the platform's own box has it.
const std::string kMessageTitle = ProgramName() + "###qxImGuiMessage";

}  // namespace

TImGuiHost::TImGuiHost(TTextureSink& Sink) : FSink(Sink), FStart(SteadyMs()) {}

TImGuiHost::~TImGuiHost() {
    for (const auto& shown : FShown) Forget(*shown);
    // Nothing is lost: what no one saw goes where the program's errors go.
    for (const String& message : FMessages) PrintMessage(message);
}

TImGuiHost& TImGuiHost::Installed() {
    auto* host = dynamic_cast<TImGuiHost*>(Application->Backend());
    if (!host) throw EInvalidOperation("qxImGui::Init was not called");
    return *host;
}

std::int64_t TImGuiHost::Now() {
    return SteadyMs() - FStart;
}

// ---- forms ---------------------------------------------------------------------------------

TShown* TImGuiHost::Find(const TCustomForm* Form) {
    for (const auto& shown : FShown)
        if (shown->Form == Form) return shown.get();
    return nullptr;
}

TShown& TImGuiHost::Show(TCustomForm* Form) {
    TShown* shown = Find(Form);
    if (!shown) shown = &Add(Form);
    // A second panel of the form in one frame would share its input state.
    const int frame = ImGui::GetFrameCount();
    if (shown->Frame == frame) throw ShownInAnotherPanel(Form);
    shown->Frame = frame;
    return *shown;
}

TShown& TImGuiHost::Add(TCustomForm* Form) {
    FShown.push_back(std::make_unique<TShown>());
    TShown& shown = *FShown.back();
    shown.Form = Form;
    Form->SetHosted(true);
    ShowInPanel(Form);
    Application->PaintPending();
    return shown;
}

void TImGuiHost::Forget(TShown& Shown) {
    if (Shown.Texture) FSink.Destroy(Shown.Texture);
    Shown.Texture = nullptr;
    if (Shown.Form) Shown.Form->SetHosted(false);
    Shown.Form = nullptr;
}

void TImGuiHost::UploadChanged(TShown& Shown) {
    const TBitmap* buffer = Shown.Form->BackBuffer();
    if (!Shown.Texture || buffer->Width() != Shown.Width || buffer->Height() != Shown.Height) {
        if (Shown.Texture) FSink.Destroy(Shown.Texture);
        Shown.Texture = nullptr;
        Shown.Width = buffer->Width();
        Shown.Height = buffer->Height();
        if (Shown.Width <= 0 || Shown.Height <= 0) return;
        Shown.Texture = FSink.Create(Shown.Width, Shown.Height);
        Shown.Changed = Rect(0, 0, Shown.Width, Shown.Height);
    }
    const TRect area = IntersectRect(Shown.Changed, Rect(0, 0, Shown.Width, Shown.Height));
    Shown.Changed = {};
    if (!area.IsEmpty()) FSink.Update(Shown.Texture, *buffer, area);
}

void TImGuiHost::FormShown(TCustomForm* Form) {
    if (TShown* shown = Find(Form)) shown->Changed = Rect(0, 0, Form->ClientWidth(), Form->ClientHeight());
}

// A hidden form takes no input: the buttons it held are let go.
void TImGuiHost::FormHidden(TCustomForm* Form) {
    if (TShown* shown = Find(Form)) shown->Buttons = {};
}

// The entry and its texture stay until the next frame: the frame being
// built may still draw the texture, and a panel handling input when a
// handler frees its form still holds the entry.
void TImGuiHost::FormDestroyed(TCustomForm* Form) {
    if (TShown* shown = Find(Form)) shown->Form = nullptr;
}

void TImGuiHost::Present(TCustomForm* Form, const TRect& Area) {
    if (TShown* shown = Find(Form)) shown->Changed = UnionRect(shown->Changed, Area);
}

// ---- the loop ------------------------------------------------------------------------------

void TImGuiHost::NewFrame() {
    std::erase_if(FShown, [this](const auto& shown) {
        if (shown->Form) return false;
        Forget(*shown);
        return true;
    });
    FWoken = false;
    FClosedThisFrame = false;
    // No handler runs under a message: the calls and timers wait for it to close.
    if (!Modal()) Application->RunQueuedCalls();
    Application->PaintPending();
    if (!Modal()) Application->RunDueTimers();
    ShowMessagePopup();
}

int TImGuiHost::NextTimeout() const {
    if (FWoken) return 0;
    const std::int64_t timeout = Modal() ? -1 : Application->NextTimeout();
    return static_cast<int>(std::min<std::int64_t>(timeout, INT_MAX));
}

void TImGuiHost::SetWakeHandler(std::function<void()> Wake) {
    const std::lock_guard lock(FWakeLock);
    FWakeHandler = std::move(Wake);
}

void TImGuiHost::Wake() {
    if (FWoken.exchange(true)) return;
    const std::lock_guard lock(FWakeLock);
    if (FWakeHandler) FWakeHandler();
}

// TApplication::Terminate: the program's loop ends when it sees
// Application->Terminated(); a waiting one is woken to see it, also when
// this frame woke it already.
void TImGuiHost::Quit() {
    FWoken = false;
    Wake();
}

// ---- the message popup ---------------------------------------------------------------------

void TImGuiHost::ShowMessage(const String& Text) {
    FMessages.push_back(Text);
    Wake();
}

// One message at a time, oldest first, until its OK is pressed.
void TImGuiHost::ShowMessagePopup() {
    if (FMessages.empty()) return;
    if (!ImGui::IsPopupOpen(kMessageTitle.c_str())) ImGui::OpenPopup(kMessageTitle.c_str());
    if (!ImGui::BeginPopupModal(kMessageTitle.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::TextUnformatted(Latin1ToUtf8(FMessages.front()).c_str());
    if (ImGui::Button("OK") || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) {
        ImGui::CloseCurrentPopup();
        FMessages.pop_front();
        FClosedThisFrame = true;
        // What other threads queued meanwhile runs at the next frame.
        Wake();
    }
    ImGui::EndPopup();
}

}  // namespace qxImGui
