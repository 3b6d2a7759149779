// The window backend of a build without SDL2: there is none.

#include "platform/backends/Window.hpp"

std::unique_ptr<TBackend> OpenWindowBackend(int, String& Why) {
    Why = "this build has no window backend: SDL2 was not found when it was configured";
    return nullptr;
}
