#pragma once
// The basic shape: a small rectangle, rounded rectangle or ellipse with a
// border style and state colours, rendered into a bitmap of its own that
// the owning control copies into its picture.

#include <cstdint>
#include <memory>

#include "platform/Controls.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Graphics.hpp"

namespace qxBase {

enum TqxBorderStyle { bsNone, bsSingle, bsRaised, bsLowered };

// The darkened form of a colour for unlit LEDs and empty tracks: every byte
// of the value shifted right by one (meant for plain RGB colours).
constexpr TColor DarkColor(TColor Color) {
    return static_cast<TColor>((static_cast<std::uint32_t>(Color) >> 1) & 0x7F7F7F7Fu);
}

class TqxBasicShape : public TPersistent {
public:
    explicit TqxBasicShape(TGraphicControl* AControl);
    ~TqxBasicShape() override;
    String ClassName() const override { return "TqxBasicShape"; }

    // Owning control, repainted after a change while RepaintOwner is set; not owned.
    TGraphicControl* Control;
    // Stand-by colours win over Active; takes effect at the next RenderShape.
    bool StandBy = false;
    bool RepaintOwner = true;

    TShapeType Shape() const { return FShape; }
    // Only rectangles, rounded rectangles and ellipses; other shapes are ignored.
    void SetShape(TShapeType Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    TqxBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TqxBorderStyle Value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    TColor BGColor() const { return FBGColor; }
    void SetBGColor(TColor Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor Value);
    TColor InactiveColor() const { return FInactiveColor; }
    void SetInactiveColor(TColor Value);
    TColor StandByColor() const { return FStandByColor; }
    void SetStandByColor(TColor Value);
    TColor HilightColor() const { return FHilightColor; }
    void SetHilightColor(TColor Value);
    TColor ShaddowColor() const { return FShaddowColor; }
    void SetShaddowColor(TColor Value);
    bool Active() const { return FActive; }
    void SetActive(bool Value);

    TBitmap* Bitmap() const { return FBitmap.get(); }
    void RenderShape();
    // Replaces the bitmap by a new one of the given size; draws nothing.
    void ResizeBitmap(int AWidth, int AHeight);

private:
    template <class T>
    void Change(T& Field, T Value);
    // Renders and, while RepaintOwner is set, repaints the owning control.
    void Redraw();
    void RenderBody(TCanvas* Canvas) const;
    void RenderBorder3D(TCanvas* Canvas) const;
    TColor BodyColor() const;

    TShapeType FShape = TShapeType::stRectangle;
    int FWidth = 13;
    int FHeight = 13;
    TqxBorderStyle FBorderStyle = bsLowered;
    int FBorderWidth = 1;
    TColor FBGColor = clSilver;
    TColor FBorderColor = clBlue;
    TColor FActiveColor = clLime;
    TColor FInactiveColor = clGray;
    TColor FStandByColor = clSilver;
    TColor FHilightColor = clWhite;
    TColor FShaddowColor = clGray;
    bool FActive = true;
    std::unique_ptr<TBitmap> FBitmap;
};

}  // namespace qxBase

#include "platform/streaming/Registry.hpp"

namespace qxBase {

// Publishes a shape descendant's properties (Width and Height only when the
// descendant has them: a support always takes its control's size).
template <class Shape>
void PublishShapeProperties(streaming::TRegistrar<Shape>& Registrar, bool Sized) {
    Registrar.Enum("Shape", &Shape::Shape, &Shape::SetShape,
                   {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"});
    if (Sized)
        Registrar.Integer("Width", &Shape::Width, &Shape::SetWidth)
            .Integer("Height", &Shape::Height, &Shape::SetHeight);
    Registrar.Enum("BorderStyle", &Shape::BorderStyle, &Shape::SetBorderStyle, {"bsNone", "bsSingle", "bsRaised", "bsLowered"})
        .Integer("BorderWidth", &Shape::BorderWidth, &Shape::SetBorderWidth)
        .Color("BorderColor", &Shape::BorderColor, &Shape::SetBorderColor)
        .Color("ActiveColor", &Shape::ActiveColor, &Shape::SetActiveColor)
        .Color("InactiveColor", &Shape::InactiveColor, &Shape::SetInactiveColor)
        .Color("StandByColor", &Shape::StandByColor, &Shape::SetStandByColor)
        .Color("HilightColor", &Shape::HilightColor, &Shape::SetHilightColor)
        .Color("ShaddowColor", &Shape::ShaddowColor, &Shape::SetShaddowColor);
}

}  // namespace qxBase
