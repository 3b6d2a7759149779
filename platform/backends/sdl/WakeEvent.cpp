/*
 * Wraps a non-blocking eventfd counter: Signal adds one and Take reads the whole count back to
 * zero, so three signals before a Take give one true, and a Take with none pending returns false
 * at once.
 */
#include "platform/backends/sdl/WakeEvent.hpp"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

TWakeEvent::TWakeEvent() : FFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (FFd < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

TWakeEvent::~TWakeEvent() { close(FFd); }

void TWakeEvent::Signal() {
    const std::uint64_t one = 1;
    // Full only after 2^64 - 1 signals not taken; then it is ready anyway.
    [[maybe_unused]] const ssize_t written = write(FFd, &one, sizeof one);
}

bool TWakeEvent::Take() {
    std::uint64_t count = 0;
    return read(FFd, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
}
