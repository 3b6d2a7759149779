#pragma once
// SIGINT, SIGTERM and SIGHUP as a readable file descriptor, so that the loop
// sleeping in poll() wakes up for them (a flag set by a handler could be
// missed between the last check and the sleep).

#include <csignal>

class TSignalPipe {
public:
    static constexpr int kSignalCount = 3;
    TSignalPipe();
    ~TSignalPipe();
    TSignalPipe(const TSignalPipe&) = delete;
    TSignalPipe& operator=(const TSignalPipe&) = delete;

    int Fd() const;
    // True when a signal arrived (reading it empties the pipe).
    bool Take();

private:
    struct sigaction FPrevious[kSignalCount];
};
