#pragma once
// Forms of the platform inside a Dear ImGui program.
//
// The program keeps its own loop: it calls NewFrame once a frame, after
// ImGui::NewFrame(), and Panel where a form is to show, inside any ImGui
// window. Each panel is an image of its form's client size in a texture
// that the program's renderer makes through a TTextureSink; only the
// changed part of the form is uploaded. The mouse reaches a form while its
// panel is hovered, and from a press on it until every button is up (also
// outside it); the keys while the panel has ImGui's focus (with ImGui's
// keyboard navigation on, the arrows move that focus on). ShowMessage is an
// ImGui modal popup: the program goes on, and while it is up no panel
// takes input and no platform timer or queued call runs. ImGui's clipboard
// holds text only: a picture put on the clipboard is not passed on. Forms
// and panels belong to the thread of the program's loop.

#include <imgui.h>

#include <functional>

#include "platform/Forms.hpp"

namespace qxImGui {

// Makes the textures the panels are drawn from, in the program's renderer.
class TTextureSink {
public:
    virtual ~TTextureSink() = default;
    // A texture of Width x Height pixels, drawn with nearest filtering and
    // no blending (every pixel as the form has it).
    virtual ImTextureID Create(int Width, int Height) = 0;
    // Copies Area of Picture (32-bit 0x00RRGGBB words, the texture's size)
    // to the same place in Texture.
    virtual void Update(ImTextureID Texture, const TBitmap& Picture, const TRect& Area) = 0;
    virtual void Destroy(ImTextureID Texture) = 0;
};

// Makes the platform's loop ImGui's, its panels' textures made by Sink,
// which stays the program's and must outlive Shutdown. Needs an ImGui
// context; a second Init raises EInvalidOperation.
void Init(TTextureSink& Sink);
// Frees every panel's texture and lets go of the forms, before the
// renderer goes. A message still waiting goes to standard error.
void Shutdown();

// Once a frame, after ImGui::NewFrame() and before the panels: runs the
// calls other threads queued and the timers that are due, paints, and
// shows the message popup.
void NewFrame();

// Shows Form in the current ImGui window as an item named Id, its input
// taken from ImGui's IO. The first call for a form shows it; a hidden form
// keeps its place, empty; a second call for a form in one frame (a second
// panel of it) raises EInvalidOperation. True when a published property of
// a control on the form changed while its input was handled in this call
// (a knob turned, a switch thrown: where OnChange fired).
bool Panel(const char* Id, TCustomForm* Form);

// Milliseconds until NewFrame has work (0: now; -1: none until an input
// or a wake): what an idle program waits, e.g. with SDL_WaitEventTimeout.
int NextTimeout();
// Called when work arrives from outside the frame: another thread queued a
// call, or code changed a form. It may run on any thread: pushing an SDL
// event (SDL_PushEvent) is the usual way to end the program's wait.
void SetWakeHandler(std::function<void()> Wake);

}  // namespace qxImGui
