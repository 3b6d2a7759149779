#pragma once
// A readable file descriptor that any thread can make ready, so that the
// loop sleeping in poll() wakes up for the calls queued for it.

class TWakeEvent {
public:
    TWakeEvent();
    ~TWakeEvent();
    TWakeEvent(const TWakeEvent&) = delete;
    TWakeEvent& operator=(const TWakeEvent&) = delete;

    int Fd() const { return FFd; }
    // Any thread.
    void Signal();
    // True when it was signalled since the last call (which resets it).
    bool Take();

private:
    int FFd;
};
