#pragma once
// The platform's host inside a Dear ImGui program: the backend Init
// installs. It keeps each shown form's texture and the area of it that
// changed, the messages waiting for the popup, and whether work arrived
// from outside the frame.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "hosts/imgui/qxImGuiPanel.hpp"

namespace qxImGui {

// A form shown in a panel: its texture and the input state of the panel.
struct TShown {
    TCustomForm* Form = nullptr;
    ImTextureID Texture = nullptr;
    int Width = 0;
    int Height = 0;
    // The back buffer's area not yet in the texture.
    TRect Changed;
    TShiftState Buttons;
    ImVec2 Pointer{-1, -1};
    float WheelRest = 0;
    bool Focused = false;
    // Tab went past an end of the form's tab order: the panel gave up the
    // focus until it is clicked again.
    bool TabbedOut = false;
    // ImGui's frame the panel was last drawn in.
    int Frame = -1;
};

class TImGuiHost : public TBackend {
public:
    explicit TImGuiHost(TTextureSink& Sink);
    ~TImGuiHost() override;
    // The installed host; raises EInvalidOperation before Init.
    static TImGuiHost& Installed();

    // The form's panel state, made (and the form shown) on first sight;
    // raises EInvalidOperation for a second panel of it in one frame.
    TShown& Show(TCustomForm* Form);
    // Brings the texture up to the back buffer: made anew for a new size,
    // else only the changed area copied.
    void UploadChanged(TShown& Shown);
    // A message is up: panels take no input, no timer or queued call runs;
    // nor in the frame its OK was pressed, whose key or click is the popup's.
    bool Modal() const { return !FMessages.empty() || FClosedThisFrame; }

    void NewFrame();
    int NextTimeout() const;
    void SetWakeHandler(std::function<void()> Wake);

    std::int64_t Now() override;
    void FormShown(TCustomForm* Form) override;
    void FormHidden(TCustomForm* Form) override;
    void FormDestroyed(TCustomForm* Form) override;
    void CaptionChanged(TCustomForm*) override {}
    void Present(TCustomForm* Form, const TRect& Area) override;
    void ShowMessage(const String& Text) override;
    void ClipboardChanged(const TBitmap&) override {}
    void Wake() override;
    void Quit() override;

private:
    TShown* Find(const TCustomForm* Form);
    TShown& Add(TCustomForm* Form);
    void Forget(TShown& Shown);
    void ShowMessagePopup();

    TTextureSink& FSink;
    std::vector<std::unique_ptr<TShown>> FShown;
    std::deque<String> FMessages;
    bool FClosedThisFrame = false;
    std::int64_t FStart;
    // Wake may come from any thread.
    std::atomic<bool> FWoken = false;
    std::mutex FWakeLock;
    std::function<void()> FWakeHandler;
};

}  // namespace qxImGui
