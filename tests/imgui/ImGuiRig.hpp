#pragma once
// What the ImGui tests share: an ImGui program of one window on SDL's
// software renderer (no display), frames driven by hand with the IO set as
// a platform backend sets it, the picture read back from the renderer, and
// script lines played as ImGui input.

#include <SDL.h>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "hosts/imgui/qxImGuiPanel.hpp"
#include "hosts/imgui/qxImGuiSdlRenderer.hpp"
#include "platform/Forms.hpp"

class TImGuiRig {
public:
    // A display of Width x Height pixels.
    TImGuiRig(int Width, int Height);
    ~TImGuiRig();
    TImGuiRig(const TImGuiRig&) = delete;
    TImGuiRig& operator=(const TImGuiRig&) = delete;

    // One frame: Body draws into a window filling the display; true when
    // a Panel call in it returned true.
    bool Frame(const std::function<bool()>& Body);
    // One frame with Form's panel alone in the window.
    bool Frame(TCustomForm* Form);
    // Where the last frame's panel was, display pixels.
    ImVec2 Origin() const { return FOrigin; }
    // The display's pixels in Area, as the back buffer holds them.
    std::unique_ptr<TBitmap> Read(const TRect& Area) const;
    // The panel's pixels after the last frame.
    std::unique_ptr<TBitmap> ReadPanel(const TCustomForm* Form) const;

    // The pointer at form pixel (X, Y) of the last frame's panel.
    void PointAt(int X, int Y);
    // Presses or releases ImGui's mouse button 0, 1 or 2 for the next frame.
    void SetButton(int Button, bool Down);
    // ImGui's index of the key named as in a script ("left", "pgup", ...).
    static int KeyIndex(const std::string& Name);
    // The key named as in a script pressed for a frame of Form's panel,
    // then released for the next.
    void Key(TCustomForm* Form, const std::string& Name);

    // Plays script lines (down, up, move, click, drag, wheel, key, get) as
    // ImGui input on the form's panel, one frame per step, printing what
    // formview's headless run prints.
    void Play(TCustomForm* Form, const std::string& Script, std::ostream& Out);

private:
    SDL_Surface* FSurface;
    SDL_Renderer* FRenderer;
    std::unique_ptr<qxImGui::TSdlRendererSink> FSink;
    ImVec2 FOrigin;
};

// A form read from a docs/panels resource (every class registered) whose
// every event binding prints "event HANDLER SENDER" to Out, as formview's do.
std::unique_ptr<TForm> WatchedForm(const std::string& Dfm, std::ostream& Out);


// The program's loop for Ms milliseconds: a frame of Form's panel, then a
// wait of what qxImGui::NextTimeout says or until the wake handler is
// called; returns the frames drawn.
int RunLoop(TImGuiRig& Rig, TCustomForm* Form, int Ms);
