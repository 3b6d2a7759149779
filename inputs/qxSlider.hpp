#pragma once
// The fader: a narrow dark track up the middle of the control and a
// full-width thumb dragged up (larger values) and down with the left mouse
// button. A windowed control: it draws the track straight on its canvas and
// moves the thumb as a sprite, keeping the pixels under the thumb so that
// the old thumb is erased without redrawing the control.

#include <cstdint>
#include <memory>

#include "base/qxSharedPictures.hpp"
#include "platform/Controls.hpp"

namespace qxSlider {

class TqxSlider : public TCustomControl {
public:
    explicit TqxSlider(TComponent* AOwner);
    ~TqxSlider() override;
    String ClassName() const override { return "TqxSlider"; }

    // Each of these paints at once and then asks for a complete repaint.
    int TrackWidth() const { return FTrackWidth; }
    void SetTrackWidth(int Value);
    // Free rows between the control's ends and the track's.
    int TrackExtremityOffset() const { return FTrackExtremityOffset; }
    void SetTrackExtremityOffset(int Value);
    int ThumbHeight() const { return FThumbHeight; }
    void SetThumbHeight(int Value);
    bool ThumbCenterLine() const { return FThumbCenterLine; }
    void SetThumbCenterLine(bool Value);
    TColor ThumbCenterLineColor() const { return FThumbCenterLineColor; }
    void SetThumbCenterLineColor(TColor Value);

    // A MinValue below 0 or equal to MaxValue stores 0, and may exceed
    // MaxValue; a MaxValue above 100 or equal to MinValue stores 100. Both
    // pull Position into the range.
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    // Clamped to MinValue, else to MaxValue, before the comparison; a new
    // value raises OnChange, then moves the thumb. Also while a resource is
    // read, when the thumb itself is not drawn.
    int Position() const { return FPosition; }
    void SetPosition(int Value);

    TNotifyEvent OnChange;

    // Where the thumb was last drawn; Left is -1 while none is on the screen.
    TRect ThumbRect() const { return FThumbRect; }

    void Paint() override;
    void PaintArea(const TRect& Area) override;
    // A left press on the thumb starts a drag; a move changes Position by
    // the pointer's distance from the press.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // Up/Down one, PgUp/PgDn ten, Home MinValue, End MaxValue.
    void KeyDown(int& Key, TShiftState Shift) override;
    // One per notch, ten with Shift, unless OnMouseWheel handled the turn.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

protected:
    // Erases the old thumb, saves what lies under the new place and draws
    // the thumb there; nothing while a resource is read.
    virtual void DrawThumb();
    void PaintWindow() override;

private:
    // The erased control with its track, shared by the sliders of that look.
    struct TPlainLook {
        int Width = 0;
        int Height = 0;
        TColor Color = clBlack;
        int TrackWidth = 0;
        int TrackExtremityOffset = 0;
        auto operator<=>(const TPlainLook&) const = default;
    };
    // The thumb's face, shared as the plain picture is.
    struct TFaceLook {
        int Width = 0;
        int ThumbHeight = 0;
        bool ThumbCenterLine = false;
        TColor ThumbCenterLineColor = clBlack;
        auto operator<=>(const TFaceLook&) const = default;
    };
    // Paints at once, then asks for a complete repaint.
    void Redraw();
    void DrawTrack(TCanvas* Canvas) const;
    TRect ThumbRectAt() const;
    TRect SpriteRect() const;
    // The thumb's face on Thumb, the rectangle it takes on Canvas.
    void DrawThumbFace(TCanvas* Canvas, const TRect& Thumb) const;
    // The face at FThumbRect: copied from its shared picture where the
    // face covers all it is copied over.
    void PaintThumbFace(TCanvas* Canvas);
    bool FaceFillsItsPicture() const;
    TBitmap* PlainPicture();
    TBitmap* FacePicture();
    void RestoreBackground(TCanvas* Canvas);
    void SaveBackground(TCanvas* Canvas);
    void HideFocusMark();
    void ShowFocusMark();
    void ToggleFocusMark();
    int DragValue(int Y) const;
    void MoveBy(std::int64_t Delta);

    TRect FThumbRect{-1, 0, 0, 0};
    // The pixels of FSavedRect as they were before the thumb covered them:
    // the thumb's part inside the control.
    std::unique_ptr<TBitmap> FBackground;
    TRect FSavedRect;
    bool FDragging = false;
    int FDragY = 0;
    int FDragPosition = 0;
    bool FFocusMarkShown = false;
    int FTrackWidth = 3;
    int FTrackExtremityOffset = 10;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FPosition = 0;
    int FThumbHeight = 32;
    bool FThumbCenterLine = true;
    TColor FThumbCenterLineColor = clRed;
    qxBase::TSharedPicture<TPlainLook> FPlain;
    qxBase::TSharedPicture<TFaceLook> FFace;
};

void Register();

}  // namespace qxSlider

using qxSlider::TqxSlider;
