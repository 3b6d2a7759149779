/*
 * Starts the probe program on a private server, finds its form by title and ends it through a
 * close request.
 */
#include "ProbeWindow.hpp"

namespace {

std::vector<std::string> ProbeCommand(const std::vector<std::string>& Arguments) {
    std::vector<std::string> argv{QX_PROBE};
    argv.insert(argv.end(), Arguments.begin(), Arguments.end());
    return argv;
}

}  // namespace

// X is declared before Program, so its server already listens here.
TProbe::TProbe(const std::vector<std::string>& Arguments) : Program(ProbeCommand(Arguments), X.Name()) {
    Window = FindWindow(X.Name(), "^Probe form$");
}

bool TProbe::CloseAndWait() {
    RequestClose(X.Name(), Window);
    return Program.Wait(5000) == 0 && Program.Output().find("closed") != std::string::npos;
}
