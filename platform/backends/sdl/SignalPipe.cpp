/*
 * Turns signals into bytes in a non-blocking pipe: the handler writes one and Take reads them all.
 * The constructor needs the pipe before it installs the handlers. The destructor restores the
 * previous handlers but leaves the pipe open for a later object to reuse.
 */
#include "platform/backends/sdl/SignalPipe.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

#include "platform/Classes.hpp"

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
static_assert(std::size(kSignals) == TSignalPipe::kSignalCount);
// One pipe for the process: signal handlers are process-wide.
int gPipe[2] = {-1, -1};

// The handler may interrupt code about to read errno, hence the restore. A full pipe drops the
// byte harmlessly, since the unread ones already keep the descriptor readable.
void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(gPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

TSignalPipe::TSignalPipe() {
    if (gPipe[0] < 0 && pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        throw Exception("cannot create the signal pipe");
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &FPrevious[i]);
}

TSignalPipe::~TSignalPipe() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &FPrevious[i], nullptr);
}

int TSignalPipe::Fd() const {
    return gPipe[0];
}

bool TSignalPipe::Take() {
    bool any = false;
    char buffer[64];
    while (read(gPipe[0], buffer, sizeof buffer) > 0) any = true;
    return any;
}
