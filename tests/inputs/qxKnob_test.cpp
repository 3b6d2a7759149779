#include "inputs/qxKnob.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ControlProbe.hpp"
#include "EventLog.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"

namespace {

// A knob at (10, 10) on a shown form, painted, recording its OnChange values.
class KnobTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so Form has to be declared before Knob: this
    // initialiser already places the knob on it.
    KnobTest() : Form(120, 120), Knob(Form.Place(new TCounted<TqxKnob>(&Form), 10, 10)) {
        Form.PaintInvalidated();
        Knob->OnChange = [this](TObject* Sender, int Value) {
            EXPECT_EQ(Sender, Knob);
            Changes.push_back(Value);
        };
    }
    // The pixel helpers read the back buffer, so the new size has to be painted before they are
    // used.
    void Resize(int Size) {
        Knob->SetBounds(10, 10, Size, Size);
        Form.PaintInvalidated();
    }
    TColor At(int X, int Y) const { return Form.BackBuffer()->Canvas()->Pixels(10 + X, 10 + Y); }
    // The knob's pixels of one colour, as the rectangle that holds them all.
    TRect BoxOf(TColor Colour) const {
        // The inverted start lets the first matching pixel set all four edges. Right and Bottom
        // are exclusive: a lone pixel at (22, 2) gives (22, 2, 23, 3). With no match the box stays
        // inverted, which IsEmpty reports.
        TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < Knob->Height(); ++y)
            for (int x = 0; x < Knob->Width(); ++x)
                if (At(x, y) == Colour) box = {std::min(box.Left, x), std::min(box.Top, y),
                                               std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
        return box;
    }
    // Leaves the button down, so the knob goes on following Move until Release.
    void Press(int X, int Y, TMouseButton Button = TMouseButton::mbLeft) {
        Form.MouseInput(true, false, Button, {}, 10 + X, 10 + Y);
    }
    void Move(int X, int Y) { Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 10 + X, 10 + Y); }
    void Release(int X, int Y, TMouseButton Button = TMouseButton::mbLeft) {
        Form.MouseInput(false, true, Button, {}, 10 + X, 10 + Y);
    }

    TTestForm Form;
    TCounted<TqxKnob>* Knob;
    std::vector<int> Changes;
};

TEST_F(KnobTest, DefaultsAreA49By49KnobFrom0To100WithADot) {
    EXPECT_EQ(Knob->Width(), 49);
    EXPECT_EQ(Knob->Height(), 49);
    EXPECT_TRUE(Knob->AllowUserDrag());
    EXPECT_EQ(Knob->ActiveColor(), clMaroon);
    EXPECT_EQ(Knob->InactiveColor(), clGray);
    EXPECT_TRUE(Knob->Shadow());
    EXPECT_EQ(Knob->TickLength(), 5);
    EXPECT_EQ(Knob->TickWidth(), 2);
    EXPECT_EQ(Knob->TickActiveColor(), clAqua);
    EXPECT_EQ(Knob->TickInactiveColor(), clSilver);
    EXPECT_EQ(Knob->Position(), 0);
    EXPECT_EQ(Knob->MarkStyle(), qxKnob::msCircle);
    EXPECT_EQ(Knob->Min(), 0);
    EXPECT_EQ(Knob->Max(), 100);
    EXPECT_TRUE(Knob->ControlStyle.Contains(TControlStyleItem::csOpaque));
    EXPECT_DOUBLE_EQ(Knob->Angle(), -2.5);
    // The dot Ellipse(11, 32, 15, 36) around the inner point (13, 34), in the body.
    const TRect dot = BoxOf(clAqua);
    ASSERT_FALSE(dot.IsEmpty()) << "no dot drawn";
    EXPECT_GE(dot.Left, 11);
    EXPECT_GE(dot.Top, 32);
    EXPECT_LE(dot.Right, 15);
    EXPECT_LE(dot.Bottom, 36);
    EXPECT_EQ(At(13, 34), clAqua);
    EXPECT_EQ(At(22, 22), clMaroon);
    EXPECT_EQ(At(0, 0), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(48, 48), ColorToRGB(clBtnFace));
    EXPECT_TRUE(Changes.empty());
}

// From and To are in knob coordinates; Angle is what Position has to give in the default range 0
// to 100.
struct LineCase {
    int Size;
    int Position;
    double Angle;
    TPoint From;
    TPoint To;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case with it instead of
// dumping bytes.
void PrintTo(const LineCase& Case, std::ostream* Os) {
    *Os << Case.Size << " at " << Case.Position;
}

class KnobLineTest : public KnobTest, public ::testing::WithParamInterface<LineCase> {};

// A one-pixel line starts on its inner point and runs toward the outer one,
// which it leaves out.
TEST_P(KnobLineTest, RunsFromFiveSixthsOfTheRadiusToTheRim) {
    const LineCase& c = GetParam();
    Resize(c.Size);
    Knob->SetMarkStyle(qxKnob::msLine);
    // At a width of one pixel the box's columns follow from the two end points alone.
    Knob->SetTickWidth(1);
    Knob->SetPosition(c.Position);
    EXPECT_DOUBLE_EQ(Knob->Angle(), c.Angle);
    EXPECT_EQ(At(c.From.X, c.From.Y), clAqua);
    const TRect line = BoxOf(clAqua);
    // The comparison adds one column when the line runs left, because the outer point is not
    // drawn. From 4 to 1 the box spans 2 to 5; from 37 to 43, handled by the next check, it spans
    // 37 to 43.
    EXPECT_EQ(line.Left, std::min(c.From.X, c.To.X + (c.To.X < c.From.X)));
    EXPECT_EQ(line.Right, std::max(c.From.X, c.To.X - (c.To.X > c.From.X)) + 1);
    // Rows are only bounded, since a sloping line may not reach the outer point's row before it
    // ends.
    EXPECT_GE(line.Top, std::min(c.From.Y, c.To.Y));
    EXPECT_LE(line.Bottom, std::max(c.From.Y, c.To.Y) + 1);
}

// The angle is -2.5 + Position × 5 / 100, so 50 gives 0, 10 gives -2 and 85 gives 1.75. The lines
// run up, left and right, which exercises each direction of the column arithmetic.
INSTANTIATE_TEST_SUITE_P(Examples, KnobLineTest,
                         ::testing::Values(LineCase{25, 50, 0, {10, 3}, {10, 0}},
                                           LineCase{25, 10, -2, {4, 13}, {1, 14}},
                                           LineCase{49, 85, 1.75, {37, 25}, {43, 26}}));

// For the vertical line the box test above says nothing about its rows.
TEST_F(KnobTest, TheLineAtTheTopEndsOnTheRim) {
    Resize(25);
    Knob->SetMarkStyle(qxKnob::msLine);
    Knob->SetTickWidth(1);
    Knob->SetPosition(50);
    // Rows 1 to 3: the line starts on row 3 and leaves out the outer point on row 0.
    EXPECT_EQ(BoxOf(clAqua), Rect(10, 1, 11, 4));
}

TEST_F(KnobTest, ANegativePositionShowsNoMark) {
    Knob->SetMin(-50);
    Knob->SetMax(50);
    // -10 lies inside -50 to 50, so it is not clamped. The mark disappears because of the sign,
    // not because of the place in the range.
    Knob->SetPosition(-10);
    EXPECT_TRUE(BoxOf(clAqua).IsEmpty());
    Knob->SetPosition(0);
    EXPECT_EQ(BoxOf(clAqua).Width(), 4);
}

TEST_F(KnobTest, ADisabledKnobShowsItsInactiveColours) {
    Knob->SetEnabled(false);
    Form.PaintInvalidated();
    EXPECT_EQ(At(22, 22), clGray);
    EXPECT_EQ(At(13, 34), clSilver);
    EXPECT_TRUE(BoxOf(clMaroon).IsEmpty());
    EXPECT_TRUE(BoxOf(clAqua).IsEmpty());
    // The platform delivers no presses to it.
    Press(24, 0);
    // An enabled knob would take 50 from a press at this point.
    EXPECT_EQ(Knob->Position(), 0);
}

// The knob keeps its body between paints: after each change it must still
// look like a knob made afresh with the same properties.
TEST_F(KnobTest, TheKeptBodyFollowsEveryChangeOfItsLook) {
    const auto sameAsFresh = [this] {
        auto* fresh = Form.Place(new TqxKnob(&Form), 65, 65);
        fresh->SetBounds(65, 65, Knob->Width(), Knob->Height());
        fresh->SetActiveColor(Knob->ActiveColor());
        fresh->SetInactiveColor(Knob->InactiveColor());
        fresh->SetShadow(Knob->Shadow());
        fresh->SetEnabled(Knob->Enabled());
        fresh->SetPosition(Knob->Position());
        const auto kept = PaintToBitmap(Knob);
        const auto made = PaintToBitmap(fresh);
        delete fresh;
        for (int y = 0; y < kept->Height(); ++y)
            if (!std::equal(kept->ScanLine(y), kept->ScanLine(y) + kept->Width(), made->ScanLine(y)))
                return ::testing::AssertionFailure() << "row " << y << " differs";
        return ::testing::AssertionSuccess();
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"position", [this] { Knob->SetPosition(60); }},
        {"active colour", [this] { Knob->SetActiveColor(clNavy); }},
        {"no shadow", [this] { Knob->SetShadow(false); }},
        {"disabled", [this] { Knob->SetEnabled(false); }},
        {"inactive colour", [this] { Knob->SetInactiveColor(clOlive); }},
        {"enabled again", [this] { Knob->SetEnabled(true); }},
        {"smaller", [this] { Knob->SetBounds(10, 10, 40, 40); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(sameAsFresh()) << "after: " << name;
    }
}

// Bodies are shared among knobs by look, a bounded number of them: after
// more looks than are kept, each knob still shows its own. The colours are
// used nowhere else, so each first picture is drawn afresh.
TEST_F(KnobTest, SharedBodiesShowEachLookAfterManyOthers) {
    const auto lookOf = [this](int I) {
        Knob->SetActiveColor(static_cast<TColor>(RGB(3, 5 * I, 7)));
        Knob->SetShadow(I % 2 == 0);
    };
    std::vector<std::unique_ptr<TBitmap>> first;
    for (int i = 0; i < 80; ++i) {
        lookOf(i);
        first.push_back(PaintToBitmap(Knob));
        EXPECT_EQ(At(24, 24), RGB(3, 5 * i, 7)) << "look " << i;
    }
    EXPECT_FALSE(SamePixels(*first[0], *first[1]));  // the shadow is part of the look
    for (int i = 79; i >= 0; --i) {
        lookOf(i);
        EXPECT_TRUE(SamePixels(*PaintToBitmap(Knob), *first[static_cast<std::size_t>(i)])) << "look " << i;
    }
}

// A dot's pixels are worked out once for each size and written wherever
// it lies: at every size, the negative ones, one cut by the knob's edge
// and one past the largest kept, the knob shows its body with the dot an
// ellipse in the tick colour draws. At 50 of 0 .. 100 the mark points up,
// its centre at (22, 7) of a 49 x 49 knob.
TEST_F(KnobTest, EveryDotSizeDrawsTheEllipseOfItsLength) {
    Knob->SetTickActiveColor(clYellow);
    Knob->SetMin(-1);
    Knob->SetPosition(-1);
    const auto body = PaintToBitmap(Knob);
    Knob->SetMin(0);
    Knob->SetPosition(50);
    for (const int length : {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, -5, -6, 40, 70}) {
        Knob->SetTickLength(length);
        TBitmap expected;
        expected.Assign(body.get());
        TCanvas* canvas = expected.Canvas();
        canvas->Pen()->SetColor(clYellow);
        canvas->Brush()->SetColor(clYellow);
        const int h = length / 2;
        canvas->Ellipse(22 - h, 7 - h, 22 + h, 7 + h);
        EXPECT_TRUE(SamePixels(*PaintToBitmap(Knob), expected)) << "tick length " << length;
    }
}

// Max = Min: the mark points straight up.
TEST_F(KnobTest, AnEmptyRangePaintsTheMarkAtTheTop) {
    Knob->SetMarkStyle(qxKnob::msLine);
    Knob->SetTickWidth(1);
    // Position, Min and Max are now all 0, so the usual share of the range would be 0 / 0. Angle
    // gives 0 instead of the -2.5 that otherwise belongs to Min.
    Knob->SetMax(0);
    EXPECT_EQ(Knob->Angle(), 0);
    EXPECT_EQ(BoxOf(clAqua), Rect(22, 2, 23, 8));
    EXPECT_EQ(Knob->ValueAt(48, 24), 0);
}

TEST_F(KnobTest, SettersRepaintOnlyForNewValues) {
    // Nine new values paint nine times without any PaintInvalidated. The repeats and the values
    // already held that follow must add nothing.
    Knob->Paints = 0;
    Knob->SetAllowUserDrag(false);
    Knob->SetActiveColor(clRed);
    Knob->SetInactiveColor(clBlack);
    Knob->SetShadow(false);
    Knob->SetTickLength(7);
    Knob->SetTickWidth(3);
    Knob->SetTickActiveColor(clYellow);
    Knob->SetTickInactiveColor(clWhite);
    Knob->SetMarkStyle(qxKnob::msLine);
    EXPECT_EQ(Knob->Paints, 9);
    Knob->SetActiveColor(clRed);
    Knob->SetMarkStyle(qxKnob::msLine);
    Knob->SetMax(100);
    Knob->SetMin(0);
    Knob->SetPosition(0);
    EXPECT_EQ(Knob->Paints, 9);
    EXPECT_EQ(At(22, 22), clRed);
}

// ---- value rules -------------------------------------------------------------------------

// The comparison comes before the clamp: a value beyond the bound the knob
// sits at raises OnChange again.
TEST_F(KnobTest, PositionComparesBeforeItClamps) {
    // 150 is stored as 100, and the second 150 differs from that, so it paints and raises again.
    // 100 equals the stored value and does nothing; -3 differs and ends at 0.
    Knob->SetPosition(150);
    EXPECT_EQ(Knob->Position(), 100);
    Knob->Paints = 0;
    Knob->SetPosition(150);
    EXPECT_EQ(Knob->Paints, 1);
    Knob->SetPosition(100);
    Knob->SetPosition(-3);
    EXPECT_EQ(Knob->Position(), 0);
    EXPECT_EQ(Changes, (std::vector<int>{100, 100, 0}));
}

TEST_F(KnobTest, OnChangeComesAfterTheRepaint) {
    // -1 cannot be a paint count, so a handler that never runs fails the check too.
    int paintsSeen = -1;
    Knob->OnChange = [&](TObject*, int) { paintsSeen = Knob->Paints; };
    Knob->Paints = 0;
    Knob->SetPosition(40);
    EXPECT_EQ(paintsSeen, 1);
}

TEST_F(KnobTest, MinAndMaxPullThePositionInWithoutAnEvent) {
    Knob->SetPosition(80);
    Changes.clear();
    Knob->SetMax(50);
    EXPECT_EQ(Knob->Position(), 50);
    // Min passes Max here, and Position follows it to 60, above the Max of 50, until the next
    // SetPosition.
    Knob->SetMin(60);
    EXPECT_EQ(Knob->Position(), 60);
    EXPECT_TRUE(Changes.empty());
    // Nothing keeps Min below Max; Max wins the clamp.
    Knob->SetPosition(55);
    EXPECT_EQ(Knob->Position(), 50);
}

// ---- mouse ---------------------------------------------------------------------------------

struct PointerCase {
    TPoint At;
    int Value;
    int Stored;
};
void PrintTo(const PointerCase& Case, std::ostream* Os) {
    *Os << "(" << Case.At.X << ", " << Case.At.Y << ")";
}

class KnobPointerTest : public KnobTest, public ::testing::WithParamInterface<PointerCase> {};

// On a 49 × 49 knob, centre (24, 24).
TEST_P(KnobPointerTest, ThePointersAngleGivesTheValue) {
    const PointerCase& c = GetParam();
    EXPECT_EQ(Knob->ValueAt(c.At.X, c.At.Y), c.Value);
    // None of the cases stores 42, so each press is a real change, and the release must not add a
    // second event.
    Knob->SetPosition(42);
    Changes.clear();
    Press(c.At.X, c.At.Y);
    Release(c.At.X, c.At.Y);
    EXPECT_EQ(Knob->Position(), c.Stored);
    EXPECT_EQ(Changes, std::vector<int>{c.Stored});
}

// The value is (angle + 2.5) × 100 / 5, with the angle taken from straight up. (0, 24) is -π/2,
// which gives 18.6 and so 19; (24, 48) is -π, which gives -12.8 and so -13.
INSTANTIATE_TEST_SUITE_P(Examples, KnobPointerTest,
                         ::testing::Values(PointerCase{{24, 0}, 50, 50}, PointerCase{{48, 24}, 81, 81},
                                           PointerCase{{0, 24}, 19, 19}, PointerCase{{24, 48}, -13, 0},
                                           PointerCase{{30, 44}, 107, 100},
                                           // The centre itself is -π.
                                           PointerCase{{24, 24}, -13, 0}));

// Through the gap at the bottom the value jumps between the bounds, and
// every move in it raises OnChange again.
TEST_F(KnobTest, DraggingThroughTheGapSwitchesBetweenTheBounds) {
    Press(40, 30);
    Move(30, 44);
    Move(29, 46);
    Move(18, 44);
    Move(19, 46);
    Release(19, 46);
    EXPECT_EQ(Changes, (std::vector<int>{88, 100, 100, 0, 0}));  // the press: right of the centre, a little below
    // Released: moves do nothing.
    Move(24, 0);
    EXPECT_EQ(Knob->Position(), 0);
}

TEST_F(KnobTest, AnyButtonTurnsAndThePointerMayLeaveTheControl) {
    Press(24, 0, TMouseButton::mbRight);
    EXPECT_EQ(Knob->Position(), 50);
    Move(500, 30);  // far right, just below the centre line
    EXPECT_EQ(Knob->Position(), 81);
    Release(500, 30, TMouseButton::mbRight);
    // During a turn this point would give 19.
    Move(0, 24);
    EXPECT_EQ(Knob->Position(), 81);
}

TEST_F(KnobTest, WithoutAllowUserDragTheMouseChangesNothing) {
    Knob->SetAllowUserDrag(false);
    Press(24, 0);
    Move(48, 24);
    Release(48, 24);
    // Wheel points are form coordinates: (34, 34) is the knob's (24, 24) plus its offset of 10.
    Form.MouseWheelInput({}, WHEEL_DELTA, 34, 34);
    EXPECT_EQ(Knob->Position(), 0);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(KnobTest, TheWheelTurnsOnePerNotchAndTenWithShift) {
    // One wheel message raises one OnChange, however many notches it holds: 3, then 20 more, then
    // 23 - 30 = -7 clamped to 0.
    Form.MouseWheelInput({}, 3 * WHEEL_DELTA, 34, 34);
    EXPECT_EQ(Knob->Position(), 3);
    Form.MouseWheelInput({TShiftStateItem::ssShift}, 2 * WHEEL_DELTA, 34, 34);
    EXPECT_EQ(Knob->Position(), 23);
    Form.MouseWheelInput({}, -30 * WHEEL_DELTA, 34, 34);
    EXPECT_EQ(Knob->Position(), 0);
    EXPECT_EQ(Changes, (std::vector<int>{3, 23, 0}));
    // A handler that takes the turn keeps it from the knob.
    Knob->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& Handled) { Handled = true; };
    Form.MouseWheelInput({}, WHEEL_DELTA, 34, 34);
    EXPECT_EQ(Knob->Position(), 0);
}

// ---- design time and resources -------------------------------------------------------------

TEST_F(KnobTest, PaintSquaresTheKnobAtDesignTimeOnly) {
    Knob->SetBounds(10, 10, 60, 40);
    Form.PaintInvalidated();
    EXPECT_EQ(Knob->Height(), 40);
    Knob->SetDesigning(true);
    // Paint itself changes the bounds at design time, raising the shorter side to the longer: 60 ×
    // 40 gets a height of 60, and 30 × 45 a width of 45.
    Knob->Paint();
    EXPECT_EQ(Knob->Height(), 60);
    Knob->SetBounds(10, 10, 30, 45);
    Knob->Paint();
    EXPECT_EQ(Knob->Width(), 45);
}

TEST(KnobRegistration, AResourceSetsEveryProperty) {
    // The reader creates the knob from its class name, so the classes have to be registered before
    // it runs.
    RegisterGlowpanelClasses();
    TTestForm form(100, 100);
    std::vector<std::string> events;
    // The cast holds because the knob is the only object in the resource that names an event
    // handler.
    const streaming::TReadOptions options = LoggingEvents(events, [](TObject* Sender) { return std::to_string(static_cast<TqxKnob*>(Sender)->Position()); });
    streaming::ReadComponentRes(R"(object Form: TForm
  object Knob: TqxKnob
    Left = 8
    Top = 8
    Width = 25
    Height = 25
    OnChange = KnobChange
    AllowUserDrag = False
    ActiveColor = clBlue
    InactiveColor = clBlack
    Shadow = False
    TickLength = 7
    TickWidth = 3
    TickActiveColor = clYellow
    TickInactiveColor = clWhite
    Position = 30
    MarkStyle = msLine
    Max = 90
    Min = 10
  end
end
)",
                                "knob.dfm", &form, options);
    auto* knob = dynamic_cast<TqxKnob*>(form.FindComponent("Knob"));
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->BoundsRect(), Rect(8, 8, 33, 33));
    EXPECT_FALSE(knob->AllowUserDrag());
    EXPECT_EQ(knob->ActiveColor(), clBlue);
    EXPECT_EQ(knob->InactiveColor(), clBlack);
    EXPECT_FALSE(knob->Shadow());
    EXPECT_EQ(knob->TickLength(), 7);
    EXPECT_EQ(knob->TickWidth(), 3);
    EXPECT_EQ(knob->TickActiveColor(), clYellow);
    EXPECT_EQ(knob->TickInactiveColor(), clWhite);
    EXPECT_EQ(knob->Position(), 30);
    EXPECT_EQ(knob->MarkStyle(), qxKnob::msLine);
    EXPECT_EQ(knob->Max(), 90);
    EXPECT_EQ(knob->Min(), 10);
    // Position raises the single event. Max and Min follow it in the resource, and 30 lies inside
    // 10 to 90, so they leave it alone.
    EXPECT_EQ(events, std::vector<std::string>{"KnobChange 30"});
}

}  // namespace
