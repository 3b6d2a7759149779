#include "platform/backends/sdl/XConnection.hpp"

#include <algorithm>
#include <array>

#include "platform/Classes.hpp"

namespace {

struct TWatched {
    Display* Connection = nullptr;
    bool IgnoreErrors = false;
    bool Lost = false;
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

int OnError(Display* D, XErrorEvent* Event) {
    const TWatched* watched = Find(D);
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
