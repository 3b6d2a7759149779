/*
 * Translates colours between three forms: the TColor value, its identifier as text, and the RRGGBB
 * pixel. Two constant tables carry the data, one pairing values with names and one giving system
 * colours their fixed RGB. ColorToPixel resolves system colours through ColorToRGB first, while
 * the two name lookups compare values and names as they stand. A failed name lookup returns false
 * and leaves its output argument as it was.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "platform/Graphics.hpp"

namespace {

struct NamedColor {
    TColor Color;
    const char* Name;
};

// Keep the size equal to the number of entries: a larger one would leave null names at the end,
// which IdentToColor would compare with.
constexpr std::array<NamedColor, 43> kNamedColors{{
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clNone, "clNone"}, {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"}, {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"}, {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
}};

// Fixed values of the system colours, RRGGBB, indexed by the low byte.
constexpr std::array<std::uint32_t, 25> kSystemRgb{
    0xC8C8C8,  // clScrollBar
    0x000000,  // clBackground
    0x99B4D1,  // clActiveCaption
    0xBFCDDB,  // clInactiveCaption
    0xF0F0F0,  // clMenu
    0xFFFFFF,  // clWindow
    0x646464,  // clWindowFrame
    0x000000,  // clMenuText
    0x000000,  // clWindowText
    0x000000,  // clCaptionText
    0xB4B4B4,  // clActiveBorder
    0xF4F7FC,  // clInactiveBorder
    0xABABAB,  // clAppWorkSpace
    0x3399FF,  // clHighlight
    0xFFFFFF,  // clHighlightText
    0xF0F0F0,  // clBtnFace
    0xA0A0A0,  // clBtnShadow
    0x6D6D6D,  // clGrayText
    0x000000,  // clBtnText
    0x434E54,  // clInactiveCaptionText
    0xFFFFFF,  // clBtnHighlight
    0x696969,  // cl3DDkShadow
    0xE3E3E3,  // cl3DLight
    0x000000,  // clInfoText
    0xFFFFE1,  // clInfoBk
};

// The casts keep the low 8 bits of each shifted value: 0x99B4D1 gives red 0x99, green 0xB4 and
// blue 0xD1.
constexpr TColor FromRrggbb(std::uint32_t rgb) {
    return RGB(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
               static_cast<std::uint8_t>(rgb));
}

}  // namespace

TColor ColorToRGB(TColor Color) {
    const auto value = static_cast<std::uint32_t>(Color);
    // The top bit marks a system colour; a value without it is returned as it came.
    if ((value & 0x80000000u) == 0) return Color;
    // 0x8000000F gives index 15 and so 0xF0F0F0; an index of 25 or more has no entry and ends as
    // black.
    const std::uint32_t index = value & 0xFFu;
    if (index < kSystemRgb.size()) return FromRrggbb(kSystemRgb[index]);
    return clBlack;
}

bool ColorToIdent(TColor Color, String& Ident) {
    for (const auto& named : kNamedColors) {
        if (named.Color == Color) {
            Ident = named.Name;
            return true;
        }
    }
    return false;
}

bool IdentToColor(const String& Ident, TColor& Color) {
    for (const auto& named : kNamedColors) {
        // The comparison is exact, upper and lower case included.
        if (Ident == named.Name) {
            Color = named.Color;
            return true;
        }
    }
    return false;
}

std::uint32_t ColorToPixel(TColor Color) {
    const TColor rgb = ColorToRGB(Color);
    return (std::uint32_t{GetRValue(rgb)} << 16) | (std::uint32_t{GetGValue(rgb)} << 8) |
           GetBValue(rgb);
}

TColor PixelToColor(std::uint32_t Pixel) {
    // A system colour turned into a pixel comes back as its plain RGB value, since the pixel no
    // longer tells where it came from.
    return FromRrggbb(Pixel & 0xFFFFFFu);
}
