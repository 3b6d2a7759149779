#pragma once
// The window backend: the qxwindow library (SDL2 and X11, or a stand-in
// that opens nothing in a build without SDL2). Only programs that open
// windows link it, and hand OpenWindowBackend to RunProgram.

#include <memory>

#include "platform/Forms.hpp"

// Opens a connection to the desktop; on failure returns none and says why.
std::unique_ptr<TBackend> OpenWindowBackend(int Scale, String& Why);
