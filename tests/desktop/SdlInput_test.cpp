// What SDL reports, turned into form terms (no display needed).

#include <gtest/gtest.h>

#include "platform/backends/sdl/SdlInput.hpp"

namespace {

// Division must round toward minus infinity: -3 at scale 2 is -1.5 and gives -2, where C++ integer
// division would give -1. Otherwise coordinates just left of or above the window would fall on
// form pixel 0.
TEST(SdlInput, WindowCoordinatesRoundDownToFormPixelsAlsoOutsideTheWindow) {
    const struct {
        int Coordinate, Scale, Expected;
    } cases[] = {{0, 1, 0},  {-1, 1, -1}, {5, 2, 2},  {-1, 2, -1}, {-2, 2, -1},
                 {-3, 2, -2}, {8, 3, 2},  {-7, 3, -3}, {-9, 3, -3}, {63, 8, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(sdlinput::Unscale(c.Coordinate, c.Scale), c.Expected) << c.Coordinate << " / " << c.Scale;
}

// The argument is the click's number in the series, so a third quick press starts a new pair.
TEST(SdlInput, PressesAlternateBetweenClickAndDoubleClickInAQuickSeries) {
    EXPECT_FALSE(sdlinput::IsDoubleClick(1));
    EXPECT_TRUE(sdlinput::IsDoubleClick(2));
    EXPECT_FALSE(sdlinput::IsDoubleClick(3));
    EXPECT_TRUE(sdlinput::IsDoubleClick(4));
}

TEST(SdlInput, TheWidgetKeysAndModifiersMapToTheirVirtualKeys) {
    EXPECT_EQ(sdlinput::VirtualKey(SDLK_TAB), vk::Tab);
    EXPECT_EQ(sdlinput::VirtualKey(SDLK_KP_ENTER), vk::Return);
    EXPECT_EQ(sdlinput::VirtualKey(SDLK_PAGEUP), vk::Prior);
    EXPECT_EQ(sdlinput::VirtualKey(SDLK_PAGEDOWN), vk::Next);
    // A plain letter has no virtual key here and yields none.
    EXPECT_EQ(sdlinput::VirtualKey(SDLK_a), std::nullopt);
    EXPECT_EQ(sdlinput::Modifiers(KMOD_RSHIFT | KMOD_LCTRL),
              (TShiftState{TShiftStateItem::ssShift, TShiftStateItem::ssCtrl}));
    // Lock keys are not held modifiers and must leave the shift state empty.
    EXPECT_EQ(sdlinput::Modifiers(KMOD_NUM | KMOD_CAPS), TShiftState{});
}

TEST(SdlInput, WheelNotchesBecomeWheelDeltasAwayFromTheUser) {
    SDL_MouseWheelEvent wheel{};
    wheel.y = 2;
    EXPECT_EQ(sdlinput::WheelDelta(wheel), 2 * WHEEL_DELTA);
    // Flipped means SDL reports the opposite sign, so the delta is negated.
    wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(sdlinput::WheelDelta(wheel), -2 * WHEEL_DELTA);
    wheel.y = 0;
    wheel.x = 1;  // sideways
    EXPECT_EQ(sdlinput::WheelDelta(wheel), 0);
}

}  // namespace
