/*
 * Implements a text label, a check box and a push button, and registers their properties for form
 * resources. Setters return at once when the value is unchanged; otherwise they store it, and
 * those that affect the picture call Invalidate so that Paint draws from the fields. The label
 * also sizes itself to its caption, which waits until loading is over. Keyboard input on the two
 * buttons ends in Click, after the base class has seen the key.
 */
#include "platform/StdCtrls.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/WidgetLook.hpp"
#include "platform/streaming/Registry.hpp"
#include "platform/text/Text.hpp"

namespace {

bool IsLoading(const TComponent* Component) {
    return Component->ComponentState().Contains(TComponentStateItem::csLoading);
}

// The control's font on its canvas; the canvas is bound afresh each time.
TCanvas* CanvasWithFont(TControl* Control) {
    TCanvas* canvas = Control->Canvas();
    canvas->Font()->Assign(Control->Font());
    return canvas;
}

// The first of Wanted in Text from From on, or Text's end.
std::size_t FindOr(std::string_view Text, char Wanted, std::size_t From) {
    // From may equal the text's size: the search length is then zero and the end is returned. A
    // larger From would wrap the length around.
    const void* found = std::memchr(Text.data() + From, Wanted, Text.size() - From);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - Text.data()) : Text.size();
}

// Calls Line for each line of Text, in order, while it returns true: CR,
// LF and CR LF end a line. A caption may be megabytes long, so both breaks
// are searched for with the C library, each only past the one found last.
template <class F>
void ForEachLine(std::string_view Text, F Line) {
    std::size_t start = 0;
    std::size_t cr = FindOr(Text, '\r', 0), lf = FindOr(Text, '\n', 0);
    while (true) {
        const std::size_t end = std::min(cr, lf);
        // The line is passed on before the end is tested, so an empty text gives one empty line
        // and "a" followed by LF gives "a" and an empty line.
        if (!Line(Text.substr(start, end - start)) || end == Text.size()) return;
        // For "a", CR, LF, "b" the first end is 1; LF follows the CR, so start becomes 3 and the
        // next line is "b".
        start = end + (end == cr && end + 1 < Text.size() && Text[end + 1] == '\n' ? 2 : 1);
        // A break still ahead is kept, so a text without any CR is searched for one only once, not
        // again for each line.
        if (cr < start) cr = FindOr(Text, '\r', start);
        if (lf < start) lf = FindOr(Text, '\n', start);
    }
}

// The classic check mark, 7 x 7 pixels.
constexpr std::array<const char*, 7> kCheckMark{
    "......#",
    ".....##",
    "#...###",
    "##.###.",
    "#####..",
    ".###...",
    "..#....",
};
constexpr int kBoxSize = 13;
constexpr int kCaptionGap = 4;
constexpr int kButtonFocusInset = 4;

}  // namespace

// ---- TLabel ---------------------------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    // Opaque while it fills its background.
    ControlStyle.Include(TControlStyleItem::csOpaque);
    SetParentColor(true);
    SetBounds(0, 0, 65, 13);
}

void TLabel::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    AdjustBounds();
    // Needed besides AdjustBounds, since a new caption may leave the size as it was.
    Invalidate();
}

void TLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment) return;
    FAlignment = Value;
    Invalidate();
}

void TLabel::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    // csOpaque has to follow the flag, because Paint leaves the background unfilled when the label
    // is transparent.
    if (Value)
        ControlStyle.Exclude(TControlStyleItem::csOpaque);
    else
        ControlStyle.Include(TControlStyleItem::csOpaque);
    Invalidate();
}

void TLabel::Loaded() {
    // The base runs first, as AdjustBounds does nothing while csLoading is set.
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

int TLabel::LineHeight() const {
    return text::Extent(*Font(), "").cy;
}

// Sizes the label to its text; the resource's values stand until Loaded.
void TLabel::AdjustBounds() {
    if (!FAutoSize || IsLoading(this)) return;
    // A label needs only its widest line and how many lines there are: one
    // pass over the caption.
    // A caption larger than any picture makes the largest label there is.
    const TSize text = text::LinesExtent(*Font(), FCaption);
    const TSize size = FitToBitmapLimits(text.cx, text.cy);
    // A right-aligned label keeps its right edge: at Left 100 and Width 50, a new width of 80
    // moves Left to 70. The sum is taken in 64 bits so that it cannot overflow before ClampCoord.
    // Other alignments keep the left edge.
    const int left =
        FAlignment == TAlignment::taRightJustify ? ClampCoord(std::int64_t{Left()} + Width() - size.cx) : Left();
    SetBounds(left, Top(), size.cx, size.cy);
}

void TLabel::Paint() {
    TCanvas* canvas = CanvasWithFont(this);
    if (!FTransparent) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(ClientRect());
    }
    // Lines below the clip show nothing: the walk stops there.
    const int lineHeight = LineHeight();
    const int bottom = canvas->ClipRect().Bottom;
    // Kept in 64 bits because many lines can add up to more than an int holds; it is narrowed only
    // once it is known to be below bottom.
    std::int64_t y = 0;
    ForEachLine(FCaption, [&](std::string_view Line) {
        if (y >= bottom) return false;
        int x = 0;
        if (FAlignment == TAlignment::taRightJustify) x = Width() - canvas->TextWidth(Line);
        // Text wider than the label gives a negative x and hangs over both sides: width 50 and
        // text 80 start at -15.
        if (FAlignment == TAlignment::taCenter) x = (Width() - canvas->TextWidth(Line)) / 2;
        look::Caption(canvas, x, static_cast<int>(y), Line, Enabled());
        y += lineHeight;
        return true;
    });
}

// ---- TButtonControl ---------------------------------------------------------------------------

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
    ControlStyle.Exclude(TControlStyleItem::csDoubleClicks);
    SetTabStop(true);
}

void TButtonControl::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    Invalidate();
}

// ---- TCheckBox ----------------------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    SetParentColor(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    Invalidate();
    // The base Click is named outright: this class's own Click would call SetChecked again with
    // the opposite value, without end. FChecked is already set, so whatever Click runs reads the
    // new state.
    TButtonControl::Click();
}

void TCheckBox::Click() {
    // The base Click is reached through SetChecked, so a toggle runs it once, just as a change
    // made in code does.
    SetChecked(!FChecked);
}

void TCheckBox::KeyDown(int& Key, TShiftState Shift) {
    // The base goes first and may change Key, so the test below sees what it left. Setting Key to
    // 0 marks the key as used.
    TButtonControl::KeyDown(Key, Shift);
    if (Key != vk::Space) return;
    Key = 0;
    Click();
}

void TCheckBox::PaintBox(TCanvas* Canvas, const TRect& Box) {
    const TRect inside = look::SunkenEdge(Canvas, Box);
    Canvas->Brush()->SetColor(Enabled() ? clWindow : clBtnFace);
    Canvas->FillRect(inside);
    if (!FChecked) return;
    const TColor ink = Enabled() ? clWindowText : clBtnShadow;
    // The mark starts one pixel inside the edge, and each row ends at its string's terminator. The
    // '#' of the first row, at col 6, lands at inside.Left + 7, inside.Top + 1.
    for (int row = 0; row < static_cast<int>(kCheckMark.size()); ++row)
        for (int col = 0; kCheckMark[row][col]; ++col)
            if (kCheckMark[row][col] == '#') Canvas->SetPixels(inside.Left + 1 + col, inside.Top + 1 + row, ink);
}

void TCheckBox::Paint() {
    TCanvas* canvas = CanvasWithFont(this);
    // At the default height of 17 the box spans rows 2 to 14.
    const int boxTop = (Height() - kBoxSize) / 2;
    PaintBox(canvas, {0, boxTop, kBoxSize, boxTop + kBoxSize});
    const TSize text = canvas->TextExtent(Caption());
    const int x = kBoxSize + kCaptionGap;
    const int y = (Height() - text.cy) / 2;
    look::Caption(canvas, x, y, Caption(), Enabled());
    // The mark runs one pixel outside the text, which leaves three of the gap's four pixels
    // between it and the box.
    if (Focused()) look::FocusMark(canvas, {x - 1, y - 1, x + text.cx + 1, y + text.cy + 1});
}

// ---- TButton --------------------------------------------------------------------------------------

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 75, 25);
}

void TButton::SetPressed(bool Value) {
    // MouseMove calls this on every move of a held button, so only a real change repaints.
    if (Value == FPressed) return;
    FPressed = Value;
    Invalidate();
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft) {
        // FHeld lasts from press to release, while FPressed says whether the button looks pushed
        // in at the moment.
        FHeld = true;
        SetPressed(true);
    }
    TButtonControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseMove(TShiftState Shift, int X, int Y) {
    // Dragging off the button raises it and dragging back pushes it in again, as FHeld stays set
    // meanwhile.
    if (FHeld) SetPressed(ClientRect().Contains({X, Y}));
    TButtonControl::MouseMove(Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft) {
        // Cleared before the base sees the release, so code run from there finds the button up.
        FHeld = false;
        SetPressed(false);
    }
    TButtonControl::MouseUp(Button, Shift, X, Y);
}

void TButton::KeyDown(int& Key, TShiftState Shift) {
    TButtonControl::KeyDown(Key, Shift);
    // Space and Return both click at once on the key press; FPressed is not touched, so the button
    // does not look pushed in.
    if (Key != vk::Space && Key != vk::Return) return;
    Key = 0;
    Click();
}

void TButton::Paint() {
    TCanvas* canvas = CanvasWithFont(this);
    if (FPressed)
        look::SunkenEdge(canvas, ClientRect());
    else
        look::RaisedEdge(canvas, ClientRect());
    const TSize text = canvas->TextExtent(Caption());
    // A pressed button moves its caption one pixel right and down: with width 75 and text 30, x
    // goes from 22 to 23.
    const int shift = FPressed ? 1 : 0;
    look::Caption(canvas, (Width() - text.cx) / 2 + shift, (Height() - text.cy) / 2 + shift, Caption(), Enabled());
    // The negative amount shrinks the rectangle, placing the mark inside the edge.
    if (Focused()) look::FocusMark(canvas, look::Inflate(ClientRect(), -kButtonFocusInset));
}

// ---- registration -------------------------------------------------------------------------------------

void RegisterStdCtrls() {
    using streaming::TRegistrar;
    // Values go in through the setters, so a caption read while csLoading is set does not resize
    // the label until Loaded.
    TRegistrar<TLabel>("TLabel", "TGraphicControl")
        .Creatable()
        .Str("Caption", &TLabel::Caption, &TLabel::SetCaption)
        .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
        .Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment,
              {"taLeftJustify", "taRightJustify", "taCenter"})
        .Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent);
    // Not marked Creatable: it carries Caption for the check box and the button, which name it as
    // their base.
    TRegistrar<TButtonControl>("TButtonControl", "TWinControl")
        .Str("Caption", &TButtonControl::Caption, &TButtonControl::SetCaption);
    TRegistrar<TCheckBox>("TCheckBox", "TButtonControl")
        .Creatable()
        .Boolean("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked);
    TRegistrar<TButton>("TButton", "TButtonControl").Creatable();
}
