#pragma once
// The window backend: the qxwindow library, a loader of the module that
// holds SDL2 and X11 (or a stand-in that opens nothing in a build without
// SDL2). Only programs that open windows link it, and hand
// OpenWindowBackend to RunProgram. The module is looked for where
// QX_WINDOW_MODULE says, else on the program's library path (the run path
// the build gives it names the module's folder).

#include <memory>

#include "platform/Forms.hpp"

// Loads the module and opens a connection to the desktop; on failure
// returns none and says why.
std::unique_ptr<TBackend> OpenWindowBackend(int Scale, String& Why);
