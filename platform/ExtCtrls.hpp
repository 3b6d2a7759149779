#pragma once
// The timer and the shape enumeration.

#include <cstdint>

#include "platform/Classes.hpp"

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// Fires OnTimer every Interval milliseconds of the application's clock while
// Enabled; an Interval of 0 never fires.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;
    String ClassName() const override { return "TTimer"; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned Value);
    TNotifyEvent OnTimer;

    // Loop side: the clock time of the next tick (meaningless when not armed).
    bool Armed() const { return FEnabled && FInterval > 0 && OnTimer != nullptr; }
    std::int64_t Due() const { return FDue; }
    void Fire();

private:
    void Rearm();
    bool FEnabled = true;
    unsigned FInterval = 1000;
    std::int64_t FDue = 0;
};
