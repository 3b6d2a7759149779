#pragma once
// What the loader and the window module agree on: the module's one entry,
// looked up by name. It opens a connection to the desktop and returns the
// backend, which the caller owns; on failure none, and Why says why.

#include "platform/Classes.hpp"

class TBackend;

extern "C" TBackend* qxOpenWindowModule(int Scale, String* Why);

inline constexpr char kWindowModuleEntry[] = "qxOpenWindowModule";
