/*
 * Checks the dotted focus mark that widgets draw around a rectangle, both painted plainly and
 * toggled by inverting pixels. One test compares the two on white and toggles twice over a striped
 * picture; the other checks that a spared rectangle stays untouched. Stripe supplies the picture
 * and Dump its exact pixel values.
 */
#include "platform/WidgetLook.hpp"

#include <gtest/gtest.h>

#include "TestSupport.hpp"

namespace {

// A small picture with something different on every pixel of its outline.
void Stripe(TBitmap& Bitmap) {
    // The largest components are 180 and 200, so nothing overflows a byte and no two pixels are
    // alike; a dot restored in the wrong place would show up.
    Bitmap.SetSize(7, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x) Bitmap.Canvas()->SetPixels(x, y, RGB(30 * x, 40 * y, 200));
}

std::string Dump(const TBitmap& Bitmap) {
    std::string out;
    for (int y = 0; y < Bitmap.Height(); ++y)
        for (int x = 0; x < Bitmap.Width(); ++x) out += std::to_string(Bitmap.ScanLine(y)[x]) + ' ';
    return out;
}

// On white the toggled mark is the plain one; on anything, a second toggle
// gives back every pixel.
TEST(FocusMark, ToggledTwiceLeavesThePictureAsItWas) {
    TBitmap plain;
    TBitmap toggled;
    for (TBitmap* bitmap : {&plain, &toggled}) {
        bitmap->SetSize(7, 6);
        bitmap->Canvas()->Brush()->SetColor(clWhite);
        bitmap->Canvas()->FillRect(Rect(0, 0, 7, 6));
    }
    look::FocusMark(plain.Canvas(), Rect(1, 0, 7, 6));
    look::ToggleFocusMark(toggled.Canvas(), Rect(1, 0, 7, 6));
    EXPECT_EQ(Picture(toggled, {{clWhite, '.'}, {clBlack, 'K'}}),
              ".K.K.K.\n"
              "......K\n"
              ".K.....\n"
              "......K\n"
              ".K.....\n"
              "..K.K.K\n");
    EXPECT_EQ(Dump(toggled), Dump(plain));

    TBitmap striped;
    Stripe(striped);
    const std::string before = Dump(striped);
    look::ToggleFocusMark(striped.Canvas(), Rect(0, 0, 7, 6));
    // Dots fall where the distances from the left and top edges add up to an even number: (2, 0)
    // is inverted to (195, 255, 55), while (1, 0) keeps its colour.
    ExpectPixel(striped, 2, 0, static_cast<TColor>(RGB(60, 0, 200) ^ 0xFFFFFF));
    ExpectPixel(striped, 1, 0, RGB(30, 0, 200));
    look::ToggleFocusMark(striped.Canvas(), Rect(0, 0, 7, 6));
    EXPECT_EQ(Dump(striped), before);
}

TEST(FocusMark, LeavesTheSparedRectangleAlone) {
    TBitmap striped;
    Stripe(striped);
    look::ToggleFocusMark(striped.Canvas(), Rect(0, 0, 7, 6), Rect(0, 2, 7, 4));
    ExpectPixel(striped, 0, 0, static_cast<TColor>(RGB(0, 0, 200) ^ 0xFFFFFF));
    // Both (0, 2) and (6, 2) would be dots without the spared rectangle. Its bottom is exclusive,
    // so the dot at (0, 4) is inverted again.
    ExpectPixel(striped, 0, 2, RGB(0, 80, 200));
    ExpectPixel(striped, 6, 2, RGB(180, 80, 200));
    ExpectPixel(striped, 0, 4, static_cast<TColor>(RGB(0, 160, 200) ^ 0xFFFFFF));
}

}  // namespace
