#pragma once
// The gestures every host plays on docs/panels panels through its own
// toolkit's input, and what formview's headless run of the same script
// prints: the values and OnChange sequences the host must give too.

#include <gtest/gtest.h>

#include <string>

#include "RunProgram.hpp"

struct TGestures {
    const char* Name;
    const char* Dfm;
    const char* Script;
};

// Presses, drags past the panel's edges, releases with each button, the
// wheel with and without Shift, and keys to the focused control.
inline constexpr TGestures kGestures[] = {
    {"knob", "knob.dfm",
     "drag 33 20 60 10 6\nget Default.Position\nwheel 33 33 2\nget Default.Position\n"
     "wheel 33 33 -1 shift\nget Default.Position\ndown 33 33 right\nmove 80 -30 right\nup 80 -30 right\n"
     "get Default.Position\nclick 33 33 middle\ndrag 33 33 -50 120 5\nget Default.Position\n"},
    {"slider", "slider.dfm",
     "drag 32 150 32 100 4\nget Default.Position\ndrag 32 100 32 -40 3\nget Default.Position\n"
     "drag 32 22 32 400 3\nget Default.Position\nwheel 32 80 3\nget Default.Position\n"
     "click 32 150 right\nclick 32 40 middle\nget Default.Position\nkey up\nkey pgup\nget Default.Position\n"},
    {"switch", "switch.dfm",
     "click 24 20\nget SlideOff.SwitchOn\nclick 24 40\nget SlideOff.SwitchOn\nclick 24 20 right\n"
     "get SlideOff.SwitchOn\nwheel 24 30 1\nget SlideOff.SwitchOn\ndrag 24 20 24 200 4\nget SlideOff.SwitchOn\n"
     "key space\nget SlideOff.SwitchOn\n"},
    {"commutator", "commutator.dfm",
     "click 30 16\nget Selector.SwitchIndex\nclick 120 16\nget Selector.SwitchIndex\nclick 60 16 right\n"
     "get Selector.SwitchIndex\nwheel 60 16 2\nget Selector.SwitchIndex\ndrag 30 16 400 16 4\n"
     "get Selector.SwitchIndex\nkey right\nkey left\nkey left\nget Selector.SwitchIndex\n"},
};

inline std::string Dfm(const TGestures& Gestures) {
    return std::string(QX_SOURCE_DIR "/docs/panels/") + Gestures.Dfm;
}

// formview's headless run of the gestures: "event HANDLER SENDER" and "get" lines.
inline std::string Headless(const TGestures& Gestures) {
    const TProgramRun run =
        RunBinary(QX_FORMVIEW, {Dfm(Gestures), "--headless", "--script",
                                WriteTempFile(std::string(Gestures.Name) + ".script", Gestures.Script)});
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return run.Output;
}
