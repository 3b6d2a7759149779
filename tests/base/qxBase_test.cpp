/*
 * Exercises a basic shape through the pixels of its bitmap and the number of times its owner
 * control paints, then three free helpers: halving a colour, clamping to int and turning a control
 * at design time. The shape tests share a fixture that hosts the owner on a form. To tell a redraw
 * from a skipped one, they put a marker pixel into the bitmap, call setters and see whether the
 * marker survived. The turning cases come from a table whose rows give a control's state and the
 * size expected afterwards.
 */
#include "base/qxBase.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"
#include "platform/Math.hpp"

using namespace qxBase;

namespace {

class ShapeTest : public ::testing::Test {
protected:
    ShapeTest() : Owner(Form.Place(new TCounted<TGraphicControl>(&Form))), Shape(Owner) {
        Owner->SetBounds(0, 0, 13, 13);
        // Reset last, so that paints caused by placing and sizing the owner do not count towards a
        // test's total.
        Owner->Paints = 0;
    }
    // Marks a pixel so a later check can tell whether the bitmap was redrawn.
    void Mark() { Shape.Bitmap()->Canvas()->SetPixels(6, 6, clFuchsia); }
    // The marker sits at the centre of the 13 x 13 bitmap, where a rendering fills the body over
    // it. A test that gives the body clFuchsia itself could not use this check.
    bool Redrawn() const { return Shape.Bitmap()->Canvas()->Pixels(6, 6) != clFuchsia; }

    // Declaration order matters: the form must exist before the owner placed on it, and the owner
    // before the shape constructed from it.
    TTestForm Form;
    TCounted<TGraphicControl>* Owner;
    TqxBasicShape Shape;
};

TEST_F(ShapeTest, StartsAsALoweredLimeSquareOfThirteenPixels) {
    EXPECT_EQ(Shape.Bitmap()->Width(), 13);
    EXPECT_EQ(Shape.Bitmap()->Height(), 13);
    ExpectPixel(*Shape.Bitmap(), 0, 0, clGray);     // dark top-left frame
    ExpectPixel(*Shape.Bitmap(), 12, 12, clWhite);  // light bottom-right frame
    // Rect excludes its right and bottom edges, so this covers pixels 1 to 11 both ways, all that
    // lies inside the one-pixel frame.
    ExpectFilled(*Shape.Bitmap(), Rect(1, 1, 12, 12), clLime);
}

TEST_F(ShapeTest, IgnoresShapesItDoesNotDraw) {
    Mark();
    for (TShapeType ignored : {TShapeType::stCircle, TShapeType::stSquare, TShapeType::stRoundSquare})
        Shape.SetShape(ignored);
    EXPECT_EQ(Shape.Shape(), TShapeType::stRectangle);
    EXPECT_FALSE(Redrawn());
    EXPECT_EQ(Owner->Paints, 0);
}

TEST_F(ShapeTest, EqualValuesNeitherRedrawNorRepaint) {
    Mark();
    // These four values are the ones the shape already has, so no setter has anything to change.
    Shape.SetActiveColor(clLime);
    Shape.SetWidth(13);
    Shape.SetBorderStyle(bsLowered);
    Shape.SetActive(true);
    EXPECT_FALSE(Redrawn());
    EXPECT_EQ(Owner->Paints, 0);

    // The counter-check: a value that does differ wipes the marker and paints the owner once,
    // which shows that the checks above can fail.
    Shape.SetActiveColor(clRed);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(Owner->Paints, 1);
}

TEST_F(ShapeTest, WithoutRepaintOwnerOnlyTheBitmapIsRedrawn) {
    Shape.RepaintOwner = false;
    Mark();
    Shape.SetInactiveColor(clBlue);
    Shape.SetActive(false);
    EXPECT_TRUE(Redrawn());
    ExpectPixel(*Shape.Bitmap(), 6, 6, clBlue);
    EXPECT_EQ(Owner->Paints, 0);
}

TEST_F(ShapeTest, StandByWinsOverActive) {
    Shape.StandBy = true;
    Shape.SetStandByColor(clYellow);
    // Checked only once the colour is set too, so this does not tell whether switching StandBy
    // alone redraws.
    ExpectPixel(*Shape.Bitmap(), 6, 6, clYellow);
    Shape.SetActive(false);
    ExpectPixel(*Shape.Bitmap(), 6, 6, clYellow);
}

TEST_F(ShapeTest, BackgroundShowsOnlyAroundNonRectangularBodies) {
    Shape.SetBorderStyle(bsNone);
    Shape.SetBGColor(clNavy);
    ExpectFilled(*Shape.Bitmap(), Rect(0, 0, 13, 13), clLime);
    Shape.SetShape(TShapeType::stRoundRect);
    for (TPoint corner : {Point(0, 0), Point(12, 0), Point(0, 12), Point(12, 12)})
        ExpectPixel(*Shape.Bitmap(), corner.X, corner.Y, clNavy);
    // The direct neighbours of the corner are body again, so the rounding takes a single pixel off
    // the top-left corner.
    ExpectPixel(*Shape.Bitmap(), 1, 0, clLime);
    ExpectPixel(*Shape.Bitmap(), 0, 1, clLime);
    Shape.SetShape(TShapeType::stEllipse);
    // The ellipse cuts deeper, past (1, 1), yet still touches the top edge at the middle column,
    // 6.
    ExpectPixel(*Shape.Bitmap(), 1, 1, clNavy);
    ExpectPixel(*Shape.Bitmap(), 6, 0, clLime);
    ExpectPixel(*Shape.Bitmap(), 6, 6, clLime);
}

TEST_F(ShapeTest, SingleBorderOutlinesInBorderColorAndNoneShowsNoOutline) {
    Shape.SetBorderStyle(bsSingle);
    Shape.SetBorderWidth(1);
    ExpectFilled(*Shape.Bitmap(), Rect(0, 0, 13, 1), clBlue);
    ExpectFilled(*Shape.Bitmap(), Rect(12, 0, 13, 13), clBlue);
    ExpectFilled(*Shape.Bitmap(), Rect(1, 1, 12, 12), clLime);
    Shape.SetBorderStyle(bsNone);
    ExpectFilled(*Shape.Bitmap(), Rect(0, 0, 13, 13), clLime);
}

TEST_F(ShapeTest, RaisedBorderOfWidthTwoDrawsTwoNestedFrames) {
    Shape.SetBorderWidth(2);
    Shape.SetBorderStyle(bsRaised);
    const TBitmap& b = *Shape.Bitmap();
    // For i = 0 the light sides span pixels 0 to 11 and the dark ones 1 to 12; for i = 1 they span
    // 1 to 10 and 2 to 11. The corners where light meets dark, such as (12, 0) and (0, 12), are in
    // none of the four boxes and stay unchecked.
    for (int i : {0, 1}) {
        ExpectFilled(b, Rect(i, i, i + 1, 12 - i), clWhite);    // left column, upwards
        ExpectFilled(b, Rect(i, i, 12 - i, i + 1), clWhite);    // top row
        ExpectFilled(b, Rect(12 - i, i + 1, 13 - i, 13 - i), clGray);  // right column
        ExpectFilled(b, Rect(i + 1, 12 - i, 13 - i, 13 - i), clGray);  // bottom row
    }
    ExpectFilled(b, Rect(2, 2, 11, 11), clLime);
}

TEST_F(ShapeTest, ANewWidthResizesTheBitmapBeforeRendering) {
    Shape.SetBorderStyle(bsNone);
    Shape.SetWidth(20);
    EXPECT_EQ(Shape.Bitmap()->Width(), 20);
    EXPECT_EQ(Shape.Bitmap()->Height(), 13);
    // Columns 13 to 19 exist only after the resize, so they are lime only if the rendering came
    // after it.
    ExpectFilled(*Shape.Bitmap(), Rect(0, 0, 20, 13), clLime);
    EXPECT_EQ(Owner->Paints, 2);  // the border style, then the width
}

}  // namespace

TEST(DarkColor, HalvesEveryByteRoundingDown) {
    EXPECT_EQ(qxBase::DarkColor(clLime), RGB(0, 127, 0));
    EXPECT_EQ(qxBase::DarkColor(clYellow), RGB(127, 127, 0));
    EXPECT_EQ(qxBase::DarkColor(clRed), RGB(127, 0, 0));
    // Odd bytes show that each is halved by itself: shifting the whole value would carry the low
    // bit of 5 into the red byte and give 129 instead of 1.
    EXPECT_EQ(qxBase::DarkColor(RGB(3, 5, 255)), RGB(1, 2, 127));
}

TEST(ToInt, ClampsToTheIntRange) {
    EXPECT_EQ(qxBase::ToInt(-5), -5);
    EXPECT_EQ(qxBase::ToInt(std::int64_t{INT_MAX} + 1), INT_MAX);
    EXPECT_EQ(qxBase::ToInt(INT64_MIN), INT_MIN);
}

namespace {

// Width and Height are the size expected after the call; the control starts at 193 x 17 in every
// case.
struct TurnCase {
    bool Designing, Reading;
    int Width, Height;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << "designing " << c.Designing << ", reading " << c.Reading; }

class TurnAtDesignTimeTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnAtDesignTimeTest, SwapsWidthAndHeightOnlyWhileDesigningAndNotReading) {
    const TurnCase& c = GetParam();
    TGraphicControl control(nullptr);
    control.SetBounds(0, 0, 193, 17);
    control.SetDesigning(c.Designing);
    if (c.Reading) control.BeginLoading();
    // A width of 17 marks the row that expects a turn, so the result must be true exactly when the
    // sides were swapped.
    EXPECT_EQ(qxBase::TurnAtDesignTime(control), c.Width == 17);
    EXPECT_EQ(control.Width(), c.Width);
    EXPECT_EQ(control.Height(), c.Height);
}

INSTANTIATE_TEST_SUITE_P(States, TurnAtDesignTimeTest,
                         ::testing::Values(TurnCase{false, false, 193, 17}, TurnCase{true, false, 17, 193},
                                           TurnCase{true, true, 193, 17}));

}  // namespace
