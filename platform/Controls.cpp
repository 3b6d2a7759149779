/*
 * Keeps the tree of controls, draws it into the form's back buffer and turns raw mouse input into
 * events. Changes to bounds, visibility, colour or font end in Invalidate, which hands the visible
 * area to the form found at the root of the parent chain. Painting runs from parent to child: a
 * window control fills its background, paints itself, then paints its children within the same
 * clip. VisibleRect, ClientOrigin and the canvas all work in the form's client coordinates, and
 * all of them depend on the parent links, so a control must report to its form before it is
 * unlinked.
 */
#include "platform/Controls.hpp"

#include <algorithm>

#include "platform/Forms.hpp"

namespace {

bool IsLeftOnly(TMouseButton Button) {
    return Button == TMouseButton::mbLeft;
}

// Pieces minus Hole: each piece the hole meets gives way to the bands above
// and below the hole (whole width, so fills stay long) and the parts left
// and right of it.
void CutHole(std::vector<TRect>& Pieces, const TRect& Hole) {
    // The index stays put after a cut, because the last piece has moved into slot i and must be
    // tested too. The bands pushed afterwards no longer meet the hole, so they are passed over
    // when reached. A piece {0,0,100,50} with a hole {20,10,60,30} becomes {0,0,100,10},
    // {0,30,100,50}, {0,10,20,30} and {60,10,100,30}.
    for (std::size_t i = 0; i < Pieces.size();) {
        // A copy, since the slot is overwritten before the bands are built from it.
        const TRect piece = Pieces[i];
        const TRect cut = IntersectRect(piece, Hole);
        if (cut.IsEmpty()) {
            ++i;
            continue;
        }
        Pieces[i] = Pieces.back();
        Pieces.pop_back();
        if (piece.Top < cut.Top) Pieces.push_back({piece.Left, piece.Top, piece.Right, cut.Top});
        if (cut.Bottom < piece.Bottom) Pieces.push_back({piece.Left, cut.Bottom, piece.Right, piece.Bottom});
        if (piece.Left < cut.Left) Pieces.push_back({piece.Left, cut.Top, cut.Left, cut.Bottom});
        if (cut.Right < piece.Right) Pieces.push_back({cut.Right, cut.Top, piece.Right, cut.Bottom});
    }
}

}  // namespace

// ---- TControl ------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner),
      ControlStyle{TControlStyleItem::csCaptureMouse, TControlStyleItem::csClickEvents,
                   TControlStyleItem::csDoubleClicks},
      FFont(std::make_unique<TFont>()),
      FCanvas(std::make_unique<TCanvas>()) {
    FFont->OnChange = [this](TObject*) { FontChanged(); };
}

// The form is told while the parent chain still leads to it. SetParent(nullptr) then takes the
// control out of its parent's list, which the loop in DestroyControls relies on to end.
TControl::~TControl() {
    if (TCustomForm* form = ParentForm()) form->ControlRemoved(this);
    if (FParent) SetParent(nullptr);
}

// The size limits are checked before any field changes, so an exception there leaves the old
// bounds intact. Negative sizes are stored as 0.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    // Every control may be drawn through a bitmap of its size.
    CheckBitmapLimits(Name().empty() ? ClassName() : Name(), AWidth, AHeight);
    // Called before and after the move, so that both the area left behind and the area newly
    // covered are repainted.
    Invalidate();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = std::max(AWidth, 0);
    FHeight = std::max(AHeight, 0);
    Invalidate();
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
    if (FParent) {
        // The old area and the old form can be found only while FParent is still set, so both
        // calls come before the unlinking.
        Invalidate();
        if (TCustomForm* form = ParentForm()) form->ControlRemoved(this);
        std::erase(FParent->FControls, this);
    }
    FParent = AParent;
    if (FParent) {
        // Appending puts the control above its earlier siblings of the same kind, in painting as
        // well as in ControlAtPos.
        FParent->FControls.push_back(this);
        if (FParentFont) ParentFontChanged();
        Invalidate();
    }
}

TCustomForm* TControl::ParentForm() const {
    const TControl* top = this;
    while (top->FParent) top = top->FParent;
    // Null when the topmost control is not a form, so callers have to test the result.
    return top->AsForm();
}

// The root's own position is left out, which makes the result relative to the form's client area:
// a control at (10,5) in a panel at (20,30) on the form gives (30,35). The sums are 64 bits wide
// so that deep nesting cannot overflow before the clamp.
TPoint TControl::ClientOrigin() const {
    std::int64_t x = 0, y = 0;
    for (const TControl* c = this; c->FParent; c = c->FParent) {
        x += c->FLeft;
        y += c->FTop;
    }
    return {ClampCoord(x), ClampCoord(y)};
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible) return;
    // Must precede the change of FVisible: a hidden control has an empty VisibleRect, and
    // Invalidate would then do nothing.
    if (!Value) Invalidate();
    FVisible = Value;
    if (Value) Invalidate();
}

// Needs every control on the way up to be visible and the root to be a form. A hidden form still
// counts while its FPaintingHidden is set.
bool TControl::Showing() const {
    const TControl* top = this;
    for (; top->FParent; top = top->FParent)
        if (!top->FVisible) return false;
    const TCustomForm* form = top->AsForm();
    return form && (top->FVisible || form->FPaintingHidden);
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    Invalidate();
}

TColor TControl::Color() const {
    if (FParentColor && FParent) return FParent->Color();
    return FColor;
}

void TControl::SetColor(TColor Value) {
    // An equal colour still goes through while the parent's colour is in use, because setting it
    // has to end that link.
    if (Value == FColor && !FParentColor) return;
    FColor = Value;
    FParentColor = false;
    Invalidate();
}

void TControl::SetParentColor(bool Value) {
    if (Value == FParentColor) return;
    FParentColor = Value;
    Invalidate();
}

void TControl::SetParentFont(bool Value) {
    if (Value == FParentFont) return;
    FParentFont = Value;
    if (Value) ParentFontChanged();
}

// A font changed directly stops following the parent; a change copied in by ParentFontChanged,
// marked by FFontFromParent, keeps the link.
void TControl::FontChanged() {
    if (!FFontFromParent) FParentFont = false;
    Invalidate();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    FFontFromParent = true;
    FFont->Assign(FParent->Font());
    FFontFromParent = false;
}

// ---- painting ---------------------------------------------------------------------------

TRect TControl::VisibleRect() const {
    // Clips the control to each ancestor in turn; a child 50 wide at x 90 in a parent 100 wide
    // keeps 10 columns. Siblings lying on top are not subtracted.
    if (!Showing()) return {};
    const TPoint origin = ClientOrigin();
    TRect visible = Bounds(origin.X, origin.Y, FWidth, FHeight);
    for (const TControl* c = FParent; c; c = c->FParent) {
        const TPoint o = c->ClientOrigin();
        visible = IntersectRect(visible, Bounds(o.X, o.Y, c->FWidth, c->FHeight));
    }
    return visible;
}

// Without a form or with an empty clip the caller still gets a canvas, but an unbound one, never
// null.
TCanvas* TControl::BindCanvas(const TRect& Clip) {
    TCustomForm* form = ParentForm();
    if (!form || Clip.IsEmpty()) {
        FCanvas->Unbind();
        return FCanvas.get();
    }
    FCanvas->Bind(form->BackBuffer()->Surface(), ClientOrigin(), Clip);
    form->Touch(Clip);
    return FCanvas.get();
}

TCanvas* TControl::Canvas() {
    // During a paint the clip being painted applies; at other times drawing may reach the whole
    // visible part of the control.
    return BindCanvas(FPainting ? FPaintClip : VisibleRect());
}

void TControl::Paint() {}

// Runs Body with the canvas clipped to Clip (a paint of part of the control).
template <class F>
void TControl::PaintClipped(const TRect& Clip, F Body) {
    const TTemporaryValue painting(FPainting, true);
    const TTemporaryValue clip(FPaintClip, Clip);
    Body();
}

void TControl::PaintArea(const TRect& Area) {
    const TRect clip = IntersectRect(VisibleRect(), Area);
    if (clip.IsEmpty()) return;
    PaintClipped(clip, [this] { Paint(); });
}

// An opaque control can paint alone. For others the form repaints the area, so that what lies
// beneath is drawn first. A non-empty VisibleRect implies Showing, hence ParentForm is not null
// here.
void TControl::Repaint() {
    const TRect area = VisibleRect();
    if (area.IsEmpty()) return;
    if (ControlStyle.Contains(TControlStyleItem::csOpaque)) {
        PaintArea(area);
        return;
    }
    ParentForm()->PaintArea(area);
}

void TControl::Invalidate() {
    const TRect area = VisibleRect();
    if (area.IsEmpty()) return;
    ParentForm()->InvalidateArea(area);
}

void TControl::PaintTo(TCanvas* Target, int X, int Y) {
    const String name = Name().empty() ? ClassName() : Name();
    TCustomForm* form = ParentForm();
    if (!form) throw EInvalidOperation("Cannot paint " + name + ": it is on no form");
    form->PaintedForRequest([&] {
        if (!Showing()) throw EInvalidOperation("Cannot paint " + name + ": it or a parent is hidden");
        const TPoint origin = ClientOrigin();
        const TRect area = VisibleRect();
        // Shifts form coordinates so that the control's corner lands on (X, Y). With its origin at
        // x 30, only x 50 onwards visible and X 0, the copy starts at 20, so clipped parts leave a
        // gap instead of moving the picture.
        const std::int64_t dx = std::int64_t{X} - origin.X, dy = std::int64_t{Y} - origin.Y;
        const TRect to = Bounds(area.Left + dx, area.Top + dy, area.Width(), area.Height());
        Target->CopyRect(to, form->BackBuffer()->Canvas(), area);
    });
}

// The bitmap has the control's full size, though PaintTo copies only the part its parents do not
// clip. A control that is hidden or on no form makes PaintTo throw.
std::unique_ptr<TBitmap> PaintToBitmap(TControl* Control) {
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(Control->Width(), Control->Height());
    Control->PaintTo(picture->Canvas(), 0, 0);
    return picture;
}

// ---- mouse ---------------------------------------------------------------------------------

bool TControl::MouseCapture() const {
    TCustomForm* form = ParentForm();
    return form && form->CaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value) {
    TCustomForm* form = ParentForm();
    if (!form) return;
    // Releasing takes effect only for the control that holds the capture, so it cannot end
    // another's.
    if (Value)
        form->SetCaptureControl(this);
    else if (form->CaptureControl() == this)
        form->SetCaptureControl(nullptr);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

bool TControl::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    return handled;
}

void TControl::DispatchMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const bool doubleClick = Shift.Contains(TShiftStateItem::ssDouble) &&
                             ControlStyle.Contains(TControlStyleItem::csDoubleClicks);
    // A control without csDoubleClicks sees the second press as an ordinary one, and can raise a
    // second Click from it.
    if (!doubleClick) Shift.Exclude(TShiftStateItem::ssDouble);
    // Captured before any handler runs, so the release comes back to this control even when the
    // pointer has left it.
    if (ControlStyle.Contains(TControlStyleItem::csCaptureMouse)) SetMouseCapture(true);
    const bool clickEvents = ControlStyle.Contains(TControlStyleItem::csClickEvents);
    if (doubleClick) {
        if (clickEvents && IsLeftOnly(Button)) DblClick();
    } else {
        // A press of another button clears a pending click. A double click leaves FClicked alone;
        // the first release has already cleared it, so the second raises no further Click.
        FClicked = clickEvents && IsLeftOnly(Button);
    }
    MouseDown(Button, Shift, X, Y);
}

void TControl::DispatchMouseMove(TShiftState Shift, int X, int Y) {
    MouseMove(Shift, X, Y);
}

void TControl::DispatchMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    SetMouseCapture(false);
    if (FClicked && IsLeftOnly(Button)) {
        // Cleared before Click runs, so one press gives at most one click. A release outside the
        // client area uses up the press without clicking, and Click comes before MouseUp.
        FClicked = false;
        if (ClientRect().Contains({X, Y})) Click();
    }
    MouseUp(Button, Shift, X, Y);
}

// ---- TGraphicControl ---------------------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

// ---- TWinControl -----------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
    ControlStyle.Include(TControlStyleItem::csAcceptsControls);
}

TWinControl::~TWinControl() {
    // Children must go while FControls still exists, as their destructors erase themselves from
    // it.
    DestroyControls();
}

void TWinControl::DestroyControls() {
    while (!FControls.empty()) delete FControls.back();
}

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FControls[static_cast<std::size_t>(Index)];
}

// Pos is in this control's client coordinates, like the children's bounds. Unless AllowDisabled is
// set, a disabled child is passed over and one beneath it can be hit.
TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled) const {
    auto hits = [&](const TControl* c) {
        return c->Visible() && (AllowDisabled || c->Enabled()) && c->BoundsRect().Contains(Pos);
    };
    // Windowed children lie above graphic ones; later children above earlier.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if ((*it)->Windowed() && hits(*it)) return *it;
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (!(*it)->Windowed() && hits(*it)) return *it;
    return nullptr;
}

bool TWinControl::Focused() const {
    TCustomForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

bool TWinControl::CanFocus() const {
    if (!Showing()) return false;
    // The walk includes the root, so a disabled form or panel keeps everything inside it from
    // taking the focus.
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus() {
    if (TCustomForm* form = ParentForm()) form->SetActiveControl(this);
}

void TWinControl::KeyDown(int& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

// Windowed children count even when not opaque, because PaintWindow erases their whole background
// itself.
bool TWinControl::CoversBounds(const TControl* Child) {
    return Child->Visible() && (Child->ControlStyle.Contains(TControlStyleItem::csOpaque) || Child->Windowed());
}

// Leaving a child out of the fill costs a span on each of its rows; below
// this width filling beneath it costs less (it paints over that anyway).
constexpr int kWorthLeavingOut = 64;

bool TWinControl::LeftOut(const TControl* Child) {
    return CoversBounds(Child) && Child->Width() >= kWorthLeavingOut;
}

void TWinControl::EraseBackground(TCanvas* Canvas) const {
    Canvas->Brush()->SetColor(Color());
    if (!FCutCovered) {
        Canvas->FillRect(ClientRect());
        return;
    }
    // Reused from paint to paint: a repaint allocates nothing once warm.
    thread_local std::vector<TRect> pieces;
    // Starts from the whole client area and keeps the vector's capacity; each wide covering child
    // is then cut out before the remaining pieces are filled.
    pieces.assign(1, ClientRect());
    for (const TControl* child : FControls)
        if (LeftOut(child)) CutHole(pieces, child->BoundsRect());
    for (const TRect& piece : pieces) Canvas->FillRect(piece);
}

// Where the children left out of the fill lie, folded into one number
// (FNV-1a over their rectangles).
std::uint64_t TWinControl::CoverLayout() const {
    // Moving, hiding or resizing a left-out child changes the sequence of numbers mixed in, as
    // does a child crossing the width limit. PaintArea compares the values before and after
    // painting.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](int Value) {
        hash = (hash ^ static_cast<std::uint32_t>(Value)) * 1099511628211ull;
    };
    for (const TControl* child : FControls) {
        if (!LeftOut(child)) continue;
        const TRect r = child->BoundsRect();
        for (const int v : {r.Left, r.Top, r.Right, r.Bottom}) mix(v);
    }
    return hash;
}

void TWinControl::PaintWindow() {
    EraseBackground(Canvas());
    Paint();
}

void TWinControl::PaintArea(const TRect& Area) {
    // Taken before painting, since the background is cut around the children as they lie now. If a
    // child shrinks from 200 to 120 wide while painting, the 80 columns it gave up were never
    // filled, and the second pass fills them.
    const std::uint64_t layout = CoverLayout();
    PaintLayers(Area);
    // A child that sized itself while painting (an automatic size) left part
    // of its old bounds unpainted: paint again, erasing everything.
    if (CoverLayout() != layout) {
        const TTemporaryValue erasingAll(FCutCovered, false);
        PaintLayers(Area);
    }
}

void TWinControl::PaintLayers(const TRect& Area) {
    const TRect clip = IntersectRect(VisibleRect(), Area);
    if (clip.IsEmpty()) return;
    // The control's own layer comes first, because its fill would otherwise wipe out the graphic
    // children. The children get the clip already cut to this control and narrow it further to
    // their own visible area.
    PaintClipped(clip, [this] { PaintWindow(); });
    // Graphic children lie on the parent's surface, windowed ones above them.
    for (const bool windowed : {false, true})
        for (std::size_t i = 0; i < FControls.size(); ++i)
            if (FControls[i]->Windowed() == windowed) FControls[i]->PaintArea(clip);
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    // Each child decides for itself whether it follows the parent's font. Window controls that do
    // pass the change on to their own children in the same way.
    for (TControl* child : FControls) child->ParentFontChanged();
}

// ---- TCustomControl ------------------------------------------------------------------------------

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}
