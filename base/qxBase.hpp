#pragma once
// The basic shape: a small rectangle, rounded rectangle or ellipse with a
// border style and state colours, rendered into a bitmap of its own that
// the owning control copies into its picture.

#include <cstdint>
#include <memory>

#include "base/qxDesignTime.hpp"
#include "base/qxDrawing.hpp"
#include "platform/Controls.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Graphics.hpp"

namespace qxBase {

enum TqxBorderStyle { bsNone, bsSingle, bsRaised, bsLowered };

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

    // Drawn by the shape alone; owners copy it into their pictures.
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void RenderShape();
    // Grows whenever the bitmap is drawn again or replaced, so that an owner
    // keeping a picture made from it knows when to make it again.
    std::uint64_t Revision() const { return FRevision; }
    // Replaces the bitmap by a new one of the given size; draws nothing.
    void ResizeBitmap(int AWidth, int AHeight);

private:
    template <class T>
    void Change(T& Field, const std::type_identity_t<T>& Value) {
        ::Change(Field, Value, [this] { Redraw(); });
    }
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
    std::uint64_t FRevision = 0;
};

}  // namespace qxBase
