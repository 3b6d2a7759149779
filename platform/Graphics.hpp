#pragma once
// Colours, pens, brushes, fonts, the GDI-style canvas and bitmaps.
//
// Pixels are stored as 0x00RRGGBB words, row by row; TColor values are
// 0x00BBGGRR as the platform defines them, converted at the canvas.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Classes.hpp"

// ---- geometry ----------------------------------------------------------------

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend constexpr bool operator==(TSize, TSize) = default;
};

// A coordinate worked out in 64 bits, clamped to the range that points and
// rectangles hold, so that positions and sizes add up without overflow.
constexpr std::int32_t ClampCoord(std::int64_t Value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Value, INT32_MIN, INT32_MAX));
}

// Right and Bottom are exclusive.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    constexpr std::int32_t Width() const { return ClampCoord(std::int64_t{Right} - Left); }
    constexpr std::int32_t Height() const { return ClampCoord(std::int64_t{Bottom} - Top); }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(TPoint P) const {
        return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom;
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(int X, int Y) { return {X, Y}; }
constexpr TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
// The rectangle of a position and a size; the far sides are clamped.
constexpr TRect Bounds(std::int64_t Left, std::int64_t Top, std::int64_t Width, std::int64_t Height) {
    return {ClampCoord(Left), ClampCoord(Top), ClampCoord(Left + Width), ClampCoord(Top + Height)};
}
// The common part of two rectangles; empty rectangles come back as (0,0,0,0).
// Inline: painting clips every control and piece with it.
constexpr TRect IntersectRect(const TRect& A, const TRect& B) {
    const TRect r{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                  std::min(A.Bottom, B.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}
// The smallest rectangle holding both; an empty one adds nothing.
constexpr TRect UnionRect(const TRect& A, const TRect& B) {
    if (A.IsEmpty()) return B;
    if (B.IsEmpty()) return A;
    return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
            std::max(A.Bottom, B.Bottom)};
}
// PtInRect of the platform: right and bottom edges excluded.
inline bool PtInRect(const TRect& R, TPoint P) { return R.Contains(P); }

// ---- colours -------------------------------------------------------------------

// 0x00BBGGRR; a value with the top bit set names a system colour.
enum TColor : std::int32_t {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,

    clScrollBar = static_cast<std::int32_t>(0x80000000),
    clBackground = static_cast<std::int32_t>(0x80000001),
    clActiveCaption = static_cast<std::int32_t>(0x80000002),
    clInactiveCaption = static_cast<std::int32_t>(0x80000003),
    clMenu = static_cast<std::int32_t>(0x80000004),
    clWindow = static_cast<std::int32_t>(0x80000005),
    clWindowFrame = static_cast<std::int32_t>(0x80000006),
    clMenuText = static_cast<std::int32_t>(0x80000007),
    clWindowText = static_cast<std::int32_t>(0x80000008),
    clCaptionText = static_cast<std::int32_t>(0x80000009),
    clActiveBorder = static_cast<std::int32_t>(0x8000000A),
    clInactiveBorder = static_cast<std::int32_t>(0x8000000B),
    clAppWorkSpace = static_cast<std::int32_t>(0x8000000C),
    clHighlight = static_cast<std::int32_t>(0x8000000D),
    clHighlightText = static_cast<std::int32_t>(0x8000000E),
    clBtnFace = static_cast<std::int32_t>(0x8000000F),
    clBtnShadow = static_cast<std::int32_t>(0x80000010),
    clGrayText = static_cast<std::int32_t>(0x80000011),
    clBtnText = static_cast<std::int32_t>(0x80000012),
    clInactiveCaptionText = static_cast<std::int32_t>(0x80000013),
    clBtnHighlight = static_cast<std::int32_t>(0x80000014),
    cl3DDkShadow = static_cast<std::int32_t>(0x80000015),
    cl3DLight = static_cast<std::int32_t>(0x80000016),
    clInfoText = static_cast<std::int32_t>(0x80000017),
    clInfoBk = static_cast<std::int32_t>(0x80000018),
};

// Resolves system colours to their fixed RGB values; plain colours pass.
TColor ColorToRGB(TColor Color);
// Builds a TColor from its components.
constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return static_cast<TColor>(R | (G << 8) | (B << 16));
}
constexpr std::uint8_t GetRValue(TColor C) { return static_cast<std::uint8_t>(C); }
constexpr std::uint8_t GetGValue(TColor C) { return static_cast<std::uint8_t>(C >> 8); }
constexpr std::uint8_t GetBValue(TColor C) { return static_cast<std::uint8_t>(C >> 16); }
// Name of a colour constant ("clRed") and its inverse, for resources and
// scripts; a colour without a name is written as a number.
bool ColorToIdent(TColor Color, String& Ident);
bool IdentToColor(const String& Ident, TColor& Color);

// Pixel word of a colour (system colours resolved).
std::uint32_t ColorToPixel(TColor Color);
TColor PixelToColor(std::uint32_t Pixel);

// ---- pens, brushes, fonts ---------------------------------------------------------

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// The sixteen binary raster operations.
enum class TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum class TBrushStyle { bsSolid, bsClear };
enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// Common part of pen, brush and font: a change raises OnChange.
class TGraphicsObject : public TPersistent {
public:
    TNotifyEvent OnChange;

protected:
    void Changed();
};

class TPen : public TGraphicsObject {
public:
    String ClassName() const override { return "TPen"; }
    void Assign(TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode Value);

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = TPenStyle::psSolid;
    TPenMode FMode = TPenMode::pmCopy;
};

class TBrush : public TGraphicsObject {
public:
    String ClassName() const override { return "TBrush"; }
    void Assign(TPersistent* Source) override;

    TColor Color() const { return FColor; }
    // Setting a colour makes a clear brush solid again, as the platform does.
    void SetColor(TColor Value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
};

class TFont : public TGraphicsObject {
public:
    String ClassName() const override { return "TFont"; }
    void Assign(TPersistent* Source) override;

    const String& Name() const { return FName; }
    void SetName(const String& Value);
    // Points at 96 DPI; Size and Height are two views of one value.
    int Size() const;
    void SetSize(int Value);
    // Negative: character height in pixels; positive: cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);

private:
    String FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
};

// ---- canvas ------------------------------------------------------------------------

class TBitmap;

// A plane of 0x00RRGGBB pixels that a canvas draws on.
struct TSurface {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
};

enum class TCopyMode { cmSrcCopy, cmSrcInvert, cmSrcAnd, cmSrcPaint, cmNotSrcCopy, cmBlackness, cmWhiteness };

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;
    String ClassName() const override { return "TCanvas"; }

    // Platform side: where drawing goes. Origin is the surface position of the
    // canvas's (0, 0); Clip (surface coordinates) bounds every operation.
    void Bind(TSurface Surface, TPoint Origin, TRect Clip);
    void Unbind();
    const TSurface& Surface() const { return FSurface; }
    TPoint Origin() const { return FOrigin; }
    // The clip rectangle in canvas coordinates.
    TRect ClipRect() const;
    // The clip in surface coordinates, already inside the surface.
    TRect SurfaceClip() const { return FClip; }

    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }
    TFont* Font() const { return FFont.get(); }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }

    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint Value) { FPenPos = Value; }
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void Polyline(std::span<const TPoint> Points);
    void Polygon(std::span<const TPoint> Points);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    void FillRect(const TRect& R);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
    void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);

    // Only the glyphs that can reach the clip are laid out and drawn; the
    // pen moves to X plus the width (at most INT_MAX).
    void TextOut(int X, int Y, std::string_view Text);
    int TextWidth(std::string_view Text);
    int TextHeight(std::string_view Text);
    TSize TextExtent(std::string_view Text);

    // Copies Source of Canvas into Dest, nearest-pixel scaled when the sizes differ.
    void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
    // Copies the whole bitmap with its top-left corner at (X, Y), unscaled.
    void Draw(int X, int Y, TBitmap* Graphic);
    // Scales the whole bitmap into Dest.
    void StretchDraw(const TRect& Dest, TBitmap* Graphic);

    TColor Pixels(int X, int Y) const;
    void SetPixels(int X, int Y, TColor Color);

private:
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    TCopyMode FCopyMode = TCopyMode::cmSrcCopy;
    TPoint FPenPos;
    TSurface FSurface;
    TPoint FOrigin;
    TRect FClip;  // surface coordinates, inside the surface
};

// ---- bitmap --------------------------------------------------------------------------

// The largest picture: 32767 pixels a side and 2^25 pixels (128 MB) in
// all, more than the largest screen shows. Bitmaps, controls and forms
// stay within it.
constexpr int kMaxBitmapSide = 32767;
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 25;
// All bitmaps together hold at most 2^28 pixels (1 GB): however many large
// pictures a program keeps, one more beyond it raises EOutOfResources
// instead of taking the machine's memory.
constexpr std::int64_t kMaxPixelsInAll = std::int64_t{1} << 28;
bool FitsBitmapLimits(std::int64_t Width, std::int64_t Height);
// The size cut to the limits: each side at most the largest, then the
// height as far as the pixels in all allow.
TSize FitToBitmapLimits(std::int64_t Width, std::int64_t Height);
// Raises EOutOfResources ("What: W x H pixels is more than ...") beyond the
// limits; negative sides count as empty.
void CheckBitmapLimits(const String& What, std::int64_t Width, std::int64_t Height);

class TBitmap : public TPersistent {
public:
    TBitmap();
    ~TBitmap() override;
    String ClassName() const override { return "TBitmap"; }
    // Copies size and pixels.
    void Assign(TPersistent* Source) override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Resizing keeps the overlapping picture; new pixels are white. Beyond
    // the limits above it raises EOutOfResources and keeps the bitmap.
    void SetWidth(int Value);
    void SetHeight(int Value);
    void SetSize(int AWidth, int AHeight);
    TCanvas* Canvas() const;

    // Row y of the picture, Width() pixel words.
    std::uint32_t* ScanLine(int Y);
    const std::uint32_t* ScanLine(int Y) const;
    TSurface Surface();

    // Uncompressed 24-bit BMP. Failures raise EInOutError / EInvalidGraphic
    // naming the file and the problem.
    void SaveToFile(const String& FileName) const;
    void LoadFromFile(const String& FileName);
    void SavePng(const String& FileName) const;
    // The same files in memory (the clipboard serves these).
    std::vector<std::uint8_t> BmpBytes() const;
    std::vector<std::uint8_t> PngBytes() const;

private:
    // A white plane that takes the place of Replaced pixels in what all
    // bitmaps hold.
    static std::vector<std::uint32_t> WhitePixels(int AWidth, int AHeight, std::int64_t Replaced);
    // A picture that nobody has drawn on or read yet is all white and holds
    // no pixels: resizing it costs nothing (controls size theirs on every
    // change of bounds while a form is read). The canvas, the scan lines
    // and the surface store it first.
    void Store() const;
    void Rebind() const;
    int FWidth = 0;
    int FHeight = 0;
    mutable std::vector<std::uint32_t> FPixels;
    mutable bool FStored = false;
    std::unique_ptr<TCanvas> FCanvas;
};

// ---- kept pictures ---------------------------------------------------------------

// Makes every kept picture render afresh at its next paint, so that a
// kept picture can be compared with a fresh one.
void ForgetKeptPictures();
// Grows with every ForgetKeptPictures.
std::uint64_t KeptPicturesEpoch();

// A picture kept from paint to paint (a control's off-screen bitmap, or a
// part of what it draws), and the look it shows. TLook holds everything
// the rendering reads (== compares it): Render draws only when the look
// differs from the kept one, so a repaint that changes nothing only copies
// the picture. The rendering must
// paint its picture whatever the bitmap held (rendering twice gives the
// same as once) and have no other effect. Nothing is kept of a rendering
// that failed.
template <class TLook>
class TKeptPicture {
public:
    template <class F>
    void Render(const TLook& Look, F&& Draw) {
        if (FKept && FEpoch == KeptPicturesEpoch() && FLook == Look) return;
        FKept = false;
        std::forward<F>(Draw)();
        FLook = Look;
        FEpoch = KeptPicturesEpoch();
        FKept = true;
    }
    // The bitmap was replaced: its picture is gone.
    void Forget() { FKept = false; }

private:
    TLook FLook{};
    std::uint64_t FEpoch = 0;
    bool FKept = false;
};

// The settings of a pen, a brush and a font, for the looks that hold one.
struct TPenLook {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    TPenMode Mode = TPenMode::pmCopy;
    TPenLook() = default;
    explicit TPenLook(const TPen& Pen)
        : Color(Pen.Color()), Width(Pen.Width()), Style(Pen.Style()), Mode(Pen.Mode()) {}
    bool operator==(const TPenLook&) const = default;
};
struct TBrushLook {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
    TBrushLook() = default;
    explicit TBrushLook(const TBrush& Brush) : Color(Brush.Color()), Style(Brush.Style()) {}
    bool operator==(const TBrushLook&) const = default;
};
struct TFontLook {
    String Name;
    int Height = 0;
    TColor Color = clBlack;
    TFontStyles Style;
    TFontLook() = default;
    explicit TFontLook(const TFont& Font)
        : Name(Font.Name()), Height(Font.Height()), Color(Font.Color()), Style(Font.Style()) {}
    bool operator==(const TFontLook&) const = default;
};

// Pen modes whose result does not depend on the pixel beneath (or that
// leave it): drawing in them twice gives the same picture as once.
constexpr bool Repeatable(TPenMode Mode) {
    return Mode == TPenMode::pmCopy || Mode == TPenMode::pmNotCopy || Mode == TPenMode::pmBlack ||
           Mode == TPenMode::pmWhite || Mode == TPenMode::pmNop;
}
