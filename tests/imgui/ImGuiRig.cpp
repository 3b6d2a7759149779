/*
 * Runs an ImGui program without a display, drawing into a memory surface one explicit frame at a
 * time. Input is written straight into ImGuiIO and is seen by the next frame, so callers set the
 * pointer, button or key first and then call Frame. The Frame overload for a form stores the
 * panel's corner in FOrigin, which PointAt and ReadPanel use to turn form pixels into display
 * pixels; it has to run before them. Play sends script steps through the same calls, while RunLoop
 * draws frames as timeouts and wake-ups ask for them.
 */
#include "ImGuiRig.hpp"

#include <imgui_impl_sdlrenderer.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "HostedPanels.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"

namespace {

struct TKeyName {
    const char* Name;
    ImGuiKey Key;
};
constexpr TKeyName kKeys[] = {
    {"space", ImGuiKey_Space}, {"return", ImGuiKey_Enter},  {"left", ImGuiKey_LeftArrow},
    {"right", ImGuiKey_RightArrow}, {"up", ImGuiKey_UpArrow}, {"down", ImGuiKey_DownArrow},
    {"home", ImGuiKey_Home},   {"end", ImGuiKey_End},       {"pgup", ImGuiKey_PageUp},
    {"pgdn", ImGuiKey_PageDown}, {"tab", ImGuiKey_Tab},
};

// Any name other than "right" and "middle" counts as the left button.
int ButtonIndex(const std::string& Name) {
    if (Name == "right") return ImGuiMouseButton_Right;
    if (Name == "middle") return ImGuiMouseButton_Middle;
    return ImGuiMouseButton_Left;
}

}  // namespace

// Surface, renderer and sink are each built from the one before, so their declaration order in the
// class matters.
TImGuiRig::TImGuiRig(int Width, int Height)
    : FSurface(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGB888)),
      FRenderer(SDL_CreateSoftwareRenderer(FSurface)),
      FSink(std::make_unique<qxImGui::TSdlRendererSink>(FRenderer)) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves window settings, so one run cannot
    // influence the next.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(static_cast<float>(Width), static_cast<float>(Height));
    // Each frame a second apart: two clicks never make a double click.
    io.DeltaTime = 1.0f;
    // Keys by ImGui's own names, as a platform backend maps its codes.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    ImGui_ImplSDLRenderer_Init(FRenderer);
    qxImGui::Init(*FSink);
}

TImGuiRig::~TImGuiRig() {
    // Takes things down in the reverse order of the constructor. The surface goes after the
    // renderer that draws into it.
    qxImGui::Shutdown();
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext();
    SDL_DestroyRenderer(FRenderer);
    SDL_FreeSurface(FSurface);
}

bool TImGuiRig::Frame(const std::function<bool()>& Body) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    qxImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("rig", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    const bool changed = Body();
    ImGui::End();
    ImGui::Render();
    // Clears to black so that pixels the frame does not cover have a known colour.
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // A wheel amount belongs to one frame. Buttons and keys, by contrast, stay as set until the
    // caller changes them.
    ImGui::GetIO().MouseWheel = 0;
    return changed;
}

bool TImGuiRig::Frame(TCustomForm* Form) {
    return Frame([&] {
        const bool changed = qxImGui::Panel("panel", Form);
        // Asks for the last item submitted, so it has to follow Panel directly, with no other item
        // between.
        FOrigin = ImGui::GetItemRectMin();
        return changed;
    });
}

std::unique_ptr<TBitmap> TImGuiRig::Read(const TRect& Area) const {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(Area.Width(), Area.Height());
    const SDL_Rect rect{Area.Left, Area.Top, Area.Width(), Area.Height()};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Area.Width()) * Area.Height());
    // A failed read marks the test as failed but goes on, returning a bitmap made from the zeroed
    // buffer. The row length is four bytes per pixel.
    EXPECT_EQ(SDL_RenderReadPixels(FRenderer, &rect, SDL_PIXELFORMAT_RGB888, pixels.data(), Area.Width() * 4), 0)
        << SDL_GetError();
    // The format leaves the top byte of each pixel unused. It is masked off so that later
    // comparisons see colour alone.
    for (int y = 0; y < Area.Height(); ++y) {
        std::uint32_t* target = bitmap->ScanLine(y);
        for (int x = 0; x < Area.Width(); ++x)
            target[x] = pixels[static_cast<std::size_t>(y) * Area.Width() + x] & 0xFFFFFFu;
    }
    return bitmap;
}

std::unique_ptr<TBitmap> TImGuiRig::ReadPanel(const TCustomForm* Form) const {
    return Read(Bounds(static_cast<int>(FOrigin.x), static_cast<int>(FOrigin.y), Form->ClientWidth(),
                       Form->ClientHeight()));
}

void TImGuiRig::PointAt(int X, int Y) {
    // The half pixel aims at the pixel's centre: with the panel at (8, 8), form pixel (24, 40)
    // becomes (32.5, 48.5).
    ImGui::GetIO().MousePos = ImVec2(FOrigin.x + static_cast<float>(X) + 0.5f, FOrigin.y + static_cast<float>(Y) + 0.5f);
}

void TImGuiRig::SetButton(int Button, bool Down) {
    ImGui::GetIO().MouseDown[Button] = Down;
}

int TImGuiRig::KeyIndex(const std::string& Name) {
    for (const TKeyName& key : kKeys)
        if (Name == key.Name) return key.Key;
    // An unknown name fails the test, yet still returns a valid index, because Key uses the result
    // to index KeysDown.
    ADD_FAILURE() << "no ImGui key for " << Name;
    return ImGuiKey_Space;
}

void TImGuiRig::Key(TCustomForm* Form, const std::string& Name) {
    // Two frames, since ImGui notices a press or release by comparing one frame's state with the
    // last.
    for (const bool down : {true, false}) {
        ImGui::GetIO().KeysDown[KeyIndex(Name)] = down;
        Frame(Form);
    }
}

namespace {

// Each step is one frame; frames a second apart never make a double click.
class TImGuiPlayer : public TGesturePlayer {
public:
    TImGuiPlayer(TImGuiRig& Rig, TCustomForm* Form) : FRig(Rig), FForm(Form) {}
    void Down(int X, int Y, const std::string& Button) override { Press(X, Y, Button, true); }
    void Up(int X, int Y, const std::string& Button) override { Press(X, Y, Button, false); }
    void Move(int X, int Y) override {
        FRig.PointAt(X, Y);
        FRig.Frame(FForm);
    }
    void Wheel(int X, int Y, int Notches, bool Shift) override {
        ImGuiIO& io = ImGui::GetIO();
        FRig.PointAt(X, Y);
        io.MouseWheel = static_cast<float>(Notches);
        io.KeyShift = Shift;
        FRig.Frame(FForm);
        // Frame clears the wheel but not Shift, which would otherwise stay held for the following
        // steps.
        io.KeyShift = false;
    }
    void Key(const std::string& Name) override { FRig.Key(FForm, Name); }
    // Nothing is left to wait for: every step has already run its own frame.
    void Settle() override {}

private:
    void Press(int X, int Y, const std::string& Button, bool Down) {
        FRig.PointAt(X, Y);
        FRig.SetButton(ButtonIndex(Button), Down);
        FRig.Frame(FForm);
    }

    TImGuiRig& FRig;
    TCustomForm* FForm;
};

}  // namespace

void TImGuiRig::Play(TCustomForm* Form, const std::string& Script, std::ostream& Out) {
    TImGuiPlayer player(*this, Form);
    PlayScript(player, Form, Script, Out);
}

std::unique_ptr<TForm> WatchedForm(const std::string& Dfm, std::ostream& Out) {
    static std::once_flag registered;
    // The classes are registered once per process, however many forms the tests read.
    std::call_once(registered, RegisterGlowpanelClasses);
    // The handlers print to Out whenever events occur, so Out must outlive the form.
    return ReadHostedForm(Dfm, PrintingBinder(Out));
}

int RunLoop(TImGuiRig& Rig, TCustomForm* Form, int Ms) {
    std::mutex lock;
    std::condition_variable woken;
    bool wake = false;
    // The flag remembers a wake-up that arrives during a frame, before the wait begins; the wait
    // then returns at once instead of missing it.
    qxImGui::SetWakeHandler([&] {
        const std::lock_guard held(lock);
        wake = true;
        woken.notify_one();
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
    int frames = 0;
    while (std::chrono::steady_clock::now() < end) {
        Rig.Frame(Form);
        ++frames;
        const int timeout = qxImGui::NextTimeout();
        std::unique_lock held(lock);
        // A negative timeout means nothing is due, so only a wake-up or the end stops the wait.
        // Otherwise the earlier time wins: 30 ms due with 10 ms left waits 10.
        const auto until = timeout < 0 ? end : std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout));
        woken.wait_until(held, until, [&] { return wake; });
        wake = false;
    }
    // The handler refers to this function's locals, so it must be removed before they go.
    qxImGui::SetWakeHandler(nullptr);
    return frames;
}
