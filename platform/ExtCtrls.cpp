#include "platform/ExtCtrls.hpp"

#include "platform/Forms.hpp"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    Rearm();
}

TTimer::~TTimer() {
    Application->TimerGone(this);
}

void TTimer::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    Rearm();
}

void TTimer::SetInterval(unsigned Value) {
    if (Value == FInterval) return;
    FInterval = Value;
    Rearm();
}

void TTimer::Rearm() {
    FDue = Application->Now() + FInterval;
    Application->TimerChanged(this);
}

void TTimer::Fire() {
    // The next tick counts from this one's due time; a loop that fell behind
    // skips the missed ticks instead of firing them in a burst.
    const std::int64_t now = Application->Now();
    FDue += FInterval;
    if (FDue <= now) FDue = now + FInterval;
    if (OnTimer) OnTimer(this);
}
