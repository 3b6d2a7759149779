#pragma once
// Controls: bounds, parent, visibility, painting and mouse input.
//
// Every form owns one back buffer (its client area). A control's canvas is
// bound to that buffer at the control's position, clipped to its bounds and
// to every ancestor's client area, and empty while the control or an
// ancestor is hidden or has no form. So Paint called from a setter draws at
// once, and Invalidate marks the area for the message loop's next paint.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Classes.hpp"
#include "platform/Graphics.hpp"

class TWinControl;
class TCustomForm;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

// The shift-state item that says Button is held (ssLeft, ssRight, ssMiddle).
constexpr TShiftStateItem HeldState(TMouseButton Button) {
    switch (Button) {
    case TMouseButton::mbRight: return TShiftStateItem::ssRight;
    case TMouseButton::mbMiddle: return TShiftStateItem::ssMiddle;
    case TMouseButton::mbLeft: break;
    }
    return TShiftStateItem::ssLeft;
}

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
// A turn of the mouse wheel: WheelDelta is WHEEL_DELTA per notch, positive
// away from the user; MousePos in the control's client coordinates. Setting
// Handled keeps the turn from the parent.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
constexpr int WHEEL_DELTA = 120;

// Opaque: the control paints every pixel of its bounds, so nothing beneath
// needs painting first.
enum class TControlStyleItem { csOpaque, csCaptureMouse, csClickEvents, csDoubleClicks, csAcceptsControls };
using TControlStyle = TSet<TControlStyleItem>;

// Virtual key codes the keyboard handlers see.
namespace vk {
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
}  // namespace vk

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    String ClassName() const override { return "TControl"; }

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    // The kind of control, without a cast (painting asks it of every
    // child): windowed, and the form it is, if it is one.
    virtual bool Windowed() const { return false; }
    virtual TCustomForm* AsForm() const { return nullptr; }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // The form whose back buffer this control paints on (none while unparented).
    TCustomForm* ParentForm() const;
    // Position of the client (0, 0) in form client coordinates.
    TPoint ClientOrigin() const;

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    // Visible, and every ancestor visible, up to a form.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    // With ParentColor the parent's colour shows through.
    TColor Color() const;
    virtual void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    TFont* Font() const { return FFont.get(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }

    TControlStyle ControlStyle;

    // The canvas, bound to the form's back buffer for this control's bounds.
    TCanvas* Canvas();
    virtual void Paint();
    // Immediate repaint of the control's area (what lies beneath included).
    void Repaint();
    void Refresh() { Repaint(); }
    // Deferred repaint when the message loop is idle.
    void Invalidate();
    // Draws the control as it shows on its form, its top-left corner at
    // (X, Y) of Canvas: the form first paints what is pending, or, hidden,
    // all of itself. A control on no form, or hidden itself or by a parent
    // below the form, has no picture: EInvalidOperation.
    void PaintTo(TCanvas* Canvas, int X, int Y);

    bool MouseCapture() const;
    void SetMouseCapture(bool Value);

    // Input entry points; the default raise the matching events.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Click();
    virtual void DblClick();
    // The wheel turned over the control; returns whether the turn was used
    // (else it goes on to the parent). The default asks OnMouseWheel.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;

    // The platform's message entry for mouse input (form client coordinates
    // converted to the control's own by the dispatcher).
    void DispatchMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void DispatchMouseMove(TShiftState Shift, int X, int Y);
    void DispatchMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

    // Paints this control (and, for windowed controls, its children) into the
    // form's back buffer, clipped to Area (form coordinates).
    virtual void PaintArea(const TRect& Area);

    // Form rectangle of the control clipped by its ancestors; empty when not showing.
    TRect VisibleRect() const;

protected:
    // Setters in one line: Change(FField, Value) stores a new value and
    // paints at once; Change(FField, Value, Show) shows it through Show
    // instead ([this] { Invalidate(); }, or dependent fields first, then Paint).
    template <class T>
    bool Change(T& Field, const std::type_identity_t<T>& Value) {
        return ::Change(Field, Value, [this] { Paint(); });
    }
    template <class T, class Show>
    bool Change(T& Field, const std::type_identity_t<T>& Value, Show&& Shown) {
        return ::Change(Field, Value, Shown);
    }
    virtual void FontChanged();
    void ParentFontChanged();

private:
    TCanvas* BindCanvas(const TRect& Clip);
    template <class F>
    void PaintClipped(const TRect& Clip, F Body);
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TWinControl* FParent = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    bool FParentFont = true;
    bool FParentColor = false;
    bool FFontFromParent = false;
    bool FClicked = false;
    bool FPainting = false;
    TRect FPaintClip;
    TColor FColor = clBtnFace;
    String FHint;
    bool FShowHint = false;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TCanvas> FCanvas;
    friend class TWinControl;
};

// A window-less control: paints on its parent's surface within its bounds.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    String ClassName() const override { return "TGraphicControl"; }
};

// A control that holds child controls.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    String ClassName() const override { return "TWinControl"; }
    bool Windowed() const override { return true; }

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const;
    // The topmost visible child under a client point (windowed children lie
    // above graphic ones); disabled children are skipped when AllowDisabled
    // is false.
    TControl* ControlAtPos(TPoint Pos, bool AllowDisabled) const;

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }
    // Stored as resources give it; focus moves in creation order.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }
    bool Focused() const;
    bool CanFocus() const;
    void SetFocus();
    virtual void KeyDown(int& Key, TShiftState Shift);
    TKeyEvent OnKeyDown;

    void PaintArea(const TRect& Area) override;

protected:
    // Paints the control's own background (erased with Color) and face
    // (Paint) before its children.
    virtual void PaintWindow();
    // Fills the client with Color, except under the wide children that
    // paint every pixel of their bounds anyway.
    void EraseBackground(TCanvas* Canvas) const;
    // Visible, and opaque or windowed (a windowed control erases its whole client).
    static bool CoversBounds(const TControl* Child);
    // Covers its bounds, and wide enough to be worth leaving out of the fill.
    static bool LeftOut(const TControl* Child);
    void FontChanged() override;
    // Deletes every child control (a form does this while still a form).
    void DestroyControls();

private:
    // The background, the face and the children, clipped to Area.
    void PaintLayers(const TRect& Area);
    std::uint64_t CoverLayout() const;
    std::vector<TControl*> FControls;
    // The background fill leaves out the children that cover their bounds.
    bool FCutCovered = true;
    bool FTabStop = false;
    int FTabOrder = -1;
    friend class TControl;
};

// A windowed control with a canvas of its own; an invalidation repaint
// erases its background with Color before Paint.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    String ClassName() const override { return "TCustomControl"; }
};

// The control's picture (PaintTo) in a bitmap of the control's size.
std::unique_ptr<TBitmap> PaintToBitmap(TControl* Control);
