#include "backends/Window.hpp"

// Built when no window backend is: every run falls back to headless output.
std::unique_ptr<TBackend> OpenWindowBackend(int, String& Why) {
    Why = "this build has no window backend";
    return nullptr;
}
