// The window module's entry: SDL2 on X11, with a clipboard connection of
// its own.

#include <SDL.h>

#include <cstdlib>

#include "platform/backends/sdl/SdlBackend.hpp"
#include "platform/backends/window/WindowModule.hpp"

namespace {

// A desktop application, not a game: X11 (the clipboard speaks X11), the
// screen saver and the compositor left alone, our own signal handling (the
// loop's pipe), and the last window's close box asks the form first.
void SetHints() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The window surface is X's own image of the window, not a GL texture
    // standing in for it: no GL driver needed, also over a remote connection.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

TBackend* qxOpenWindowModule(int Scale, String* Why) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        *Why = "no display: DISPLAY is not set";
        return nullptr;
    }
    Display* clipboard = XOpenDisplay(name);
    if (!clipboard) {
        *Why = String("cannot open display ") + name;
        return nullptr;
    }
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *Why = String("SDL cannot use display ") + name + ": " + SDL_GetError();
        XCloseDisplay(clipboard);
        return nullptr;
    }
    return new TSdlBackend(Scale, std::make_unique<TX11Clipboard>(clipboard));
}
