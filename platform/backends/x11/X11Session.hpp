#pragma once
// The desktop session on an X server: SDL's x11 driver, a clipboard
// connection of our own, and Xlib's errors on both connections turned into
// a lost display or a window destroyed from outside.

#include <memory>

#include "platform/backends/sdl/DesktopSession.hpp"

// The session on display Name; none when it cannot be opened, and Why says
// why.
std::unique_ptr<TDesktopSession> OpenX11Session(const char* Name, String& Why);
