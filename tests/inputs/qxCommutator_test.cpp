/*
 * Drives a grid of switch cells, of which at most one is lit, through setters and simulated mouse
 * input, and checks the selection, the change events, the control's size and the painted pixels.
 * Most tests share a fixture that paints the control once before counting changes and paints,
 * because painting settles the geometry: with AutoSize the cell counts determine the size, without
 * it the size determines the counts. Mouse positions are mapped to a line and a row, which form
 * the index line * RowCount + row. Pixels are read from the form's back buffer, whose coordinates
 * equal the control's since it sits at (0, 0). The last test loads a commutator from a text
 * resource instead.
 */
#include "inputs/qxCommutator.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

using namespace qxCommutator;

namespace {

// A commutator at (0, 0) with the Switches page's Spacing 1 (and the
// default margin 2), sized by its first paint: 12 cells of 14 x 14, 183 x 18.
class CommutatorTest : public ::testing::Test {
protected:
    CommutatorTest() : Commutator(Form.Place(new TCounted<TqxCommutator>(&Form))) {
        Commutator->SetSpacing(1);
        // This paint gives the control its size. It has to run before the handler is attached and
        // Paints is zeroed, so that setup leaves no trace in either count.
        Form.PaintInvalidated();
        Commutator->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Commutator);
            ++Changes;
        };
        Commutator->Paints = 0;
    }
    TColor At(int X, int Y) const { return Form.BackBuffer()->Canvas()->Pixels(X, Y); }
    // The two flags tell press from release: true, false is a button going down and false, true is
    // it coming up. Tests that drag pass false, false for a move.
    void Press(int X, int Y, TMouseButton Button = TMouseButton::mbLeft) {
        Form.MouseInput(true, false, Button, {}, X, Y);
        Form.MouseInput(false, true, Button, {}, X, Y);
    }
    // The middle of cell (Row, Line) of a horizontal grid.
    static TPoint Cell(int Row, int Line) { return {2 + 15 * Row + 7, 2 + 15 * Line + 7}; }

    TTestForm Form{250, 150};
    TCounted<TqxCommutator>* Commutator;
    int Changes = 0;
};

TEST(CommutatorDefaults, AreTwelveCellsOnOneLineWithLeds) {
    TqxCommutator c(nullptr);
    // Spacing is still 2 here, so the width is 12 * 14 + 11 * 2 + 2 * 2 = 194, against 183 in the
    // fixture.
    EXPECT_EQ(c.Width(), 194);
    EXPECT_EQ(c.Height(), 18);
    EXPECT_FALSE(c.AllowAllUp());
    EXPECT_TRUE(c.ShowLed());
    EXPECT_EQ(c.BGColor(), clGray);
    EXPECT_EQ(c.BorderStyle(), qxBase::bsLowered);
    EXPECT_EQ(c.Orientation(), voHorizontal);
    EXPECT_EQ(c.BorderMargin(), 2);
    EXPECT_TRUE(c.AutoSize());
    EXPECT_EQ(c.RowCount(), 12);
    EXPECT_EQ(c.LineCount(), 1);
    EXPECT_EQ(c.SwitchIndex(), 0);
    EXPECT_EQ(c.SwitchWidth(), 14);
    EXPECT_EQ(c.SwitchHeight(), 14);
    EXPECT_EQ(c.Spacing(), 2);
    EXPECT_EQ(c.SwitchRow(), 0);
    EXPECT_EQ(c.SwitchLine(), 0);
    EXPECT_FALSE(c.Tracking());

    struct Expected {
        qxBase::TqxBasicShape* Shape;
        bool Active;
        TColor Colour;
        int Width, Height;
        TShapeType Kind;
        qxBase::TqxBorderStyle Border;
    };
    // The two "on" shapes are permanently active and the two "off" shapes permanently inactive.
    // The commutator picks a shape by the cell's state instead of switching one shape, so only one
    // colour of each matters.
    for (const Expected& e : {Expected{c.LedOn(), true, clRed, 4, 4, TShapeType::stEllipse, qxBase::bsNone},
                              Expected{c.LedOff(), false, clAqua, 2, 2, TShapeType::stEllipse, qxBase::bsNone},
                              Expected{c.SwitchOn(), true, clLime, 14, 14, TShapeType::stRectangle, qxBase::bsRaised},
                              Expected{c.SwitchOff(), false, clGray, 14, 14, TShapeType::stRectangle, qxBase::bsNone}}) {
        SCOPED_TRACE(e.Shape->ClassName());
        EXPECT_EQ(e.Shape->Active(), e.Active);
        // Compares the colour that the shape's state makes visible, not both.
        EXPECT_EQ(e.Active ? e.Shape->ActiveColor() : e.Shape->InactiveColor(), e.Colour);
        EXPECT_EQ(e.Shape->Width(), e.Width);
        EXPECT_EQ(e.Shape->Height(), e.Height);
        EXPECT_EQ(e.Shape->Shape(), e.Kind);
        EXPECT_EQ(e.Shape->BorderStyle(), e.Border);
        EXPECT_EQ(e.Shape->BorderWidth(), 1);
        EXPECT_EQ(e.Shape->BorderColor(), clBlue);
    }
}

struct SizeCase {
    int Spacing, Lines;
    TOrientation Orientation;
    int Width, Height;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << "spacing " << c.Spacing << ", " << c.Lines << " lines, " << (c.Orientation == voHorizontal ? "horizontal" : "vertical");
}

class CommutatorSizeTest : public CommutatorTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CommutatorSizeTest, PaintingSizesTheControlForItsCells) {
    Commutator->SetSpacing(GetParam().Spacing);
    Commutator->SetLineCount(GetParam().Lines);
    Commutator->SetOrientation(GetParam().Orientation);
    EXPECT_EQ(Commutator->Width(), GetParam().Width);
    EXPECT_EQ(Commutator->Height(), GetParam().Height);
}

// Along a line the size is cells * 14 + gaps + 4, and across the lines it is worked out the same
// way but rounded up to even: two lines give 2 * 14 + 1 + 4 = 33, stored as 34. The 183 along the
// line stays odd. Vertical orientation exchanges the two results.
INSTANTIATE_TEST_SUITE_P(AutoSize, CommutatorSizeTest,
                         ::testing::Values(SizeCase{1, 1, voHorizontal, 183, 18},
                                           SizeCase{1, 8, voHorizontal, 183, 124},  // 123, made even
                                           SizeCase{2, 1, voHorizontal, 194, 18},
                                           SizeCase{1, 8, voVertical, 124, 183},
                                           SizeCase{1, 2, voHorizontal, 183, 34}));

TEST_F(CommutatorTest, APressSelectsTheCellByProportion) {
    // The divisor 181 is the width less one margin. 1200 / 181 is 6.6, so cell 6 is hit.
    Press(100, 5);  // Trunc(100 * 12 / 181)
    EXPECT_EQ(Commutator->SwitchIndex(), 6);
    EXPECT_EQ(Changes, 1);
    // Y 4 lies below the cell's raised border at 2 and above its LED, which starts at 7, so the
    // pixel shows the cell's own colour.
    EXPECT_EQ(At(Cell(6, 0).X, 4), clLime);
    EXPECT_EQ(At(Cell(0, 0).X, 4), clGray);
    // 182 * 12 / 181 is just over 12, one past the last row, so the press selects nothing.
    Press(182, 5);  // past the far end of the last cell (181)
    EXPECT_EQ(Commutator->SwitchIndex(), 6);
    EXPECT_EQ(Changes, 1);
}

TEST_F(CommutatorTest, OnAGridAPressFindsLineAndRow) {
    Commutator->SetLineCount(8);
    // The row is Trunc(84 * 12 / 181) = 5 and the line Trunc(54 * 8 / 122) = 3, where 122 is the
    // height 124 less one margin. The index is 3 * 12 + 5 = 41.
    Press(84, 54);  // the sixth cell of the fourth line
    EXPECT_EQ(Commutator->SwitchIndex(), 41);
    EXPECT_EQ(Commutator->SwitchRow(), 5);
    EXPECT_EQ(Commutator->SwitchLine(), 3);
    Commutator->SetSwitchIndex(30);
    EXPECT_EQ(Commutator->SwitchRow(), 6);
    EXPECT_EQ(Commutator->SwitchLine(), 2);
    EXPECT_EQ(At(Cell(6, 2).X, Cell(6, 2).Y - 5), clLime);
}

TEST_F(CommutatorTest, PressingTheSelectedCellReleasesItOnlyWithAllowAllUp) {
    Press(5, 5);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Commutator->Paints, 1);  // the press paints all the same

    Commutator->SetAllowAllUp(true);
    Press(5, 5);
    // -1 stands for no cell selected. Splitting it leaves the row at -1 and the line at 0, so a
    // row of -1 also means that nothing is lit.
    EXPECT_EQ(Commutator->SwitchIndex(), -1);
    EXPECT_EQ(Commutator->SwitchRow(), -1);
    EXPECT_EQ(Commutator->SwitchLine(), 0);
    EXPECT_EQ(Changes, 1);
    for (int row = 0; row < 12; ++row) EXPECT_EQ(At(Cell(row, 0).X, 4), clGray) << row;
}

TEST_F(CommutatorTest, DraggingSelectsEachCellOnItsWay) {
    Form.MouseInput(true, false, TMouseButton::mbLeft, {}, 5, 5);
    EXPECT_TRUE(Commutator->Tracking());
    // These positions fall in cells 1, 1, 2, 3 and 19. The second move stays in the selected cell
    // and changes nothing without AllowAllUp, which leaves three changes.
    for (int x : {20, 24, 35, 50, 300}) Form.MouseInput(false, false, TMouseButton::mbLeft, {}, x, 5);
    EXPECT_EQ(Commutator->SwitchIndex(), 3);  // 300 lies outside: ignored
    EXPECT_EQ(Changes, 3);
    Form.MouseInput(false, true, TMouseButton::mbLeft, {}, 50, 5);
    EXPECT_FALSE(Commutator->Tracking());
    // This move would reach cell 5, but the release has ended tracking, so it is ignored.
    Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 80, 5);
    EXPECT_EQ(Commutator->SwitchIndex(), 3);
}

TEST_F(CommutatorTest, WithAllowAllUpMovesInTheSelectedCellToggleIt) {
    Commutator->SetAllowAllUp(true);
    // All four positions lie in cell 1. The press selects it, and each move then acts like another
    // press on the selected cell.
    Form.MouseInput(true, false, TMouseButton::mbLeft, {}, 20, 5);
    for (int x : {21, 22, 23}) Form.MouseInput(false, false, TMouseButton::mbLeft, {}, x, 5);
    EXPECT_EQ(Commutator->SwitchIndex(), -1);
    EXPECT_EQ(Changes, 4);  // 1, -1, 1, -1
}

TEST_F(CommutatorTest, OtherButtonsDoNothing) {
    Press(100, 5, TMouseButton::mbRight);
    Press(100, 5, TMouseButton::mbMiddle);
    EXPECT_EQ(Commutator->SwitchIndex(), 0);
    EXPECT_FALSE(Commutator->Tracking());
    EXPECT_EQ(Commutator->Paints, 0);
}

TEST_F(CommutatorTest, CountsAreClampedAndASelectionOutsideResetsSilently) {
    Commutator->SetLineCount(8);
    Commutator->SetSwitchIndex(30);
    Changes = 0;
    Commutator->SetLineCount(2);  // 24 cells
    // Index 30 no longer fits into 24 cells and falls back to 0. Row and line are not recomputed,
    // so after such a reset they disagree with the index until it is set again.
    EXPECT_EQ(Commutator->SwitchIndex(), 0);
    EXPECT_EQ(Commutator->SwitchRow(), 6);  // untouched
    EXPECT_EQ(Commutator->SwitchLine(), 2);
    EXPECT_EQ(Changes, 0);
    // The setters keep counts within 1 to 100. Counts derived from the size without AutoSize are
    // not held to that range and can be zero or negative.
    Commutator->SetRowCount(0);
    EXPECT_EQ(Commutator->RowCount(), 1);
    Commutator->SetRowCount(500);
    EXPECT_EQ(Commutator->RowCount(), 100);
    Commutator->SetLineCount(-7);
    EXPECT_EQ(Commutator->LineCount(), 1);
    Commutator->Paints = 0;
    Commutator->SetRowCount(500);  // compared before the clamp: stored and painted again
    EXPECT_EQ(Commutator->Paints, 1);
}

TEST_F(CommutatorTest, AnIndexPastTheLastCellBecomesZeroAndStillRaisesOnChange) {
    // The new value is compared with the current index before it is replaced by 0. 12 differs from
    // 0, so the event is raised although the index ends where it began; the plain 0 below is equal
    // and raises nothing.
    Commutator->SetSwitchIndex(12);
    EXPECT_EQ(Commutator->SwitchIndex(), 0);
    EXPECT_EQ(Changes, 1);
    Commutator->SetSwitchIndex(0);
    EXPECT_EQ(Changes, 1);
    Commutator->SetSwitchIndex(-5);  // kept, lights nothing
    EXPECT_EQ(Commutator->SwitchIndex(), -5);
    EXPECT_EQ(Commutator->SwitchRow(), -5);
    EXPECT_EQ(Commutator->SwitchLine(), 0);
    EXPECT_EQ(At(Cell(0, 0).X, 4), clGray);
}

TEST_F(CommutatorTest, OnChangeFollowsTheRepaint) {
    // Replaces the fixture's handler, so Changes does not count here. The pixel is read inside the
    // handler, where the new cell must already be lit.
    Commutator->OnChange = [this](TObject*) { EXPECT_EQ(At(Cell(3, 0).X, 4), clLime); };
    Commutator->SetSwitchIndex(3);
}

// Trunc(40 / 15) lines: the second is cut at the bottom edge.
TEST_F(CommutatorTest, WithoutAutoSizeTheCountsFollowTheSize) {
    Commutator->SetAutoSize(false);
    Commutator->SetBounds(0, 0, 183, 30);
    // The counts are derived while painting. Rows are Trunc((183 + 1 - 4) / 15) = 12, using the
    // spacing, but lines are Trunc((30 + 14 - 4) / 15) = 2, using the cell height, so a line that
    // fits only partly still counts.
    Commutator->Paint();
    EXPECT_EQ(Commutator->RowCount(), 12);
    EXPECT_EQ(Commutator->LineCount(), 2);
    EXPECT_EQ(Commutator->Height(), 30);
    EXPECT_EQ(At(Cell(4, 1).X, 28), clGray);   // off cell of the second line
    // The second line's cells run from 17 to 30, so their last row of pixels would land here. It
    // must be clipped and leave the form's colour.
    ExpectPixel(*Form.BackBuffer(), Cell(4, 1).X, 30, Form.Color());
}

// The 14 x 14 raised on cell spreads over 20 pixels; its 4 x 4 LED stays
// that size, centred at (2 + 8, 2 + 5).
TEST_F(CommutatorTest, WiderCellsStretchTheCellPictureButNotTheLed) {
    Commutator->SetSwitchWidth(20);
    EXPECT_EQ(Commutator->Width(), 12 * 20 + 4 + 11);
    EXPECT_EQ(At(2, 8), clWhite);   // left edge of the raised cell
    EXPECT_EQ(At(21, 8), clGray);   // its right edge, 20 pixels on
    EXPECT_EQ(At(20, 8), clLime);
    EXPECT_EQ(At(11, 8), clRed);    // the LED's middle
    EXPECT_EQ(At(10, 7), clLime);   // the LED's corner: its background blends into the cell
    // The LED covers x 10 to 13, so this pixel and the one at 14 are its neighbours on either
    // side. Both show the cell, which proves the LED was not stretched with it.
    EXPECT_EQ(At(9, 8), clLime);
    EXPECT_EQ(At(14, 8), clLime);
}

struct FrameCase {
    qxBase::TqxBorderStyle Style;
    TColor TopLeft, TopRight, BottomLeft, BottomRight;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << "border style " << c.Style; }

class CommutatorFrameTest : public CommutatorTest, public ::testing::WithParamInterface<FrameCase> {};

// BGColor navy; the frame's colours are fixed and its top-right pixel is never drawn.
TEST_P(CommutatorFrameTest, DrawsTheFrameInFixedColours) {
    Commutator->SetBGColor(clNavy);
    Commutator->SetBorderStyle(GetParam().Style);
    EXPECT_EQ(ColorName(At(0, 0)), ColorName(GetParam().TopLeft));
    EXPECT_EQ(ColorName(At(182, 0)), ColorName(GetParam().TopRight));
    EXPECT_EQ(ColorName(At(0, 17)), ColorName(GetParam().BottomLeft));
    EXPECT_EQ(ColorName(At(182, 17)), ColorName(GetParam().BottomRight));
    // Row 1 lies between the frame at 0 and the cells starting at 2, so it shows the background in
    // every style.
    EXPECT_EQ(ColorName(At(90, 1)), ColorName(clNavy));
}

INSTANTIATE_TEST_SUITE_P(Styles, CommutatorFrameTest,
                         ::testing::Values(FrameCase{qxBase::bsLowered, clGray, clNavy, clWhite, clWhite},
                                           FrameCase{qxBase::bsRaised, clWhite, clNavy, clGray, clGray},
                                           FrameCase{qxBase::bsSingle, clWhite, clNavy, clGray, clGray},
                                           FrameCase{qxBase::bsNone, clNavy, clNavy, clNavy, clNavy}));

// Without AutoSize the counts follow the size, which stays.
TEST_F(CommutatorTest, AtRunTimeTheOrientationSwapsNothing) {
    Commutator->SetAutoSize(false);
    Commutator->SetOrientation(voVertical);
    EXPECT_EQ(Commutator->Width(), 183);
    EXPECT_EQ(Commutator->Height(), 18);
    // Rows now run down the height of 18: Trunc((18 + 1 - 4) / 15) = 1. Lines run across the
    // width: Trunc((183 + 14 - 4) / 15) = 12.
    EXPECT_EQ(Commutator->RowCount(), 1);
    EXPECT_EQ(Commutator->LineCount(), 12);
}

TEST_F(CommutatorTest, WithAutoSizeTheNextPaintSizesForTheNewOrientation) {
    Commutator->SetOrientation(voVertical);
    EXPECT_EQ(Commutator->Width(), 18);
    EXPECT_EQ(Commutator->Height(), 183);
    Press(8, 100);  // cells run downwards now
    EXPECT_EQ(Commutator->SwitchIndex(), 6);
    EXPECT_EQ(At(8, 2 + 15 * 6 + 3), clLime);
}

TEST_F(CommutatorTest, AtDesignTimeTheOrientationTurnsTheControl) {
    // AutoSize is off so that the exchanged width and height can only come from the orientation
    // setter, not from a sizing paint.
    Commutator->SetAutoSize(false);
    Commutator->SetDesigning(true);
    Commutator->SetOrientation(voVertical);
    EXPECT_EQ(Commutator->Width(), 18);
    EXPECT_EQ(Commutator->Height(), 183);
}

// A control smaller than one cell counts fewer than one cell per line; the
// split of an index must still end. Chosen: the index is a row of line 0.
TEST_F(CommutatorTest, FewerThanOneCellPerLineStillSplitsTheIndex) {
    Commutator->SetAutoSize(false);
    Commutator->SetBorderMargin(20);
    Commutator->SetBounds(0, 0, 1, 1);
    Commutator->Paint();
    EXPECT_EQ(Commutator->RowCount(), -2);   // Trunc((1 + 1 - 40) / 15)
    EXPECT_EQ(Commutator->LineCount(), -1);  // Trunc((1 + 14 - 40) / 15): "cells" up to index 1
    // Two negative counts multiply to 2 cells, so index 1 is accepted. Taking off a row count of
    // -2 repeatedly would only make the index grow, so the split must not loop on it.
    Commutator->SetSwitchIndex(1);
    EXPECT_EQ(Commutator->SwitchIndex(), 1);
    EXPECT_EQ(Commutator->SwitchRow(), 1);
    EXPECT_EQ(Commutator->SwitchLine(), 0);
    // 3 is beyond those 2 cells and becomes 0, which is the second change.
    Commutator->SetSwitchIndex(3);
    EXPECT_EQ(Commutator->SwitchIndex(), 0);
    EXPECT_EQ(Changes, 2);
}

// Chosen: a zero cell step counts no cells, and a control no larger than
// its margin maps no press to a cell.
TEST_F(CommutatorTest, ZeroDivisorsNeitherFailNorSelect) {
    Commutator->SetAutoSize(false);
    // With width, height and spacing all 0 the distance from cell to cell is 0, the divisor when
    // cells are counted.
    Commutator->SetSwitchWidth(0);
    Commutator->SetSwitchHeight(0);
    Commutator->SetSpacing(0);
    EXPECT_NO_THROW(Commutator->Paint());
    EXPECT_EQ(Commutator->RowCount(), 0);
    EXPECT_EQ(Commutator->LineCount(), 0);
    Commutator->SetSpacing(1);
    // A width of 2 equals the margin, so the divisor that maps a press to a row is 0.
    Commutator->SetBounds(0, 0, 2, 18);
    EXPECT_NO_THROW(Press(1, 5));
    EXPECT_EQ(Changes, 0);
}

// A huge negative margin counts some 130 million cells per line; only the
// few in view are drawn, where they belong: 10^9 = 66666666 * 15 + 10, so
// a cell starts at 5 (and at 5 + 15 k) on both axes.
TEST_F(CommutatorTest, OnlyTheCellsInViewAreDrawn) {
    Commutator->SetAutoSize(false);
    Commutator->SetBGColor(clNavy);
    Commutator->SetBorderStyle(qxBase::bsNone);
    Commutator->SetShowLed(false);
    // The count is about (183 + 1 + 2 * 10^9) / 15, or 133 million, on each axis. Walking through
    // them all would never finish in practice, so the drawing has to work out the first visible
    // cell directly. Cells then cover 5 to 18 and, after a gap at 19, start again at 20.
    Commutator->SetBorderMargin(-1000000000);
    EXPECT_GT(Commutator->RowCount(), 100000000);
    EXPECT_EQ(At(4, 8), clNavy);
    EXPECT_EQ(At(5, 8), clGray);
    EXPECT_EQ(At(18, 8), clGray);
    EXPECT_EQ(At(19, 8), clNavy);
    EXPECT_EQ(At(20, 4), clNavy);
    EXPECT_EQ(At(20, 5), clGray);
}

TEST(CommutatorRegistration, AResourceSetsTheShapesThroughTheirOwnProperties) {
    // Must come before the read, since the resource names the class only as text.
    RegisterGlowpanelClasses();
    TTestForm form(250, 150);
    streaming::ReadComponentRes(R"(object Form: TForm
  object Selector: TqxCommutator
    Left = 8
    Top = 48
    Width = 183
    Height = 124
    BGColor = clMaroon
    LedOn.Shape = stRectangle
    LedOn.Width = 9
    LedOn.Height = 9
    LedOn.ActiveColor = clGreen
    LedOff.InactiveColor = clLime
    SwitchOn.BorderStyle = bsRaised
    SwitchOff.InactiveColor = clGray
    Orientation = voHorizontal
    LineCount = 8
    Spacing = 1
  end
end
)",
                                "commutator.dfm", &form);
    auto* selector = dynamic_cast<TqxCommutator*>(form.FindComponent("Selector"));
    // The cast yields null if the component is missing or of another class, and the assertion ends
    // the test before the pointer is used.
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->LedOn()->Width(), 9);
    EXPECT_EQ(selector->LedOn()->ActiveColor(), clGreen);
    EXPECT_EQ(selector->LedOff()->InactiveColor(), clLime);
    EXPECT_EQ(selector->LineCount(), 8);
    // Each cell shape publishes only the colour its role shows.
    EXPECT_THROW(streaming::SetProperty(&form, "Selector.SwitchOn.InactiveColor", streaming::TValue::OfIdent("clRed")),
                 streaming::EPropertyError);
    // The LED shapes take a Width from the resource above, but the cell shapes refuse one; cell
    // size is set through the commutator's own SwitchWidth and SwitchHeight.
    EXPECT_THROW(streaming::SetProperty(&form, "Selector.SwitchOff.Width", streaming::TValue::OfInteger(20)),
                 streaming::EPropertyError);
}

}  // namespace
