#pragma once
// The rotary potentiometer: a round knob with a 3D rim and a mark (a short
// radial line or a dot) near its edge. Min to Max spread over an arc of 5
// radians centred on twelve o'clock, growing clockwise; the gap is at the
// bottom. Pressing and dragging anywhere turns the knob to the pointer's
// angle around the centre.

#include <compare>
#include <functional>
#include <memory>
#include <vector>

#include "base/qxSharedPictures.hpp"
#include "platform/Controls.hpp"

namespace qxKnob {

enum TMarkStyle { msLine, msCircle };

// The published values with their defaults.
struct TKnobSettings {
    bool FAllowUserDrag = true;
    TColor FActiveColor = clMaroon;
    TColor FInactiveColor = clGray;
    bool FShadow = true;
    int FTickLength = 5;
    int FTickWidth = 2;
    TColor FTickActiveColor = clAqua;
    TColor FTickInactiveColor = clSilver;
    int FPosition = 0;
    TMarkStyle FMarkStyle = msCircle;
    int FMax = 100;
    int FMin = 0;
    bool operator==(const TKnobSettings&) const = default;
};

// The knob and its new Position.
using TKnobChangeEvent = std::function<void(TObject* Sender, int Value)>;

class TqxKnob : public TGraphicControl, protected TKnobSettings {
public:
    explicit TqxKnob(TComponent* AOwner);
    String ClassName() const override { return "TqxKnob"; }

    // Presses, drags and the wheel turn the knob only while this is on.
    bool AllowUserDrag() const { return FAllowUserDrag; }
    void SetAllowUserDrag(bool Value) { Change(FAllowUserDrag, Value, [this] { Refresh(); }); }
    // The body when enabled and when disabled.
    TColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(TColor Value) { Change(FActiveColor, Value, [this] { Refresh(); }); }
    TColor InactiveColor() const { return FInactiveColor; }
    void SetInactiveColor(TColor Value) { Change(FInactiveColor, Value, [this] { Refresh(); }); }
    bool Shadow() const { return FShadow; }
    void SetShadow(bool Value) { Change(FShadow, Value, [this] { Refresh(); }); }
    // The dot's diameter.
    int TickLength() const { return FTickLength; }
    void SetTickLength(int Value) { Change(FTickLength, Value, [this] { Refresh(); }); }
    // The line's pen width.
    int TickWidth() const { return FTickWidth; }
    void SetTickWidth(int Value) { Change(FTickWidth, Value, [this] { Refresh(); }); }
    // The mark when enabled and when disabled.
    TColor TickActiveColor() const { return FTickActiveColor; }
    void SetTickActiveColor(TColor Value) { Change(FTickActiveColor, Value, [this] { Refresh(); }); }
    TColor TickInactiveColor() const { return FTickInactiveColor; }
    void SetTickInactiveColor(TColor Value) { Change(FTickInactiveColor, Value, [this] { Refresh(); }); }
    // Compared before it is clamped to Min, then Max (Max wins when
    // Min > Max): a value beyond a bound the knob sits at repaints and
    // raises OnChange again. A negative Position shows no mark.
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    TMarkStyle MarkStyle() const { return FMarkStyle; }
    void SetMarkStyle(TMarkStyle Value) { Change(FMarkStyle, Value, [this] { Refresh(); }); }
    // Both pull Position in without an event; nothing keeps Min below Max.
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Min() const { return FMin; }
    void SetMin(int Value);

    // After the repaint, with the new Position.
    TKnobChangeEvent OnChange;

    // The mark's angle in radians, clockwise from straight up: -2.5 at Min,
    // +2.5 at Max, 0 for an empty range.
    double Angle() const;
    // The value the pointer's angle around the centre gives, before the
    // Position rules clamp it.
    int ValueAt(int X, int Y) const;

    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // One per notch, ten with Shift, while AllowUserDrag is on.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;

private:
    // What the body's pixels depend on: it is drawn again only when one changes.
    struct TBodyLook {
        int Width = 0;
        int Height = 0;
        TColor Colour = clBlack;
        bool Shadow = false;
        auto operator<=>(const TBodyLook&) const = default;
    };
    // What the face shows: the body and the mark.
    struct TFaceLook {
        TBodyLook Body;
        bool Enabled = false;
        TKnobSettings Settings;
        bool operator==(const TFaceLook&) const = default;
    };
    void TurnTo(int X, int Y);
    // The body of Look over the face colour, drawn once for every knob that has that look.
    TBitmap* BodyPicture(const TBodyLook& Look);
    static void DrawBody(TCanvas* Canvas, const TBodyLook& Look);
    void DrawMark(TBitmap& Face) const;
    static const std::vector<TPoint>* DotPixels(int Half);
    static void PaintDot(TBitmap& Face, const std::vector<TPoint>& Dot, int X, int Y, TColor Colour);

    bool FDragging = false;
    TBodyLook BodyLook() const;
    qxBase::TSharedPicture<TBodyLook> FBody;
    // The face (body and mark) is drawn here whole, then copied in one go;
    // it is kept while its look stays.
    TBitmap FFace;
    TKeptPicture<TFaceLook> FFacePicture;
};

void Register();

}  // namespace qxKnob

using qxKnob::TqxKnob;
