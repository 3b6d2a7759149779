// The window module's entry: picks the desktop session (today X11, the one
// protocol there is a session for) and starts SDL on its video driver.
//
// A session for another protocol is one more source beside X11Session
// (the class; its factory declared in a header of its own) and one more
// choice in OpenSession.

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/backends/sdl/SdlBackend.hpp"
#include "platform/backends/window/WindowModule.hpp"
#include "platform/backends/x11/X11Session.hpp"

namespace {

// The session of the desktop the program was started in.
std::unique_ptr<TDesktopSession> OpenSession(String& Why) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return OpenX11Session(display, Why);
    Why = "no display: DISPLAY is not set";
    return nullptr;
}

// A desktop application, not a game: the session's video driver (its
// clipboard and window watching speak the same protocol), the screen saver
// and the compositor left alone, our own signal handling (the loop's pipe),
// and the last window's close box asks the form first.
void SetHints(const TDesktopSession& Session) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Session.VideoDriver());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The window surface is the desktop's own image of the window, not a GL
    // texture standing in for it: no GL driver needed, also over a remote
    // connection.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

TBackend* qxOpenWindowModule(int Scale, String* Why) {
    std::unique_ptr<TDesktopSession> session = OpenSession(*Why);
    if (!session) return nullptr;
    SetHints(*session);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *Why = "SDL cannot use " + session->Desktop() + ": " + SDL_GetError();
        return nullptr;
    }
    return new TSdlBackend(Scale, std::move(session));
}
