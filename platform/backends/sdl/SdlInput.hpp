#pragma once
// What SDL reports, in the platform's terms: virtual keys, shift states,
// mouse buttons and form coordinates of a window shown N times larger.

#include <SDL.h>

#include <optional>

#include "platform/Controls.hpp"

namespace sdlinput {

// The virtual key of the keys the widgets handle; none for the others.
std::optional<int> VirtualKey(SDL_Keycode Key);
// ssShift, ssCtrl and ssAlt from SDL's modifier bits.
TShiftState Modifiers(Uint16 Mod);
std::optional<TMouseButton> Button(Uint8 SdlButton);
// A window coordinate in form pixels: rounded down, also left of or above
// the window (captured moves).
int Unscale(int Coordinate, int Scale);
// A press that SDL counts as the second (fourth, ...) of a quick series
// is a double click, as the platform alternates them.
bool IsDoubleClick(Uint8 Clicks);
// The wheel delta of a wheel event (WHEEL_DELTA per notch, positive away
// from the user); 0 for a sideways turn.
int WheelDelta(const SDL_MouseWheelEvent& Event);

}  // namespace sdlinput
