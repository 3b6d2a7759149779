#pragma once
// Page controls with their tab sheets, and track bars.

#include <cstdint>
#include <vector>

#include "platform/Controls.hpp"

class TPageControl;

// One page of a page control: placed in a page control (as its Parent or
// through SetPageControl) it fills the page area and shows while active.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;
    String ClassName() const override { return "TTabSheet"; }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    // Position among the pages; -1 outside a page control.
    int PageIndex() const;
    void SetPageIndex(int Value);
    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* Value);

    void SetParent(TWinControl* AParent) override;
    // A sheet always fills its page control's page area.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

private:
    String FCaption;
    // Takes the page control's page area.
    void Fit();
    TPageControl* FPageControl = nullptr;
    friend class TPageControl;
};

// A row of tabs over a framed page area; a click on a tab shows its page.
// Only the active page is visible, so only it is painted and gets input.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    String ClassName() const override { return "TPageControl"; }

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int Index) const;
    // Setting the page by code raises no OnChange; a sheet of another page
    // control is ignored.
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* Page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int Value);
    // The active page by component name, as a resource names it; while
    // loading, a sheet that does not exist yet is looked up in Loaded.
    String ActivePageName() const;
    void SetActivePageName(const String& Value);

    // The tab of page Index (client coordinates); the active tab is drawn
    // larger than this.
    TRect TabRect(int Index) const;
    // The page whose tab lies under a client point, or -1.
    int IndexOfTabAt(int X, int Y) const;
    // Where the pages lie (client coordinates).
    TRect DisplayRect() const;

    // Fires when the user selects another page.
    TNotifyEvent OnChange;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void Paint() override;
    void Loaded() override;

private:
    void InsertPage(TTabSheet* Page);
    void RemovePage(TTabSheet* Page);
    void MovePage(TTabSheet* Page, int Index);
    void ChangeActivePage(TTabSheet* Page);
    void SelectByUser(TTabSheet* Page);
    TTabSheet* FindPage(const String& Name) const;
    void PaintTab(TCanvas* Canvas, int Index);
    void PaintFrameAndTabs(TCanvas* Canvas);
    // A repaint erases, then draws the frame and the tabs; what the row of
    // tabs shows then is kept.
    void PaintWindow() override;
    struct TTabsLook {
        int Width = 0;
        int Height = 0;
        TColor Color = clBlack;
        TFontLook Font;
        bool Enabled = false;
        bool Focused = false;
        int Active = -1;
        std::vector<String> Captions;
        bool operator==(const TTabsLook&) const = default;
    };
    TTabsLook TabsLook() const;
    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    String FPendingActivePage;
    TBitmap FTabs;
    TKeptPicture<TTabsLook> FTabsPicture;
    friend class TTabSheet;
};

enum class TTrackBarOrientation { trHorizontal, trVertical };
enum class TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum class TTickStyle { tsNone, tsAuto, tsManual };

// A thumb on a channel between Min and Max, with tick marks every Frequency.
// OnChange fires on every change of Position, whoever makes it.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    String ClassName() const override { return "TTrackBar"; }

    // Min above Max pulls Max up to it, Max below Min pulls Min down; the
    // position stays within both.
    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    // Outside loading a new orientation swaps width and height.
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation Value);
    int Frequency() const { return FFrequency; }
    void SetFrequency(int Value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark Value);
    // tsAuto: a tick every Frequency; tsManual: ticks at Min and Max only.
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle Value);
    // A selected range, shown in the channel when SelEnd > SelStart.
    int SelStart() const { return FSelStart; }
    void SetSelStart(int Value);
    int SelEnd() const { return FSelEnd; }
    void SetSelEnd(int Value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int Value) { FPageSize = Value; }
    int LineSize() const { return FLineSize; }
    void SetLineSize(int Value) { FLineSize = Value; }

    // The thumb's extent (client coordinates).
    TRect ThumbRect() const;

    TNotifyEvent OnChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void Paint() override;

private:
    struct TLayout;
    TLayout Layout() const;
    int ValueAt(int Along) const;
    void MoveBy(std::int64_t Delta);
    void ClampPosition();
    void PaintChannel(TCanvas* Canvas, const TLayout& L) const;
    void PaintTicks(TCanvas* Canvas, const TLayout& L) const;
    void PaintThumb(TCanvas* Canvas, const TLayout& L) const;
    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    TTrackBarOrientation FOrientation = TTrackBarOrientation::trHorizontal;
    int FFrequency = 1;
    TTickMark FTickMarks = TTickMark::tmBottomRight;
    TTickStyle FTickStyle = TTickStyle::tsAuto;
    int FSelStart = 0;
    int FSelEnd = 0;
    int FPageSize = 2;
    int FLineSize = 1;
    bool FDragging = false;
    int FDragOffset = 0;
};

// Registers the published properties of the classes above.
void RegisterComCtrls();
