/*
 * Runs a tabbed page control and a track bar: their state, mouse and key input, painting, and
 * registration for form resources. A sheet joins or leaves a page control through SetParent, and
 * InsertPage and RemovePage then keep the page list, the sheet's back pointer and the active page
 * in step. ChangeActivePage does the switching of pages; OnChange of the page control comes from
 * SelectByUser, so a switch made by code is silent. The track bar derives its geometry afresh from
 * its properties in Layout, which hit tests and painting share, and its position changes through
 * SetPosition, which clamps it and reports the change.
 */
#include "platform/ComCtrls.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/Forms.hpp"
#include "platform/SysUtils.hpp"
#include "platform/WidgetLook.hpp"
#include "platform/streaming/Registry.hpp"
#include "platform/text/Text.hpp"

namespace {

bool IsLoading(const TComponent* Component) {
    return Component->ComponentState().Contains(TComponentStateItem::csLoading);
}

// A control counts as within itself, and a null Control gives false, so a form without an active
// control needs no separate test.
bool IsWithin(const TControl* Control, const TControl* Ancestor) {
    for (const TControl* c = Control; c; c = c->Parent())
        if (c == Ancestor) return true;
    return false;
}

// Tab row: inactive tabs span kTabTop..kBodyTop; the active one grows by
// kActiveGrow to the sides and covers the body's top edge.
constexpr int kTabTop = 2;
constexpr int kBodyTop = 20;
constexpr int kTabStart = 2;
constexpr int kTabPadding = 6;
constexpr int kActiveGrow = 2;
constexpr int kPageMargin = 4;

// Track bar: lengths along the channel and across it.
constexpr int kTrackMargin = 8;
constexpr int kThumbHalf = 5;
// The width is odd so that one pixel is the centre: 5 + 1 + 5 = 11.
constexpr int kThumbWidth = 2 * kThumbHalf + 1;
constexpr int kThumbLength = 20;
// As deep as half the width, so the point's slopes run at 45 degrees; InFace counts on that.
constexpr int kPointDepth = kThumbHalf;
constexpr int kChannelThickness = 6;
constexpr int kTickGap = 2;
constexpr int kTickLength = 3;

}  // namespace

// ---- TTabSheet ------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}

TTabSheet::~TTabSheet() {
    // RemovePage makes a neighbour active if this sheet was the active one, and leaves no pointer
    // to the dying sheet in the page list.
    if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    if (FPageControl) FPageControl->Invalidate();
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& pages = FPageControl->FPages;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int Value) {
    if (FPageControl) FPageControl->MovePage(this, Value);
}

void TTabSheet::SetPageControl(TPageControl* Value) {
    SetParent(Value);
}

void TTabSheet::SetParent(TWinControl* AParent) {
    if (AParent == Parent()) return;
    // The old page control lets go first, which also clears FPageControl. InsertPage comes after
    // the base call, so the sheet is fitted and shown under its new parent. Under a parent that is
    // no page control FPageControl stays null, and SetBounds then obeys its arguments.
    if (FPageControl) FPageControl->RemovePage(this);
    TWinControl::SetParent(AParent);
    if (auto* pageControl = dynamic_cast<TPageControl*>(AParent)) pageControl->InsertPage(this);
}

void TTabSheet::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // On a page control the requested bounds are ignored: the sheet fills the display area.
    if (FPageControl)
        Fit();
    else
        TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TTabSheet::Fit() {
    const TRect area = FPageControl->DisplayRect();
    // Needs FPageControl to be set. The base version is called by name, because the sheet's own
    // SetBounds would come back here without end.
    TWinControl::SetBounds(area.Left, area.Top, area.Width(), area.Height());
}

// ---- TPageControl ---------------------------------------------------------------------------

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
    SetParentColor(true);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    // A sheet that outlives this control would otherwise call RemovePage on a destroyed object
    // from its own destructor.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
}

TTabSheet* TPageControl::Pages(int Index) const {
    if (Index < 0 || Index >= PageCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FPages[static_cast<std::size_t>(Index)];
}

void TPageControl::SetActivePage(TTabSheet* Page) {
    // A sheet of another page control is ignored, while null is accepted and leaves no page
    // active.
    if (Page && Page->FPageControl != this) return;
    // An explicit choice replaces a name still waiting for its sheet, so Loaded does not undo it.
    FPendingActivePage.clear();
    ChangeActivePage(Page);
}

int TPageControl::ActivePageIndex() const {
    return FActivePage ? FActivePage->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int Value) {
    // An index out of range selects no page rather than raising, unlike Pages.
    SetActivePage(Value >= 0 && Value < PageCount() ? FPages[static_cast<std::size_t>(Value)] : nullptr);
}

String TPageControl::ActivePageName() const {
    // While the named sheet is still awaited and no page is active, the waiting name is reported.
    return FActivePage ? FActivePage->Name() : FPendingActivePage;
}

void TPageControl::SetActivePageName(const String& Value) {
    if (Value.empty()) {
        SetActivePage(nullptr);
    } else if (TTabSheet* page = FindPage(Value)) {
        SetActivePage(page);
    } else if (IsLoading(this)) {
        // An unknown name is kept during loading, since its sheet may follow; at other times it is
        // an error.
        FPendingActivePage = Value;
    } else {
        throw streaming::EPropertyError(Name() + " has no tab sheet named " + Value);
    }
}

// The resource may name the active page before its sheet is read.
void TPageControl::Loaded() {
    TWinControl::Loaded();
    if (FPendingActivePage.empty()) return;
    // Copied because the field is cleared before the lookup. SetActivePageName stores the name
    // again only if the sheet is still unknown and the control is still loading.
    const String name = FPendingActivePage;
    FPendingActivePage.clear();
    SetActivePageName(name);
}

TTabSheet* TPageControl::FindPage(const String& Name) const {
    for (TTabSheet* page : FPages)
        if (SameText(page->Name(), Name)) return page;
    return nullptr;
}

TRect TPageControl::TabRect(int Index) const {
    // Tabs stand side by side, so a tab's left edge is the sum of the widths before it. Captions
    // 30 and 40 pixels wide give tabs at 2..44 and 44..96. An index that matches no page falls
    // through to a default rectangle.
    int left = kTabStart;
    for (int i = 0; i < PageCount(); ++i) {
        const int width = text::Extent(*Font(), FPages[static_cast<std::size_t>(i)]->Caption()).cx + 2 * kTabPadding;
        if (i == Index) return {left, kTabTop, left + width, kBodyTop};
        left += width;
    }
    return {};
}

int TPageControl::IndexOfTabAt(int X, int Y) const {
    const int active = ActivePageIndex();
    // The active tab is tested first, with its enlarged area: it is painted over its neighbours,
    // so the 2 pixels it takes from them on either side must hit it.
    if (active >= 0) {
        const TRect tab = TabRect(active);
        if (TRect{tab.Left - kActiveGrow, 0, tab.Right + kActiveGrow, kBodyTop}.Contains({X, Y})) return active;
    }
    for (int i = 0; i < PageCount(); ++i)
        if (TabRect(i).Contains({X, Y})) return i;
    return -1;
}

TRect TPageControl::DisplayRect() const {
    // At the initial size of 289 x 193 this is 4, 24, 285, 189. The lower bounds keep width and
    // height from going negative when the control is very small.
    const int right = std::max(kPageMargin, Width() - kPageMargin);
    const int top = kBodyTop + kPageMargin;
    return {kPageMargin, top, right, std::max(top, Height() - kPageMargin)};
}

void TPageControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // After the base call, since Fit reads the new size through DisplayRect.
    for (TTabSheet* page : FPages) page->Fit();
}

// The first page becomes active on its own; the others wait hidden.
void TPageControl::InsertPage(TTabSheet* Page) {
    FPages.push_back(Page);
    // Must precede Fit, which reads the display area through this pointer.
    Page->FPageControl = this;
    Page->Fit();
    if (FActivePage)
        Page->SetVisible(false);
    else
        ChangeActivePage(Page);
    Invalidate();
}

void TPageControl::RemovePage(TTabSheet* Page) {
    const auto it = std::find(FPages.begin(), FPages.end(), Page);
    if (it == FPages.end()) return;
    const auto index = static_cast<std::size_t>(it - FPages.begin());
    FPages.erase(it);
    Page->FPageControl = nullptr;
    if (Page == FActivePage) {
        // Cleared before the switch, so ChangeActivePage sees no old page and does not hide or
        // otherwise touch the leaving sheet, which may be in its destructor.
        FActivePage = nullptr;
        // After the erase, index names the page that followed. Removing the last of three gives
        // min(2, 1) = 1, the page before it.
        ChangeActivePage(FPages.empty() ? nullptr : FPages[std::min(index, FPages.size() - 1)]);
    }
    Invalidate();
}

void TPageControl::MovePage(TTabSheet* Page, int Index) {
    // Taken before the erase, so it equals the number of pages left after it: with three pages,
    // index 2 inserts behind the remaining two. The active page is held by pointer and stays
    // active wherever it moves. Page must be in the list.
    const int last = PageCount() - 1;
    std::erase(FPages, Page);
    FPages.insert(FPages.begin() + std::clamp(Index, 0, last), Page);
    Invalidate();
}

// Shows the new page before hiding the old one; focus on the old page moves
// to the page control.
void TPageControl::ChangeActivePage(TTabSheet* Page) {
    if (Page == FActivePage) return;
    TTabSheet* old = FActivePage;
    FActivePage = Page;
    if (Page) Page->SetVisible(true);
    if (old) {
        TCustomForm* form = ParentForm();
        // Done while the old page is still visible. If the page control cannot take the focus, the
        // form is left without an active control; without a form there is nothing to move.
        if (form && IsWithin(form->ActiveControl(), old)) form->SetActiveControl(CanFocus() ? this : nullptr);
        old->SetVisible(false);
    }
    Invalidate();
}

void TPageControl::SelectByUser(TTabSheet* Page) {
    if (Page == FActivePage) return;
    ChangeActivePage(Page);
    // Raised after the switch, so a handler already reads the new active page.
    if (OnChange) OnChange(this);
}

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft) {
        const int index = IndexOfTabAt(X, Y);
        if (index >= 0) SelectByUser(FPages[static_cast<std::size_t>(index)]);
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TPageControl::KeyDown(int& Key, TShiftState Shift) {
    // The base goes first and gets Key by reference: if it sets Key to 0, the key does nothing
    // here.
    TWinControl::KeyDown(Key, Shift);
    if ((Key != vk::Left && Key != vk::Right) || FPages.empty()) return;
    const int step = Key == vk::Left ? -1 : 1;
    Key = 0;
    // Clamping stops at both ends, where SelectByUser finds the same page and does nothing.
    // Without an active page the index is -1, and either arrow selects page 0.
    SelectByUser(FPages[static_cast<std::size_t>(std::clamp(ActivePageIndex() + step, 0, PageCount() - 1))]);
}

void TPageControl::PaintTab(TCanvas* Canvas, int Index) {
    const bool active = FPages[static_cast<std::size_t>(Index)] == FActivePage;
    TRect r = TabRect(Index);
    // The active tab reaches two rows below kBodyTop, enough to cover the two-pixel top edge of
    // the body frame and join tab and page.
    if (active) r = {r.Left - kActiveGrow, 0, r.Right + kActiveGrow, kBodyTop + 2};
    Canvas->Brush()->SetColor(Color());
    Canvas->FillRect({r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom});
    look::Line(Canvas, {r.Left, r.Top + 2}, {r.Left, r.Bottom - 1}, clBtnHighlight);
    Canvas->SetPixels(r.Left + 1, r.Top + 1, clBtnHighlight);
    look::Line(Canvas, {r.Left + 2, r.Top}, {r.Right - 3, r.Top}, clBtnHighlight);
    Canvas->SetPixels(r.Right - 2, r.Top + 1, cl3DDkShadow);
    look::Line(Canvas, {r.Right - 1, r.Top + 2}, {r.Right - 1, r.Bottom - 1}, cl3DDkShadow);
    look::Line(Canvas, {r.Right - 2, r.Top + 2}, {r.Right - 2, r.Bottom - 1}, clBtnShadow);

    const String& caption = FPages[static_cast<std::size_t>(Index)]->Caption();
    const TSize text = Canvas->TextExtent(caption);
    const int x = r.Left + (r.Width() - text.cx) / 2;
    // Centred between the tab's top and kBodyTop, not r.Bottom, so the extra rows of the active
    // tab do not count. For text 14 high an inactive caption starts at row 4 and the active one at
    // row 3.
    const int y = r.Top + (kBodyTop - r.Top - text.cy) / 2;
    look::Caption(Canvas, x, y, caption, Enabled());
    if (active && Focused()) look::FocusMark(Canvas, {x - 3, y - 1, x + text.cx + 3, y + text.cy + 1});
}

void TPageControl::PaintFrameAndTabs(TCanvas* Canvas) {
    // TabRect measures with the control's font while PaintTab measures with the canvas font; both
    // must be the same for captions to fit their tabs.
    Canvas->Font()->Assign(Font());
    look::RaisedEdge(Canvas, {0, kBodyTop, Width(), Height()});
    const int active = ActivePageIndex();
    for (int i = 0; i < PageCount(); ++i)
        if (i != active) PaintTab(Canvas, i);
    // Painted last, because it overlaps its neighbours and the frame.
    if (active >= 0) PaintTab(Canvas, active);
}

void TPageControl::Paint() {
    PaintFrameAndTabs(Canvas());
}

// The rows above the page area (down to the frame's top edge, which the
// active tab covers) show only the erase, the frame and the tabs: their
// picture is kept and drawn over the frame.
void TPageControl::PaintWindow() {
    TCanvas* canvas = Canvas();
    EraseBackground(canvas);
    look::RaisedEdge(canvas, {0, kBodyTop, Width(), Height()});
    FTabsPicture.Render(TabsLook(), [this] {
        // The picture is 22 rows high, or less in a lower control; the rest of the frame comes
        // from the RaisedEdge drawn on the canvas above.
        FTabs.SetSize(Width(), std::min(Height(), kBodyTop + 2));
        TCanvas* tabs = FTabs.Canvas();
        tabs->Brush()->SetColor(Color());
        tabs->FillRect({0, 0, FTabs.Width(), FTabs.Height()});
        PaintFrameAndTabs(tabs);
    });
    canvas->Draw(0, 0, &FTabs);
}

TPageControl::TTabsLook TPageControl::TabsLook() const {
    // These are the values the kept picture is drawn from. Whatever else PaintFrameAndTabs or
    // PaintTab comes to depend on belongs here as well, or a change of it would leave the old
    // picture in use.
    TTabsLook look{Width(), Height(), Color(), TFontLook(*Font()), Enabled(), Focused(), ActivePageIndex(), {}};
    for (const TTabSheet* page : FPages) look.Captions.push_back(page->Caption());
    return look;
}

// ---- TTrackBar ------------------------------------------------------------------------------------

// Geometry in channel coordinates: "along" runs from Min to Max, "across"
// from the top (horizontal) or left (vertical) edge.
struct TTrackBar::TLayout {
    bool Horizontal = true;
    int Length = 0;       // along
    int TrackStart = 0;   // thumb centre at Min
    int TrackEnd = 0;     // thumb centre at Max
    int ThumbTop = 0;     // across
    int PointSide = 0;    // -1: thumb points to top/left, 1: to bottom/right, 0: square
    bool TicksBefore = false;
    bool TicksAfter = false;
    // 64 bits, because Max - Min can exceed an int.
    std::int64_t Range = 0;
    int Min = 0;

    TPoint Map(int Along, int Across) const { return Horizontal ? TPoint{Along, Across} : TPoint{Across, Along}; }
    // Along A0..A1, across C0..C1, ends exclusive.
    TRect MapRect(int A0, int C0, int A1, int C1) const {
        return Horizontal ? TRect{A0, C0, A1, C1} : TRect{C0, A0, C1, A1};
    }
    int Span() const { return TrackEnd - TrackStart; }
    int AlongOf(std::int64_t Value) const {
        // An empty range puts the thumb at the start and avoids dividing by zero.
        if (Range <= 0) return TrackStart;
        // Adding Range before dividing by 2 * Range rounds to the nearest pixel. With a length of
        // 150 the track runs from 13 to 136, a span of 123; for Min 0, Max 10 and value 5 this is
        // (1230 + 10) / 20 = 62, so pixel 75.
        return TrackStart + static_cast<int>(((Value - Min) * Span() * 2 + Range) / (2 * Range));
    }
    // The channel lies across the middle of the thumb's square part.
    int ChannelTop() const {
        // The point is left out of the square part. With ThumbTop 0 and the point at the bottom,
        // the part is 0..15, its middle 7, and the channel starts at 4.
        const int body0 = ThumbTop + (PointSide < 0 ? kPointDepth : 0);
        const int body1 = ThumbTop + kThumbLength - (PointSide > 0 ? kPointDepth : 0);
        return (body0 + body1) / 2 - kChannelThickness / 2;
    }
};

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
    ControlStyle.Exclude(TControlStyleItem::csDoubleClicks);
    SetTabStop(true);
    SetBounds(0, 0, 150, 45);
}

TTrackBar::TLayout TTrackBar::Layout() const {
    TLayout l;
    l.Horizontal = FOrientation == TTrackBarOrientation::trHorizontal;
    l.Length = l.Horizontal ? Width() : Height();
    const int across = l.Horizontal ? Height() : Width();
    l.TrackStart = kTrackMargin + kThumbHalf;
    // The extra 1 is the centre pixel itself: at length 150 the thumb at Max covers 131..141 and
    // ends exactly at the margin of 8. On a short control the track shrinks to one point instead
    // of turning round.
    l.TrackEnd = std::max(l.TrackStart, l.Length - kTrackMargin - kThumbHalf - 1);
    const bool ticks = FTickStyle != TTickStyle::tsNone;
    l.TicksBefore = ticks && FTickMarks != TTickMark::tmBottomRight;
    l.TicksAfter = ticks && FTickMarks != TTickMark::tmTopLeft;
    l.PointSide = FTickMarks == TTickMark::tmBoth ? 0 : (FTickMarks == TTickMark::tmTopLeft ? -1 : 1);
    const int tickRow = kTickGap + kTickLength;
    const int content = kThumbLength + (l.TicksBefore ? tickRow : 0) + (l.TicksAfter ? tickRow : 0);
    // Thumb and tick rows are centred as one block. With 45 pixels across and ticks after the
    // thumb only, the block is 25 high and the thumb starts at 10. If the room is too small, the
    // block starts at 0.
    l.ThumbTop = std::max(0, (across - content) / 2) + (l.TicksBefore ? tickRow : 0);
    l.Range = std::int64_t{FMax} - FMin;
    l.Min = FMin;
    return l;
}

TRect TTrackBar::ThumbRect() const {
    const TLayout l = Layout();
    const int centre = l.AlongOf(FPosition);
    // One is added because the right end is exclusive: 5 pixels either side of the centre make 11.
    return l.MapRect(centre - kThumbHalf, l.ThumbTop, centre + kThumbHalf + 1, l.ThumbTop + kThumbLength);
}

int TTrackBar::ValueAt(int Along) const {
    const TLayout l = Layout();
    // A track without length cannot tell values apart, and dividing by its span would fail.
    if (l.Span() <= 0) return FMin;
    const std::int64_t offset = std::clamp(Along - l.TrackStart, 0, l.Span());
    // The inverse of AlongOf, also rounded to the nearest. Pixel 75 on the track from 13 to 136
    // has offset 62, and for 0..10 gives (1240 + 123) / 246 = 5. The clamp above turns pointers
    // beyond the track into Min or Max.
    return static_cast<int>(FMin + (offset * l.Range * 2 + l.Span()) / (2 * l.Span()));
}

void TTrackBar::SetPosition(int Value) {
    // Clamping needs FMin <= FMax, which SetMin and SetMax keep by moving the other bound along.
    Value = std::clamp(Value, FMin, FMax);
    if (Value == FPosition) return;
    FPosition = Value;
    Invalidate();
    if (OnChange) OnChange(this);
}

void TTrackBar::ClampPosition() {
    SetPosition(FPosition);
    // A new range shifts thumb and ticks even where the position stays the same and SetPosition
    // returns early.
    Invalidate();
}

void TTrackBar::SetMin(int Value) {
    if (Value == FMin) return;
    FMin = Value;
    // Setting Min to 20 while Max is 10 makes both 20, and the position follows to 20.
    FMax = std::max(FMax, FMin);
    ClampPosition();
}

void TTrackBar::SetMax(int Value) {
    if (Value == FMax) return;
    FMax = Value;
    FMin = std::min(FMin, FMax);
    ClampPosition();
}

void TTrackBar::MoveBy(std::int64_t Delta) {
    // The sum is made and clamped in 64 bits before narrowing, so a large page or line size cannot
    // overflow near the limits of int.
    SetPosition(static_cast<int>(std::clamp<std::int64_t>(FPosition + Delta, FMin, FMax)));
}

void TTrackBar::SetOrientation(TTrackBarOrientation Value) {
    if (Value == FOrientation) return;
    FOrientation = Value;
    // Turning the bar swaps width and height about the same top-left corner. During loading the
    // size is left alone, so the order in which orientation and size are read does not matter.
    if (!IsLoading(this)) SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

// These show at the loop's next paint.
void TTrackBar::SetFrequency(int Value) { Change(FFrequency, Value, [this] { Invalidate(); }); }
void TTrackBar::SetTickMarks(TTickMark Value) { Change(FTickMarks, Value, [this] { Invalidate(); }); }
void TTrackBar::SetTickStyle(TTickStyle Value) { Change(FTickStyle, Value, [this] { Invalidate(); }); }
void TTrackBar::SetSelStart(int Value) { Change(FSelStart, Value, [this] { Invalidate(); }); }
void TTrackBar::SetSelEnd(int Value) { Change(FSelEnd, Value, [this] { Invalidate(); }); }

// A press on the thumb drags it; elsewhere it pages toward the pointer.
void TTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft) {
        const TLayout l = Layout();
        const int along = l.Horizontal ? X : Y;
        const int centre = l.AlongOf(FPosition);
        if (ThumbRect().Contains({X, Y})) {
            FDragging = true;
            // Keeps the grabbed spot under the pointer. With the centre at 75 and a press at 78
            // the offset is 3, and a move to 80 asks for the value at 77, so the press itself does
            // not make the thumb jump.
            FDragOffset = along - centre;
        } else if (along != centre) {
            // The page size is widened before it is negated, as the negative of the lowest int
            // does not fit an int. A press level with the centre but beside the thumb moves
            // nothing.
            MoveBy(along < centre ? -std::int64_t{FPageSize} : FPageSize);
        }
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TTrackBar::MouseMove(TShiftState Shift, int X, int Y) {
    if (FDragging)
        SetPosition(ValueAt((FOrientation == TTrackBarOrientation::trHorizontal ? X : Y) - FDragOffset));
    TWinControl::MouseMove(Shift, X, Y);
}

void TTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == TMouseButton::mbLeft) FDragging = false;
    TWinControl::MouseUp(Button, Shift, X, Y);
}

void TTrackBar::KeyDown(int& Key, TShiftState Shift) {
    TWinControl::KeyDown(Key, Shift);
    switch (Key) {
    case vk::Left:
    case vk::Up: MoveBy(-std::int64_t{FLineSize}); break;
    case vk::Right:
    case vk::Down: MoveBy(FLineSize); break;
    case vk::Prior: MoveBy(-std::int64_t{FPageSize}); break;
    case vk::Next: MoveBy(FPageSize); break;
    case vk::Home: SetPosition(FMin); break;
    case vk::End: SetPosition(FMax); break;
    // Other keys return here with Key unchanged; the ones handled above are set to 0 to mark them
    // as used.
    default: return;
    }
    Key = 0;
}

void TTrackBar::PaintChannel(TCanvas* Canvas, const TLayout& L) const {
    const int top = L.ChannelTop();
    const int bottom = top + kChannelThickness;
    look::SunkenEdge(Canvas, L.MapRect(kTrackMargin, top, L.Length - kTrackMargin, bottom));
    Canvas->Brush()->SetColor(Enabled() ? clWindow : clBtnFace);
    Canvas->FillRect(L.MapRect(kTrackMargin + 2, top + 2, L.Length - kTrackMargin - 2, bottom - 2));
    // The selection is clamped for drawing only, so SelStart and SelEnd keep their values when the
    // range shrinks and grows again. An empty or reversed selection draws nothing.
    const int selStart = std::clamp(FSelStart, FMin, FMax);
    const int selEnd = std::clamp(FSelEnd, FMin, FMax);
    if (selEnd <= selStart) return;
    Canvas->Brush()->SetColor(Enabled() ? clHighlight : clBtnShadow);
    Canvas->FillRect(L.MapRect(L.AlongOf(selStart), top + 2, L.AlongOf(selEnd) + 1, bottom - 2));
}

void TTrackBar::PaintTicks(TCanvas* Canvas, const TLayout& L) const {
    if (!L.TicksBefore && !L.TicksAfter) return;
    Canvas->Brush()->SetColor(Enabled() ? clWindowText : clBtnShadow);
    const int before = L.ThumbTop - kTickGap - kTickLength;
    const int after = L.ThumbTop + kThumbLength + kTickGap;
    auto tick = [&](int Along) {
        if (L.TicksBefore) Canvas->FillRect(L.MapRect(Along, before, Along + 1, before + kTickLength));
        if (L.TicksAfter) Canvas->FillRect(L.MapRect(Along, after, Along + 1, after + kTickLength));
    };
    // The two end ticks appear in each style but tsNone, for which Layout turns both tick rows
    // off. The ticks between need tsAuto and a positive frequency.
    tick(L.AlongOf(FMin));
    tick(L.AlongOf(FMax));
    if (FTickStyle != TTickStyle::tsAuto || FFrequency <= 0 || L.Range <= 0) return;
    // More ticks than pixels: every pixel of the track gets one.
    if (L.Range / FFrequency > L.Span()) {
        // With a range of 1000, frequency 1 and a span of 123 this draws 124 ticks instead of
        // about a thousand that would share pixels.
        for (int along = L.TrackStart; along <= L.TrackEnd; ++along) tick(along);
        return;
    }
    // A 64-bit counter, since the last step may pass the largest int when Max lies close to it.
    for (std::int64_t value = std::int64_t{FMin} + FFrequency; value < FMax; value += FFrequency)
        tick(L.AlongOf(value));
}

namespace {

// The thumb's outline, inset by Inset, in thumb coordinates: u along
// (0..kThumbWidth-1), v across (0..kThumbLength-1), pointing toward +v
// when Pointed.
std::vector<TPoint> ThumbOutline(int Inset, bool Pointed) {
    const int right = kThumbWidth - 1 - Inset;
    const int bottom = kThumbLength - 1 - Inset;
    if (!Pointed) return {{Inset, Inset}, {right, Inset}, {right, bottom}, {Inset, bottom}};
    // Does not move with Inset, which keeps the slopes at 45 degrees. Inset 0 goes from (10, 14)
    // to the tip (5, 19), inset 1 from (9, 14) to (5, 18).
    const int bodyEnd = kThumbLength - 1 - kPointDepth;
    return {{Inset, Inset}, {right, Inset}, {right, bodyEnd}, {kThumbHalf, bottom}, {Inset, bodyEnd}};
}

// Edges facing the top and left (and the slope on the Min side) are lit.
bool IsLit(TPoint A, TPoint B) {
    // Expects points as they lie on screen, after mirroring. For a slope the sum of the ends tells
    // the side: 0 + 5 < 10 is lit, 10 + 5 is not.
    if (A.Y == B.Y) return A.Y < kThumbLength / 2;
    if (A.X == B.X) return A.X < kThumbHalf;
    return A.X + B.X < 2 * kThumbHalf;
}

// Inside the thumb's face, two pixels in from its outline.
bool InFace(int U, int V, bool Pointed) {
    const int inset = 2;
    if (U < inset || U > kThumbWidth - 1 - inset || V < inset) return false;
    const int bottom = kThumbLength - 1 - inset;
    const int bodyEnd = kThumbLength - 1 - kPointDepth;
    if (!Pointed || V <= bodyEnd) return V <= bottom;
    // The face narrows by one pixel a side per row: at V = 15 it is U 3..7, at V = 17 just the
    // tip, U = 5.
    return std::abs(U - kThumbHalf) <= bottom - V;
}

}  // namespace

void TTrackBar::PaintThumb(TCanvas* Canvas, const TLayout& L) const {
    const int left = L.AlongOf(FPosition) - kThumbHalf;
    const bool pointed = L.PointSide != 0;
    // Thumb coordinates to the control's; a thumb pointing up or left is mirrored.
    auto place = [&](TPoint P) {
        const int v = L.PointSide < 0 ? kThumbLength - 1 - P.Y : P.Y;
        return L.Map(left + P.X, L.ThumbTop + v);
    };
    auto placeAll = [&](const std::vector<TPoint>& Points) {
        std::vector<TPoint> placed;
        for (TPoint p : Points) placed.push_back(place(p));
        return placed;
    };
    // Light falls from the top of the screen, so IsLit must see the mirrored shape; with
    // unmirrored points a thumb pointing up would be lit from below.
    auto mirrored = [&](TPoint P) { return TPoint{P.X, L.PointSide < 0 ? kThumbLength - 1 - P.Y : P.Y}; };

    Canvas->Pen()->SetColor(clBtnFace);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->Polygon(placeAll(ThumbOutline(0, pointed)));
    // Indexed by inset, then by lit: the first row is the outer line, the second the inner one,
    // each with the shaded colour before the lit one.
    const TColor colours[2][2] = {{cl3DDkShadow, clBtnHighlight}, {clBtnShadow, cl3DLight}};
    for (int inset = 0; inset < 2; ++inset) {
        const std::vector<TPoint> outline = ThumbOutline(inset, pointed);
        // Lit edges first, so the corners they share with shaded ones end dark.
        for (bool lit : {true, false}) {
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const TPoint a = outline[i];
                // The index wraps round, so the last point joins the first and closes the outline.
                const TPoint b = outline[(i + 1) % outline.size()];
                if (IsLit(mirrored(a), mirrored(b)) == lit) look::Line(Canvas, place(a), place(b), colours[inset][lit]);
            }
        }
    }
    if (Enabled()) return;
    // A disabled thumb gets a checkerboard over its face. The parity comes from control
    // coordinates, so the pattern does not depend on how the thumb is mirrored or turned.
    for (int v = 0; v < kThumbLength; ++v)
        for (int u = 0; u < kThumbWidth; ++u) {
            const TPoint p = place({u, v});
            if (InFace(u, v, pointed) && (p.X + p.Y) % 2 != 0) Canvas->SetPixels(p.X, p.Y, clBtnHighlight);
        }
}

void TTrackBar::Paint() {
    TCanvas* canvas = Canvas();
    const TLayout l = Layout();
    // The thumb comes after the channel, because it lies over it. One layout serves the three
    // steps, so they agree on the geometry.
    PaintTicks(canvas, l);
    PaintChannel(canvas, l);
    PaintThumb(canvas, l);
    if (Focused()) look::FocusMark(canvas, ClientRect());
}

// ---- registration ----------------------------------------------------------------------------------

void RegisterComCtrls() {
    using streaming::TRegistrar;
    TRegistrar<TTabSheet>("TTabSheet", "TWinControl")
        .Creatable()
        .Str("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption)
        .Integer("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex);
    // The active page travels as a name, not a pointer, so a resource can give it before the sheet
    // exists.
    TRegistrar<TPageControl>("TPageControl", "TWinControl")
        .Creatable()
        .ComponentRef("ActivePage", &TPageControl::ActivePageName, &TPageControl::SetActivePageName)
        .Event("OnChange", &TPageControl::OnChange);
    // Values read from a resource pass through the same setters as values set by code, so the
    // rules for range and position hold during loading too.
    TRegistrar<TTrackBar>("TTrackBar", "TWinControl")
        .Creatable()
        .Integer("Min", &TTrackBar::Min, &TTrackBar::SetMin)
        .Integer("Max", &TTrackBar::Max, &TTrackBar::SetMax)
        .Integer("Position", &TTrackBar::Position, &TTrackBar::SetPosition)
        .Enum("Orientation", &TTrackBar::Orientation, &TTrackBar::SetOrientation, {"trHorizontal", "trVertical"})
        .Integer("Frequency", &TTrackBar::Frequency, &TTrackBar::SetFrequency)
        .Enum("TickMarks", &TTrackBar::TickMarks, &TTrackBar::SetTickMarks, {"tmBottomRight", "tmTopLeft", "tmBoth"})
        .Enum("TickStyle", &TTrackBar::TickStyle, &TTrackBar::SetTickStyle, {"tsNone", "tsAuto", "tsManual"})
        .Integer("SelStart", &TTrackBar::SelStart, &TTrackBar::SetSelStart)
        .Integer("SelEnd", &TTrackBar::SelEnd, &TTrackBar::SetSelEnd)
        .Integer("PageSize", &TTrackBar::PageSize, &TTrackBar::SetPageSize)
        .Integer("LineSize", &TTrackBar::LineSize, &TTrackBar::SetLineSize)
        .Event("OnChange", &TTrackBar::OnChange);
}
