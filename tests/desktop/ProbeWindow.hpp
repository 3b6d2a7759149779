#pragma once
// The desktop probe program on its own X server, with its form's window.

#include <string>
#include <vector>

#include "Desktop.hpp"

struct TProbe {
    explicit TProbe(const std::vector<std::string>& Arguments);
    // Closes the form as a window manager's close box does; true when the
    // probe then ended with status 0.
    bool CloseAndWait();
    std::string Id() const { return std::to_string(Window); }
    void Tool(const std::vector<std::string>& Argv) const { RunTool(X.Name(), Argv); }

    TXvfb X;
    TProcess Program;
    TWindowId Window = 0;
};
