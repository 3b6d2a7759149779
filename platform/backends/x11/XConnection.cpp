#include "platform/backends/x11/XConnection.hpp"

#include <algorithm>
#include <array>

#include "platform/Classes.hpp"

namespace {

struct TWatched {
    Display* Connection = nullptr;
    bool IgnoreErrors = false;
    bool Lost = false;
    std::array<Window, 8> Windows{};
    std::array<bool, 8> Destroyed{};
};

// Plain data, so that it outlives every static destructor that may still
// close a window (the application object goes at exit).
std::array<TWatched, 4> gWatched;
XIOErrorHandler gPreviousIOErrorHandler = nullptr;
XErrorHandler gPreviousErrorHandler = nullptr;

TWatched* Find(const Display* D) {
    auto it = std::find_if(gWatched.begin(), gWatched.end(), [D](const TWatched& w) { return w.Connection == D; });
    return it == gWatched.end() ? nullptr : &*it;
}

int OnIOError(Display* D) {
    TWatched* watched = Find(D);
    if (!watched) return gPreviousIOErrorHandler ? gPreviousIOErrorHandler(D) : 0;
    watched->Lost = true;
    return 0;
}

// Returning instead of exiting leaves the connection dead: Xlib turns
// further requests on it into no-ops, and the loop sees ConnectionLost.
void OnIOErrorExit(Display*, void*) {}

// The slot of one of our windows, or none.
bool* DestroyedFlag(TWatched& Watched, Window W) {
    for (std::size_t i = 0; i < Watched.Windows.size(); ++i)
        if (W != 0 && Watched.Windows[i] == W) return &Watched.Destroyed[i];
    return nullptr;
}

int OnError(Display* D, XErrorEvent* Event) {
    TWatched* watched = Find(D);
    if (watched && (Event->error_code == BadWindow || Event->error_code == BadDrawable)) {
        if (bool* destroyed = DestroyedFlag(*watched, Event->resourceid)) {
            *destroyed = true;
            return 0;
        }
    }
    if ((watched && watched->IgnoreErrors) || !gPreviousErrorHandler) return 0;
    return gPreviousErrorHandler(D, Event);
}

}  // namespace

void WatchConnection(Display* D, bool IgnoreErrors) {
    TWatched* watched = Find(D);
    if (!watched) watched = Find(nullptr);
    if (!watched) throw Exception("too many X connections to watch");
    static bool installed = false;
    if (!installed) {
        gPreviousIOErrorHandler = XSetIOErrorHandler(OnIOError);
        gPreviousErrorHandler = XSetErrorHandler(OnError);
        installed = true;
    }
    *watched = {D, IgnoreErrors, false};
    XSetIOErrorExitHandler(D, OnIOErrorExit, nullptr);
}

void ForgetConnection(Display* D) {
    if (TWatched* watched = Find(D)) *watched = {};
}

bool ConnectionLost(const Display* D) {
    const TWatched* watched = Find(D);
    return watched && watched->Lost;
}

void WatchWindow(Display* D, Window W) {
    TWatched* watched = Find(D);
    if (!watched) throw Exception("the X connection of a window is not watched");
    if (DestroyedFlag(*watched, W)) return;
    const auto free = std::find(watched->Windows.begin(), watched->Windows.end(), Window{0});
    if (free == watched->Windows.end()) throw Exception("too many windows to watch");
    *free = W;
}

// A window destroyed from outside stays known: requests made on it before
// it went may still come back as errors.
void ForgetWindow(Display* D, Window W) {
    TWatched* watched = Find(D);
    bool* destroyed = watched ? DestroyedFlag(*watched, W) : nullptr;
    if (!destroyed || *destroyed) return;
    watched->Windows[static_cast<std::size_t>(destroyed - watched->Destroyed.data())] = 0;
}

void WindowDestroyed(Display* D, Window W) {
    if (TWatched* watched = Find(D))
        if (bool* destroyed = DestroyedFlag(*watched, W)) *destroyed = true;
}

bool AnyWindowDestroyed(const Display* D) {
    const TWatched* watched = Find(D);
    return watched && std::find(watched->Destroyed.begin(), watched->Destroyed.end(), true) != watched->Destroyed.end();
}
