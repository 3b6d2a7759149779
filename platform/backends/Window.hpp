#pragma once
// The window backend, when one is built in.

#include <memory>

#include "platform/Forms.hpp"

// Opens a connection to the desktop; on failure returns none and says why.
std::unique_ptr<TBackend> OpenWindowBackend(int Scale, String& Why);
