/*
 * Drives page controls and track bars on a test form with simulated clicks, drags and keys, then
 * checks their state, their change reports and the pixels they paint. PagesTest and TrackBarTest
 * build their widgets in their constructors and hook OnChange, so that a test can tell a reported
 * change from a silent one. Widgets give their rectangles in their own coordinates while input and
 * screen checks use form coordinates, so the widget's offset is added first. Two tests load a page
 * control from resource text instead, and the last one paints a mixed form into an image.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ComCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/StdCtrls.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"
#include "tests/platform/WidgetTest.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

// The numbers suit the layouts below: a page control 489 wide with 8 pixels on either side makes
// 505, and a button row at 288, 25 high with 8 below it, makes 321.
class ComCtrlsTest : public WidgetTest {
protected:
    ComCtrlsTest() : WidgetTest(505, 321) {}
};

// ---- page control ----------------------------------------------------------------------------------

// The demo's page control with three pages, a button on each.
class PagesTest : public ComCtrlsTest {
protected:
    PagesTest() {
        Pages = Add<TPageControl>(&Form, 8, 8, 489, 265);
        Pages->SetName("Pages");
        // Hooked before the sheets are added, yet the tests count from 0: the first sheet becoming
        // active during set-up raises no OnChange.
        Pages->OnChange = [this](TObject*) { ++Changes; };
        for (int i = 0; i < 3; ++i) {
            Sheets[i] = new TTabSheet(&Form);
            Sheets[i]->SetName("ts" + std::to_string(i));
            Sheets[i]->SetCaption(i == 0 ? "DGraph" : (i == 1 ? "AGraph" : "Vumeter and Gauge"));
            // Attaching appends the sheet to the pages, so Sheets[i] starts with page index i, and
            // the first one attached becomes the active page.
            Sheets[i]->SetPageControl(Pages);
            Buttons[i] = Add<TButton>(Sheets[i], 272, 144, 121, 25);
            // The index is captured by value, so each handler keeps its own counter slot after the
            // loop variable is gone.
            Buttons[i]->OnClick = [this, i](TObject*) { ++ButtonClicks[i]; };
        }
    }
    // Aims at the middle of the tab, away from the edge where the active tab overlaps its
    // neighbour. The added 8s are the page control's place on the form.
    void ClickTab(int Index) {
        const TRect tab = Pages->TabRect(Index);
        Click(8 + (tab.Left + tab.Right) / 2, 8 + (tab.Top + tab.Bottom) / 2);
    }
    TPageControl* Pages = nullptr;
    TTabSheet* Sheets[3] = {};
    TButton* Buttons[3] = {};
    int ButtonClicks[3] = {};
    int Changes = 0;
};

TEST_F(PagesTest, SheetsFillThePageAreaAndTheFirstOneShows) {
    // The page area leaves 4 pixels at the left, right and bottom and 24 at the top for the tabs:
    // 489 - 4 = 485 and 265 - 4 = 261.
    for (TTabSheet* sheet : Sheets) EXPECT_EQ(sheet->BoundsRect(), Rect(4, 24, 485, 261));
    EXPECT_EQ(Pages->ActivePage(), Sheets[0]);
    EXPECT_TRUE(Sheets[0]->Visible());
    EXPECT_FALSE(Sheets[1]->Visible());
    EXPECT_EQ(Sheets[2]->PageIndex(), 2);

    Pages->SetBounds(8, 8, 300, 200);
    Sheets[1]->SetBounds(0, 0, 10, 10);  // a sheet keeps to its page area
    EXPECT_EQ(Sheets[1]->BoundsRect(), Rect(4, 24, 296, 196));
}

TEST_F(PagesTest, ATabClickShowsItsPageOnlyAndRaisesOnChange) {
    ClickTab(2);
    EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
    EXPECT_EQ(Changes, 1);
    EXPECT_TRUE(Sheets[2]->Visible());
    EXPECT_FALSE(Sheets[0]->Visible());
    EXPECT_FALSE(Sheets[1]->Visible());

    ClickTab(2);  // the active tab again
    // Setting the page from code does switch it, but only a change made by the user raises
    // OnChange, so the count stays at 1.
    Pages->SetActivePage(Sheets[1]);
    EXPECT_EQ(Changes, 1);

    // The three buttons lie on top of each other; only the active page's gets the click.
    Click(8 + 4 + 300, 8 + 24 + 150);
    EXPECT_EQ(ButtonClicks[0], 0);
    EXPECT_EQ(ButtonClicks[1], 1);
    EXPECT_EQ(ButtonClicks[2], 0);
}

TEST_F(PagesTest, HiddenPagesArePaintedOver) {
    auto* box = Add<TCheckBox>(Sheets[0], 8, 8, 97, 17);
    box->SetChecked(true);
    // The check mark's left arm, in form coordinates.
    const int x = 8 + 4 + 8 + 3, y = 8 + 24 + 8 + 7;
    // The mark has to be seen first, or finding the face colour after the switch would prove
    // nothing.
    ExpectPixel(Screen(), x, y, clBlack);
    ClickTab(1);
    ExpectPixel(Screen(), x, y, clBtnFace);
}

TEST_F(PagesTest, TheActiveTabStandsTallerAndOpensIntoThePage) {
    const TRect active = Pages->TabRect(0);
    const TRect other = Pages->TabRect(1);
    // The reported rectangles meet exactly, although the active tab is painted and hit a little
    // beyond its own.
    EXPECT_EQ(active.Right, other.Left);
    const TBitmap& screen = Screen();
    // Form coordinates: the page control lies at (8, 8).
    ExpectPixel(screen, 8 + active.Left + 4, 8, clBtnHighlight);
    // An inactive tab starts 2 pixels lower, so row 0 still shows the background and its light
    // edge comes at row 2.
    ExpectPixel(screen, 8 + other.Left + 4, 8, clBtnFace);
    ExpectPixel(screen, 8 + other.Left + 4, 8 + 2, clBtnHighlight);
    ExpectPixel(screen, 8 + other.Left + 4, 8 + 20, clBtnHighlight);   // the page's top edge
    ExpectPixel(screen, 8 + active.Left + 4, 8 + 20, clBtnFace);       // open under the active tab
    EXPECT_EQ(Pages->IndexOfTabAt(active.Right + 1, 1), 0);  // the active tab's wider part
    // Row 1 is above the inactive tab's top, and 3 pixels in is past the active tab's overhang, so
    // the point belongs to no tab.
    EXPECT_EQ(Pages->IndexOfTabAt(other.Left + 3, 1), -1);
    EXPECT_EQ(Pages->IndexOfTabAt(other.Left + 3, 5), 1);
}

// The row of tabs is kept between repaints: after each change it must look
// as when drawn afresh.
TEST_F(PagesTest, TheKeptRowOfTabsFollowsEveryChange) {
    const auto shown = [this] {
        Pages->Invalidate();
        return PaintToBitmap(Pages);
    };
    // The changes pile up, each one running on the state the earlier ones left, so the order of
    // the entries is part of the test. The last height of 15 is even less than the 24 pixels above
    // the page area.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"active page", [this] { Pages->SetActivePageIndex(2); }},
        {"caption", [this] { Sheets[0]->SetCaption("Digital graph"); }},
        {"font", [this] { Pages->Font()->SetStyle({TFontStyle::fsBold}); }},
        {"focus", [this] { Pages->SetFocus(); }},
        {"colour", [this] { Pages->SetColor(clAqua); }},
        {"disabled", [this] { Pages->SetEnabled(false); }},
        {"narrower", [this] { Pages->SetBounds(8, 8, 200, 15); }},
    };
    for (const auto& [name, change] : changes) {
        // This first paint leaves a picture of the old state behind. If the change failed to
        // replace it, the stale picture would turn up in kept and differ from the paint made after
        // ForgetKeptPictures.
        shown();
        change();
        const auto kept = shown();
        ForgetKeptPictures();
        EXPECT_TRUE(SamePixels(*kept, *shown())) << "after: " << name;
    }
}

TEST_F(PagesTest, ArrowKeysStepThroughThePagesWhenFocused) {
    // Page 0 is already active, so this click only brings the focus and does not count as a
    // change.
    ClickTab(0);
    ASSERT_TRUE(Pages->Focused());
    Form.KeyInput(vk::Right, {});
    Form.KeyInput(vk::Right, {});
    // The third press finds the last page and stays there, without wrapping round or raising
    // OnChange. Two steps right and one left make the 3 changes.
    Form.KeyInput(vk::Right, {});
    EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
    Form.KeyInput(vk::Left, {});
    EXPECT_EQ(Pages->ActivePage(), Sheets[1]);
    EXPECT_EQ(Changes, 3);
}

TEST_F(PagesTest, FocusOnAPageThatGoesAwayMovesToThePageControl) {
    Buttons[0]->SetFocus();
    Pages->SetActivePage(Sheets[1]);
    // If the button kept the focus on its hidden page, the Return below would still press it.
    EXPECT_TRUE(Pages->Focused());
    Form.KeyInput(vk::Return, {});
    EXPECT_EQ(ButtonClicks[0], 0);
}

TEST_F(PagesTest, RemovingTheActivePageShowsItsNeighbour) {
    Pages->SetActivePage(Sheets[1]);
    // Pages 0 and 2 remain, and the sheet that slides into the freed index 1 becomes the active
    // one.
    delete Sheets[1];
    EXPECT_EQ(Pages->PageCount(), 2);
    EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
    EXPECT_TRUE(Sheets[2]->Visible());

    Sheets[2]->SetPageIndex(0);
    EXPECT_EQ(Pages->Pages(0), Sheets[2]);
    // Once detached, the sheet is no longer deleted together with the page control, which is why
    // it can still be read after Pages is gone.
    Sheets[0]->SetPageControl(nullptr);
    EXPECT_EQ(Pages->PageCount(), 1);
    EXPECT_EQ(Sheets[0]->PageIndex(), -1);
    delete Pages;  // takes its last sheet along
    EXPECT_EQ(Sheets[0]->PageControl(), nullptr);
}

TEST_F(PagesTest, ActivePageByNameFromScriptsAndCode) {
    streaming::SetProperty(&Form, "Pages.ActivePage", streaming::TValue::OfIdent("ts2"));
    EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
    EXPECT_EQ(streaming::FormatValue(streaming::GetProperty(&Form, "Pages.ActivePage")), "ts2");
    EXPECT_THROW(streaming::SetProperty(&Form, "Pages.ActivePage", streaming::TValue::OfIdent("tsNone")),
                 streaming::EPropertyError);
    // A quoted string is refused even though it spells an existing sheet; the property takes an
    // identifier.
    EXPECT_THROW(streaming::SetProperty(&Form, "Pages.ActivePage", streaming::TValue::OfString("ts1")),
                 streaming::EPropertyError);
    // Both refused writes leave the page as it was, and the successful one raised no OnChange,
    // like other changes from code.
    EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
    EXPECT_EQ(Changes, 0);
}

// ActivePage stands before the sheets it may name, so the reader cannot resolve it on the spot and
// has to settle it once the sheets exist.
const char* const kPagesResource = R"(object Form1: TForm
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 489
    Height = 265
    ActivePage = %s
    TabOrder = 0
    object tsDGraph: TTabSheet
      Caption = 'DGraph'
    end
    object tsVumeter: TTabSheet
      Caption = 'Vumeter and Gauge'
      object tbVumeter: TTrackBar
        Left = 8
        Top = 168
        Width = 209
        Height = 33
        Max = 100
        Position = 80
        Frequency = 5
        TickMarks = tmBottomRight
        TickStyle = tsAuto
        SelStart = 0
        SelEnd = 0
        TabOrder = 2
      end
    end
  end
end
)";

String PagesResource(const char* ActivePage) {
    String text(kPagesResource);
    // The 2 is the length of the marker. The marker must stay in the text, because the result of
    // find is used unchecked.
    text.replace(text.find("%s"), 2, ActivePage);
    return text;
}

TEST_F(ComCtrlsTest, AResourceMayNameTheActivePageBeforeItsSheet) {
    streaming::ReadComponentRes(PagesResource("tsVumeter"), "pages.dfm", &Form);
    auto* pages = dynamic_cast<TPageControl*>(Form.FindComponent("PageControl1"));
    auto* bar = dynamic_cast<TTrackBar*>(Form.FindComponent("tbVumeter"));
    // Ends the test here if either lookup failed, before the pointers are used.
    ASSERT_TRUE(pages && bar);
    EXPECT_EQ(pages->ActivePage()->Name(), "tsVumeter");
    EXPECT_FALSE(pages->Pages(0)->Visible());
    EXPECT_TRUE(bar->Showing());
    EXPECT_EQ(bar->Position(), 80);
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(bar->Frequency(), 5);
    EXPECT_EQ(bar->TabOrder(), 2);
}

TEST_F(ComCtrlsTest, AnActivePageThatNamesNoSheetIsAResourceError) {
    try {
        streaming::ReadComponentRes(PagesResource("tsMissing"), "pages.dfm", &Form);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_NE(String(e.what()).find("pages.dfm:2:"), String::npos) << e.what();
        EXPECT_NE(String(e.what()).find("tsMissing"), String::npos) << e.what();
    }
    // A failed read must not leave a half-built page control on the form.
    EXPECT_EQ(Form.FindComponent("PageControl1"), nullptr);
}

// ---- track bar -------------------------------------------------------------------------------------

// The demo's track bar: 209 x 33, 0 to 100, ticks every 5 below the channel.
class TrackBarTest : public ComCtrlsTest {
protected:
    // The pixel numbers in the tests below rest on this size. The thumb is 11 wide and 8 pixels
    // stay free at each end, so it travels 209 - 16 - 11 = 182 pixels for 100 positions, or 1.82
    // pixels a step.
    TrackBarTest() {
        Bar = Add<TTrackBar>(&Form, 8, 168, 209, 33);
        Bar->SetMax(100);
        Bar->SetFrequency(5);
        // Reading the position inside the handler also shows that it is already updated when
        // OnChange runs. Unlike the page control, the track bar reports changes made from code
        // too.
        Bar->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Bar);
            Seen.push_back(Bar->Position());
        };
    }
    // The thumb's centre in form coordinates.
    TPoint ThumbCentre() const {
        const TRect thumb = Bar->ThumbRect();
        return {Bar->Left() + (thumb.Left + thumb.Right) / 2, Bar->Top() + (thumb.Top + thumb.Bottom) / 2};
    }
    TTrackBar* Bar = nullptr;
    std::vector<int> Seen;
};

TEST_F(TrackBarTest, PositionStaysInRangeAndEveryChangeIsReported) {
    // The second 80 is no change, 150 is cut to 100 and -3 to 0. SetMax(50) leaves position 0
    // alone and reports nothing, while SetMax(30) pulls 40 down to 30.
    Bar->SetPosition(80);
    Bar->SetPosition(80);
    Bar->SetPosition(150);
    Bar->SetPosition(-3);
    Bar->SetMax(50);  // the position follows a range that shrinks under it
    Bar->SetPosition(40);
    Bar->SetMax(30);
    EXPECT_EQ(Seen, (std::vector<int>{80, 100, 0, 40, 30}));

    Bar->SetMin(60);  // above Max: Max comes along
    EXPECT_EQ(Bar->Max(), 60);
    EXPECT_EQ(Bar->Position(), 60);
    Bar->SetMax(10);  // below Min: Min comes along
    EXPECT_EQ(Bar->Min(), 10);
    EXPECT_EQ(Bar->Position(), 10);
    EXPECT_EQ(Seen.back(), 10);
}

TEST_F(TrackBarTest, DraggingTheThumbFollowsThePointerWithCapture) {
    Bar->SetPosition(50);
    const TPoint start = ThumbCentre();
    Press(start.X + 2, start.Y);  // off-centre grip: no jump
    EXPECT_EQ(Bar->Position(), 50);
    Move(start.X + 2 + 91, start.Y);  // half the 182-pixel track further
    EXPECT_EQ(Bar->Position(), 100);
    Move(2, 300);  // far outside: capture keeps it, the position clamps
    EXPECT_EQ(Bar->Position(), 0);
    // Measured from the original grip, not from the clamped end: 18 pixels left of the middle
    // gives 91 - 18 = 73, and 73 / 182 of 100 is about 40.
    Move(start.X + 2 - 18, start.Y);
    Release(start.X + 2 - 18, start.Y);
    EXPECT_EQ(Bar->Position(), 40);
    Move(start.X + 60, start.Y);  // released: moves do nothing
    EXPECT_EQ(Bar->Position(), 40);
    // The release at the same spot adds no second 40.
    EXPECT_EQ(Seen, (std::vector<int>{50, 100, 0, 40}));
}

TEST_F(TrackBarTest, ClicksBesideTheThumbPageTowardThePointer) {
    Bar->SetPosition(50);
    Bar->SetPageSize(10);
    const TPoint thumb = ThumbCentre();
    // The pointer is about 22 positions to the right, so a jump to it would give 72; a click moves
    // one page of 10 only.
    Click(thumb.X + 40, thumb.Y);
    EXPECT_EQ(Bar->Position(), 60);
    Click(Bar->Left() + 2, thumb.Y);
    Click(Bar->Left() + 2, thumb.Y);
    EXPECT_EQ(Bar->Position(), 40);
}

TEST_F(TrackBarTest, KeysMoveByLineAndPage) {
    // Each entry holds the key, the starting position and the expected one. The page size is left
    // as created and moves by 2. The last two entries start next to or at an end of the range and
    // must not leave it.
    const std::tuple<int, int, int> cases[] = {
        {vk::Right, 50, 51}, {vk::Down, 50, 51}, {vk::Left, 50, 49}, {vk::Up, 50, 49}, {vk::Next, 50, 52},
        {vk::Prior, 50, 48}, {vk::Home, 50, 0},  {vk::End, 50, 100}, {vk::Next, 99, 100}, {vk::Left, 0, 0},
    };
    Bar->SetFocus();
    for (const auto& [key, from, to] : cases) {
        Bar->SetPosition(from);
        Form.KeyInput(key, {});
        EXPECT_EQ(Bar->Position(), to) << "key " << key << " from " << from;
    }
}

TEST_F(TrackBarTest, TicksEveryFrequencyBelowTheThumb) {
    Bar->SetPosition(80);
    // Counts the black pixels in one row of the bar, with Row measured from the bar's top. A tick
    // crosses the row as a single pixel, so the count equals the number of ticks.
    auto ticksInRow = [&](int Row) {
        int count = 0;
        for (int x = 0; x < Bar->Width(); ++x) count += PixelIs(Screen(), Bar->Left() + x, Bar->Top() + Row, clBlack);
        return count;
    };
    const TRect thumb = Bar->ThumbRect();
    EXPECT_EQ(ticksInRow(thumb.Bottom + 2), 21);  // 0, 5, ..., 100
    EXPECT_EQ(ticksInRow(thumb.Top - 3), 0);

    Bar->SetTickStyle(TTickStyle::tsManual);
    // Without automatic ticks only the two at the ends of the range remain.
    EXPECT_EQ(ticksInRow(thumb.Bottom + 2), 2);
    Bar->SetTickStyle(TTickStyle::tsAuto);
    Bar->SetFrequency(1);  // 101 ticks on 182 pixels
    // The ticks are 1.82 pixels apart, so no two fall on the same column and all 101 can be
    // counted.
    EXPECT_EQ(ticksInRow(thumb.Bottom + 2), 101);

    Bar->SetTickMarks(TTickMark::tmBoth);
    // Taken again because the rows are measured from the thumb as it stands with ticks on both
    // sides.
    const TRect square = Bar->ThumbRect();
    EXPECT_EQ(ticksInRow(square.Top - 3), 101);
    EXPECT_EQ(ticksInRow(square.Bottom + 2), 101);
}

TEST_F(TrackBarTest, TheThumbSitsAtThePositionAndGreysWhenDisabled) {
    Bar->SetPosition(0);
    const TRect atMin = Bar->ThumbRect();
    Bar->SetPosition(100);
    const TRect atMax = Bar->ThumbRect();
    EXPECT_EQ(atMin.Left, 8);
    EXPECT_EQ(atMax.Right, 209 - 8);
    EXPECT_EQ(atMin.Width(), 11);

    const int left = Bar->Left() + atMax.Left;
    const int top = Bar->Top() + atMax.Top;
    ExpectPixel(Screen(), left, top, clBtnHighlight);
    ExpectPixel(Screen(), left + 10, top + 5, cl3DDkShadow);
    ExpectPixel(Screen(), left + 5, top + atMax.Height() - 1, cl3DDkShadow);  // the point
    ExpectFilled(Screen(), Rect(left + 2, top + 2, left + 9, top + 10), clBtnFace);

    Bar->SetEnabled(false);
    const TBitmap& disabled = Screen();
    // The disabled thumb is filled with a checkerboard in which a pixel is light when the sum of
    // its form coordinates is odd. Working out the parity keeps the check valid if the bar is
    // moved.
    const bool oddFirst = (left + 2 + top + 2) % 2 != 0;
    ExpectPixel(disabled, left + 2, top + 2, oddFirst ? clBtnHighlight : clBtnFace);
    ExpectPixel(disabled, left + 3, top + 2, oddFirst ? clBtnFace : clBtnHighlight);
    Press(ThumbCentre().X, ThumbCentre().Y);
    // The bar starts at 0, so SetPosition(0) reported nothing. The 100 is the only entry, and the
    // press on the disabled bar adds none.
    EXPECT_TRUE(Seen.size() == 1 && Seen[0] == 100);
}

TEST_F(TrackBarTest, AVerticalBarRunsDownwardAndSwapsItsSize) {
    Bar->SetOrientation(TTrackBarOrientation::trVertical);
    EXPECT_EQ(Bar->Width(), 33);
    EXPECT_EQ(Bar->Height(), 209);
    Bar->SetPosition(0);
    const TPoint top = ThumbCentre();
    Press(top.X, top.Y);
    // Height is now 209, so the thumb still travels 182 pixels, and 91 downward is half the range.
    Move(top.X, top.Y + 91);
    Release(top.X, top.Y + 91);
    EXPECT_EQ(Bar->Position(), 50);
    EXPECT_EQ(Bar->ThumbRect().Height(), 11);
}

// ---- everything together ----------------------------------------------------------------------------

// A form with every widget, written out for a look.
TEST_F(ComCtrlsTest, EveryWidgetOnOneForm) {
    auto* pages = Add<TPageControl>(&Form, 8, 8, 489, 265);
    const char* captions[] = {"DGraph", "AGraph", "Switches", "Potentiometers", "Display", "Vumeter and Gauge"};
    TTabSheet* last = nullptr;
    for (const char* caption : captions) {
        last = new TTabSheet(&Form);
        last->SetCaption(caption);
        last->SetPageControl(pages);
    }
    // The first sheet attached is the active one, so the last must be chosen for its widgets to be
    // painted.
    pages->SetActivePage(last);
    auto* peak = Add<TCheckBox>(last, 272, 120, 97, 17);
    peak->SetCaption("Peak Memory");
    peak->SetChecked(true);
    auto* random = Add<TCheckBox>(last, 8, 216, 185, 17);
    random->SetCaption("Use Random generator values");
    random->SetChecked(true);
    Add<TButton>(last, 272, 144, 121, 25)->SetCaption("Reset Peak Memory");
    auto* bar = Add<TTrackBar>(last, 8, 168, 209, 33);
    bar->SetMax(100);
    bar->SetPosition(80);
    bar->SetFrequency(5);
    auto* disabled = Add<TTrackBar>(last, 8, 120, 209, 33);
    disabled->SetMax(100);
    disabled->SetPosition(30);
    disabled->SetFrequency(10);
    disabled->SetTickMarks(TTickMark::tmTopLeft);
    disabled->SetEnabled(false);
    auto* vertical = Add<TTrackBar>(last, 0, 0, 150, 45);
    vertical->SetOrientation(TTrackBarOrientation::trVertical);
    // Has to follow SetOrientation, which swaps width and height: done the other way round, 45 x
    // 150 would be turned into 150 x 45.
    vertical->SetBounds(420, 8, 45, 150);
    vertical->SetTickMarks(TTickMark::tmBoth);
    vertical->SetSelStart(3);
    vertical->SetSelEnd(6);
    vertical->SetPosition(4);
    auto* label = Add<TLabel>(last, 272, 16, 10, 10);
    label->SetCaption("Index : 0\rLine : 1\rRow : 1");
    auto* off = Add<TCheckBox>(last, 272, 80, 120, 17);
    off->SetCaption("Disabled option");
    off->SetEnabled(false);
    auto* start = Add<TButton>(&Form, 8, 288, 145, 25);
    start->SetCaption("Start Random generator");
    start->SetFocus();
    auto* pressed = Add<TButton>(&Form, 160, 288, 121, 25);
    pressed->SetCaption("Pressed");
    // The point lies inside the second button, and no release follows, so the button is painted
    // held down.
    Press(200, 300);

    const TBitmap& screen = Screen();
    // The image is for the eye; the test itself checks only one corner pixel of the first button.
    screen.SavePng(TempPath("widgets.png"));
    ExpectPixel(screen, 8, 288, clBtnHighlight);
}

}  // namespace
