/*
 * Stateless translations from SDL's input values to the platform's. Keys and buttons without a
 * counterpart give an empty optional, which lets the caller drop the event.
 */
#include "platform/backends/sdl/SdlInput.hpp"

namespace sdlinput {

std::optional<int> VirtualKey(SDL_Keycode Key) {
    switch (Key) {
    case SDLK_TAB: return vk::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_SPACE: return vk::Space;
    case SDLK_PAGEUP: return vk::Prior;
    case SDLK_PAGEDOWN: return vk::Next;
    case SDLK_END: return vk::End;
    case SDLK_HOME: return vk::Home;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    default: return std::nullopt;
    }
}

// Each KMOD mask covers both the left and the right key.
TShiftState Modifiers(Uint16 Mod) {
    TShiftState shift;
    if (Mod & KMOD_SHIFT) shift.Include(TShiftStateItem::ssShift);
    if (Mod & KMOD_CTRL) shift.Include(TShiftStateItem::ssCtrl);
    if (Mod & KMOD_ALT) shift.Include(TShiftStateItem::ssAlt);
    return shift;
}

std::optional<TMouseButton> Button(Uint8 SdlButton) {
    switch (SdlButton) {
    case SDL_BUTTON_LEFT: return TMouseButton::mbLeft;
    case SDL_BUTTON_RIGHT: return TMouseButton::mbRight;
    case SDL_BUTTON_MIDDLE: return TMouseButton::mbMiddle;
    default: return std::nullopt;
    }
}

int Unscale(int Coordinate, int Scale) {
    const int quotient = Coordinate / Scale;
    // Division truncates towards zero, so a negative remainder needs one less: at scale 2, -3
    // gives -1 remainder -1 and becomes -2, while 3 gives 1.
    return Coordinate % Scale < 0 ? quotient - 1 : quotient;
}

bool IsDoubleClick(Uint8 Clicks) {
    return Clicks >= 2 && Clicks % 2 == 0;
}

int WheelDelta(const SDL_MouseWheelEvent& Event) {
    // A flipped wheel reports reversed signs; negating restores the usual direction.
    const int notches = Event.direction == SDL_MOUSEWHEEL_FLIPPED ? -Event.y : Event.y;
    return notches * WHEEL_DELTA;
}

}  // namespace sdlinput
