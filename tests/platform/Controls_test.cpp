/*
 * Drives a form with synthetic mouse, wheel and paint calls and checks which control answers and
 * which pixels end up in the form's back buffer. Probe controls overfill their bounds with one
 * colour and log their input in their own coordinates, so a test reads clipping from pixels and
 * routing from the log. The fixture shows and paints a 100 x 80 white form first; changes made
 * afterwards stay pending until PaintInvalidated, Repaint or a PaintTo call draws them. The
 * PaintTo tests build forms that are never shown and ask for a picture directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.hpp"
#include "platform/Controls.hpp"
#include "platform/Forms.hpp"

namespace {

// A control that fills its bounds (and beyond, to prove clipping) and
// records the input it receives.
template <class Base>
class TProbe : public Base {
public:
    // Bounds is a rectangle in the parent's coordinates, while SetBounds wants a width and height,
    // hence the conversion. The this-> prefix is required because Base is a template parameter and
    // its members are not looked up otherwise. OnClick captures this, so a probe has to stay at
    // its address.
    TProbe(TComponent* Owner, TWinControl* Parent, TRect Bounds, TColor Fill) : Base(Owner), FFill(Fill) {
        this->SetParent(Parent);
        this->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
        this->OnClick = [this](TObject*) { Log.push_back("click"); };
    }
    // The fill runs from -50 to 500 in the probe's own coordinates, so if clipping failed, its
    // colour would show up outside its bounds.
    void Paint() override {
        ++Paints;
        this->Canvas()->Brush()->SetColor(FFill);
        this->Canvas()->FillRect({-50, -50, 500, 500});
    }
    // The mouse overrides do not call Base, yet "click" still reaches the log through OnClick.
    // That makes the order of down, click and up visible to the tests.
    void MouseDown(TMouseButton, TShiftState, int X, int Y) override { Log.push_back("down " + At(X, Y)); }
    void MouseMove(TShiftState, int X, int Y) override { Log.push_back("move " + At(X, Y)); }
    void MouseUp(TMouseButton, TShiftState, int X, int Y) override { Log.push_back("up " + At(X, Y)); }
    static String At(int X, int Y) { return std::to_string(X) + "," + std::to_string(Y); }

    int Paints = 0;
    std::vector<String> Log;

private:
    TColor FFill;
};

using TGraphicProbe = TProbe<TGraphicControl>;
using TWinProbe = TProbe<TWinControl>;

// Probes created with new name this form as owner and are destroyed with it. The paint in the
// constructor uses up the invalidation left by showing the form, so a test begins with a white
// back buffer and nothing pending.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() : Form(nullptr) {
        Form.SetBounds(0, 0, 100, 80);
        Form.SetColor(clWhite);
        Form.Show();
        Form.PaintInvalidated();
    }
    // The two flags tell the kind of input: true, false is a press, false, false a move and false,
    // true a release. Press and Move carry ssLeft because the button is down; Release passes an
    // empty set because it is up by then.
    void Press(int X, int Y) { Form.MouseInput(true, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, X, Y); }
    void Move(int X, int Y) { Form.MouseInput(false, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, X, Y); }
    void Release(int X, int Y) { Form.MouseInput(false, true, TMouseButton::mbLeft, {}, X, Y); }
    TForm Form;
};

TEST_F(ControlsTest, ASizeBeyondTheLimitsIsRefusedAndTheControlKeepsItsBounds) {
    // This probe lives on the stack although the form owns it. It is destroyed at the end of the
    // test body, before the fixture's form, and must drop out of the form's lists or it would be
    // deleted twice.
    TGraphicProbe probe(&Form, &Form, Rect(10, 10, 30, 20), clRed);
    probe.SetName("Probe");
    // The first two sizes break the limit for one side. The third has legal sides but too many
    // pixels: 8192 x 4097 is 33562624, which is 8192 above the total of 33554432.
    for (const auto& [width, height] : {std::pair{kMaxBitmapSide + 1, 10}, {10, INT32_MAX}, {8192, 4097}}) {
        EXPECT_THROW(probe.SetBounds(0, 0, width, height), EOutOfResources);
        EXPECT_EQ(probe.BoundsRect(), Rect(10, 10, 30, 20));
    }
    try {
        // SetWidth keeps the height of 10, so the message reports 1000000 x 10. It starts with the
        // control's name, which is why the probe was given one.
        probe.SetWidth(1000000);
        ADD_FAILURE() << "a control a million pixels wide";
    } catch (const EOutOfResources& e) {
        EXPECT_EQ(e.Message(), "Probe: 1000000 x 10 pixels is more than a picture can hold (32767 a side, 33554432 in all)");
    }
    // The form obeys the same limits. Painting afterwards shows that the refused calls left both
    // the form's bitmap and the probe's position usable.
    EXPECT_THROW(Form.SetBounds(0, 0, 100, 1000000), EOutOfResources);
    EXPECT_EQ(Form.Height(), 80);
    Form.PaintInvalidated();
    ExpectFilled(*Form.BackBuffer(), Rect(10, 10, 30, 20), clRed);
}

// Positions at the ends of the integer range add up without overflow: what
// lies beyond the form is simply not shown, and input still finds its way.
TEST_F(ControlsTest, PositionsNearTheIntegerLimitsAddUpWithoutOverflow) {
    TWinProbe panel(&Form, &Form, Rect(20, 20, 60, 60), clBlue);
    TGraphicProbe far(&Form, &panel, Rect(0, 0, 10, 10), clRed);
    for (const int left : {INT32_MAX, INT32_MAX - 5, INT32_MIN, INT32_MIN + 5}) {
        // A left of INT32_MAX plus a width of 32767 does not fit an int, nor does adding the
        // panel's offset of 20. The height is 32767 / 1024 = 31, which keeps the pixel total under
        // the limit so that only the position is extreme.
        far.SetBounds(left, left, kMaxBitmapSide, kMaxBitmapSide / 1024);
        EXPECT_TRUE(far.VisibleRect().IsEmpty()) << left;
        EXPECT_LE(far.BoundsRect().Left, far.BoundsRect().Right) << left;
        Form.InvalidateArea(Form.ClientRect());
        Form.PaintInvalidated();
        // Hit testing has to compare the pointer with the far child's bounds before it settles on
        // the panel, so this walks the same additions for input.
        Press(30, 30);
        Release(30, 30);
    }
    ExpectFilled(*Form.BackBuffer(), Rect(20, 20, 60, 60), clBlue);
    // The right edge is -400 + 410 = 10 and the bottom -10 + 20 = 10, so a 10 x 10 corner shows in
    // the panel, at 20 to 30 on the form.
    far.SetBounds(-400, -10, 410, 20);  // back within reach of the panel
    Form.PaintInvalidated();
    ExpectFilled(*Form.BackBuffer(), Rect(20, 20, 30, 30), clRed);
    ExpectFilled(*Form.BackBuffer(), Rect(30, 20, 60, 30), clBlue);
}

TEST_F(ControlsTest, PaintIsClippedToTheControlAndItsAncestors) {
    auto* panel = new TWinProbe(&Form, &Form, {10, 10, 50, 40}, clBlue);
    // The child's bounds count from the panel's corner: 10 + 30 = 40 and 10 + 20 = 30 on the form.
    // It would reach 90, 80 but is cut at the panel's edge, 50, 40.
    auto* inner = new TGraphicProbe(&Form, panel, {30, 20, 80, 70}, clRed);  // sticks out of the panel
    Form.PaintInvalidated();
    const TBitmap& screen = *Form.BackBuffer();
    ExpectFilled(screen, Rect(10, 10, 50, 30), clBlue);
    ExpectFilled(screen, Rect(40, 30, 50, 40), clRed);
    ExpectPixel(screen, 9, 10, clWhite);
    ExpectPixel(screen, 50, 35, clWhite);   // beyond the panel's right edge
    ExpectPixel(screen, 45, 40, clWhite);   // beyond the panel's bottom edge
    // Creating, parenting and sizing the probe lead to a single paint, since invalidations are
    // gathered until the loop's call.
    EXPECT_EQ(inner->Paints, 1);
}

TEST_F(ControlsTest, HiddenControlsDrawNothingAndInvalidateWaitsForTheLoop) {
    auto* probe = new TGraphicProbe(&Form, &Form, {0, 0, 10, 10}, clRed);
    Form.PaintInvalidated();
    probe->SetVisible(false);
    // The direct call still raises the Paints counter, but its canvas must let nothing through.
    // The counter is therefore read again further down, not assumed.
    probe->Paint();  // a setter's immediate paint while hidden
    Form.PaintInvalidated();
    ExpectFilled(*Form.BackBuffer(), Rect(0, 0, 10, 10), clWhite);

    probe->SetVisible(true);
    // Showing the probe has already left an invalidation pending. Invalidate adds to it, and both
    // are served by one paint, hence before + 1. PaintInvalidated returns true when it had
    // something to paint and false on the second call.
    const int before = probe->Paints;
    probe->Invalidate();
    EXPECT_EQ(probe->Paints, before);
    EXPECT_TRUE(Form.PaintInvalidated());
    EXPECT_EQ(probe->Paints, before + 1);
    EXPECT_FALSE(Form.PaintInvalidated());
}

TEST_F(ControlsTest, RepaintPaintsAtOnceWhatLiesBeneathToo) {
    auto* below = new TGraphicProbe(&Form, &Form, {0, 0, 20, 20}, clBlue);
    auto* above = new TGraphicProbe(&Form, &Form, {10, 10, 30, 30}, clRed);
    Form.PaintInvalidated();
    const int belowBefore = below->Paints, aboveBefore = above->Paints;
    // No PaintInvalidated follows, so both counts prove that Repaint works synchronously. Pixel
    // 15, 15 lies in the overlap and has to end red, which requires the lower control to be
    // painted first.
    above->Repaint();
    EXPECT_EQ(above->Paints, aboveBefore + 1);
    EXPECT_EQ(below->Paints, belowBefore + 1);
    ExpectPixel(*Form.BackBuffer(), 15, 15, clRed);
}

// Says it paints every pixel of its bounds; painting nothing (Fills false)
// it shows what the parent left beneath it. Shrink makes it narrower while
// painting, as a control that sizes itself to its content does.
class TOpaqueBlank : public TGraphicControl {
public:
    // The parent serves as owner too, so the form or panel that holds the control also frees it.
    TOpaqueBlank(TWinControl* Parent, TRect Bounds) : TGraphicControl(Parent) {
        ControlStyle.Include(TControlStyleItem::csOpaque);
        SetParent(Parent);
        SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    }
    void Paint() override {
        // The parent has decided what to leave out before this runs, based on the old width.
        // Shrink is reset so that later paints keep the new width.
        if (Shrink) SetWidth(Width() - Shrink);
        Shrink = 0;
        if (!Fills) return;
        Canvas()->Brush()->SetColor(clBlue);
        Canvas()->FillRect(ClientRect());
    }
    bool Fills = true;
    int Shrink = 0;
};

// Left out: the wide ones; a narrow child costs less to fill beneath than
// to leave out row by row, and it paints over what lies beneath anyway.
TEST_F(ControlsTest, TheBackgroundFillLeavesOutWideVisibleOpaqueChildren) {
    Form.SetBounds(0, 0, 300, 100);
    auto* panel = new TWinControl(&Form);
    panel->SetParent(&Form);
    panel->SetBounds(120, 10, 170, 80);
    panel->SetColor(clGreen);
    auto* wide = new TOpaqueBlank(&Form, {10, 10, 80, 30});
    auto* narrow = new TOpaqueBlank(&Form, {90, 10, 110, 30});
    auto* inner = new TOpaqueBlank(panel, {5, 5, 75, 25});
    // With painting switched off, whatever the parent left beneath these children stays visible.
    wide->Fills = narrow->Fills = inner->Fills = false;
    // This first paint clears what is pending. Red is then written straight into the back buffer
    // as a marker: after the next paint it survives only where neither a parent's fill nor a child
    // touched the pixels.
    Form.PaintInvalidated();
    TCanvas* screen = Form.BackBuffer()->Canvas();
    screen->Brush()->SetColor(clRed);
    screen->FillRect(Form.ClientRect());
    Form.InvalidateArea(Form.ClientRect());
    Form.PaintInvalidated();
    ExpectFilled(*Form.BackBuffer(), Rect(10, 10, 80, 30), clRed);
    ExpectFilled(*Form.BackBuffer(), Rect(90, 10, 110, 30), clWhite);
    // The panel's own fill follows the same rule: its child sits at 120 + 5 = 125 and 10 + 5 = 15
    // on the form and is 70 wide, like the wide one.
    ExpectFilled(*Form.BackBuffer(), Rect(125, 15, 195, 35), clRed);
    ExpectFilled(*Form.BackBuffer(), Rect(0, 0, 300, 10), clWhite);
    ExpectFilled(*Form.BackBuffer(), Rect(80, 10, 120, 100), clWhite);
    ExpectFilled(*Form.BackBuffer(), Rect(195, 10, 290, 90), clGreen);

    // Hidden, it leaves its place to the parent's fill.
    wide->SetVisible(false);
    Form.PaintInvalidated();
    ExpectFilled(*Form.BackBuffer(), Rect(10, 10, 80, 30), clWhite);
}

// The fill leaves out 10 to 80, then the child narrows itself to end at 75. The strip from 75 to
// 80 belongs to nobody at that moment and would stay red unless the parent fills it within the
// same PaintInvalidated call.
TEST_F(ControlsTest, AnOpaqueChildThatShrinksWhilePaintingLeavesNoHole) {
    auto* opaque = new TOpaqueBlank(&Form, {10, 10, 80, 30});
    Form.PaintInvalidated();
    TCanvas* screen = Form.BackBuffer()->Canvas();
    screen->Brush()->SetColor(clRed);
    screen->FillRect(Form.ClientRect());
    opaque->Shrink = 5;
    Form.InvalidateArea(Form.ClientRect());
    Form.PaintInvalidated();
    ExpectFilled(*Form.BackBuffer(), Rect(10, 10, 75, 30), clBlue);
    ExpectFilled(*Form.BackBuffer(), Rect(75, 10, 80, 30), clWhite);
}

// Positions are logged relative to the receiver: 25 - 20 = 5 for the windowed probe, 35 - 30 = 5
// for the later one. The click is reported before the up. Once the upper two are disabled or
// hidden, the press falls through to the graphic probe below.
TEST_F(ControlsTest, TheTopmostEnabledVisibleControlGetsThePress) {
    auto* graphic = new TGraphicProbe(&Form, &Form, {0, 0, 40, 40}, clBlue);
    auto* windowed = new TWinProbe(&Form, &Form, {20, 20, 60, 60}, clRed);
    auto* later = new TGraphicProbe(&Form, &Form, {30, 0, 50, 10}, clLime);
    Press(25, 25);  // windowed controls lie above graphic ones
    Release(25, 25);
    Press(35, 5);
    Release(35, 5);
    EXPECT_EQ(windowed->Log, (std::vector<String>{"down 5,5", "click", "up 5,5"}));
    EXPECT_EQ(later->Log, (std::vector<String>{"down 5,5", "click", "up 5,5"}));

    later->SetEnabled(false);
    windowed->SetVisible(false);
    Press(35, 5);
    Press(25, 25);
    EXPECT_EQ(graphic->Log, (std::vector<String>{"down 35,5", "down 25,25"}));
    EXPECT_EQ(later->Log.size(), 3u);
}

TEST_F(ControlsTest, ThePressedControlKeepsTheMouseUntilTheRelease) {
    auto* probe = new TGraphicProbe(&Form, &Form, {10, 10, 20, 20}, clBlue);
    auto* other = new TGraphicProbe(&Form, &Form, {50, 50, 70, 70}, clRed);
    Press(15, 15);
    Move(60, 60);
    Move(-30, 200);  // outside the form
    Release(-30, 200);
    // Coordinates stay relative to the capturing probe at 10, 10 even off the form: 60 - 10 = 50,
    // -30 - 10 = -40 and 200 - 10 = 190.
    EXPECT_EQ(probe->Log, (std::vector<String>{"down 5,5", "move 50,50", "move -40,190", "up -40,190"}));
    EXPECT_TRUE(other->Log.empty());
    // Released outside: no click; the next move goes to whatever lies under it.
    Move(60, 60);
    EXPECT_EQ(other->Log, (std::vector<String>{"move 10,10"}));
}

TEST_F(ControlsTest, InputOutsideTheFormIsIgnored) {
    // The probe covers the whole form, so an empty log can only come from the point at 150 being
    // outside the width of 100.
    auto* probe = new TGraphicProbe(&Form, &Form, {0, 0, 100, 80}, clBlue);
    Press(150, 10);
    Release(150, 10);
    EXPECT_TRUE(probe->Log.empty());
}

TEST_F(ControlsTest, TheWheelGoesToTheEnabledControlUnderThePointerThenUpUntilUsed) {
    auto* panel = new TWinProbe(&Form, &Form, {10, 10, 90, 70}, clBlue);
    auto* knob = new TGraphicProbe(&Form, panel, {10, 10, 30, 30}, clRed);
    std::vector<String> log;
    auto listen = [&log](TControl* Control, const String& Name, bool Uses) {
        // Name and Uses are captured by value because the handler outlives the call to listen; log
        // is a reference and outlives the turns below. Handled decides whether the turn travels on
        // to the parent.
        Control->OnMouseWheel = [&log, Name, Uses](TObject*, TShiftState Shift, int Delta, TPoint At, bool& Handled) {
            const bool shift = Shift.Contains(TShiftStateItem::ssShift);
            log.push_back(Name + " " + std::to_string(Delta) + " at " + TGraphicProbe::At(At.X, At.Y) +
                          (shift ? " shift" : ""));
            Handled = Uses;
        };
    };
    listen(knob, "knob", false);
    listen(panel, "panel", true);
    listen(&Form, "form", true);
    // The position is converted for each receiver: 25, 25 is 5, 5 in the knob, which starts at 20,
    // 20 on the form, and 15, 15 in the panel. The panel uses the turn, so the form does not log
    // it.
    Form.MouseWheelInput({TShiftStateItem::ssShift}, 2 * WHEEL_DELTA, 25, 25);  // unused by the knob
    knob->SetEnabled(false);
    Form.MouseWheelInput({}, -WHEEL_DELTA, 25, 25);  // passes the disabled knob by
    Form.MouseWheelInput({}, WHEEL_DELTA, 5, 5);
    Form.MouseWheelInput({}, WHEEL_DELTA, 150, 5);  // outside the form
    EXPECT_EQ(log, (std::vector<String>{"knob 240 at 5,5 shift", "panel 240 at 15,15 shift", "panel -120 at 15,15",
                                        "form 120 at 5,5"}));
}

// Both controls belong to the form as owner, but the child's parent is the panel, so deleting the
// panel destroys it as well. Each must leave the owner's list, or the form would delete it again,
// and the capture must be cleared, or it would point to a destroyed control.
TEST_F(ControlsTest, ControlsLeaveTheirParentAndOwnerWhenDeleted) {
    auto* panel = new TWinProbe(&Form, &Form, {0, 0, 50, 50}, clBlue);
    auto* child = new TGraphicProbe(&Form, panel, {0, 0, 10, 10}, clRed);
    ASSERT_EQ(Form.ComponentCount(), 2);
    Press(5, 5);  // the child holds the capture
    delete panel;  // takes its child with it
    EXPECT_EQ(Form.ComponentCount(), 0);
    EXPECT_EQ(Form.ControlCount(), 0);
    EXPECT_EQ(Form.CaptureControl(), nullptr);
    (void)child;
}

TEST_F(ControlsTest, ChildrenFollowTheParentFontUntilTheyGetTheirOwn) {
    auto* panel = new TWinProbe(&Form, &Form, {0, 0, 50, 50}, clBlue);
    auto* child = new TGraphicProbe(&Form, panel, {0, 0, 10, 10}, clRed);
    Form.Font()->SetName("Courier New");
    EXPECT_EQ(child->Font()->Name(), "Courier New");
    // Changing one attribute detaches the whole font: the child keeps the Courier New it had
    // followed so far, while the panel goes on to Arial.
    child->Font()->SetHeight(-20);
    EXPECT_FALSE(child->ParentFont());
    Form.Font()->SetName("Arial");
    EXPECT_EQ(child->Font()->Name(), "Courier New");
    EXPECT_EQ(panel->Font()->Name(), "Arial");
}

// ---- pictures on request -------------------------------------------------------------------

const TLegend kLegend{{clYellow, 'y'}, {clBlue, 'b'}, {clRed, 'r'}, {clAqua, 'a'}, {clLime, 'g'}};

TEST(PaintTo, AHiddenFormBuiltInCodePaintsWhenAsked) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 40, 30);
    form.SetColor(clYellow);
    auto* panel = new TWinProbe(&form, &form, {5, 5, 25, 25}, clBlue);
    // The child starts at 5 + 10 = 15 on the form and is cut off at the panel's edge, 25.
    auto* inner = new TGraphicProbe(&form, panel, {10, 10, 30, 30}, clRed);  // clipped by the panel
    const std::unique_ptr<TBitmap> picture = PaintToBitmap(&form);
    ASSERT_EQ(picture->Width(), 40);
    ASSERT_EQ(picture->Height(), 30);
    ExpectFilled(*picture, Rect(0, 0, 40, 5), clYellow);
    ExpectFilled(*picture, Rect(5, 5, 25, 15), clBlue);
    ExpectFilled(*picture, Rect(15, 15, 25, 25), clRed);
    ExpectFilled(*picture, Rect(25, 5, 40, 30), clYellow);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(inner->Showing());  // shown only while painting
    // The loop's call paints a hidden form whole as well.
    EXPECT_TRUE(form.PaintInvalidated());
    EXPECT_EQ(Picture(*form.BackBuffer(), kLegend), Picture(*picture, kLegend));
}

TEST_F(ControlsTest, PaintToDrawsWhatIsPendingWhereAsked) {
    auto* probe = new TGraphicProbe(&Form, &Form, {10, 10, 30, 20}, clRed);
    Form.PaintInvalidated();
    // The new colour is still pending when the pictures are taken; the last check finds it in the
    // form's picture without a PaintInvalidated call.
    Form.SetColor(clAqua);  // waits for the loop
    TBitmap target;
    target.SetSize(50, 50);
    target.Canvas()->Brush()->SetColor(clLime);
    target.Canvas()->FillRect(Rect(0, 0, 50, 50));
    // The 20 x 10 probe lands with its corner at 5, 7 and so covers 5 to 25 by 7 to 17. The lime
    // pixels just outside show that neither the offset nor the clip strays.
    probe->PaintTo(target.Canvas(), 5, 7);
    ExpectFilled(target, Rect(5, 7, 25, 17), clRed);
    ExpectPixel(target, 4, 7, clLime);
    ExpectPixel(target, 25, 16, clLime);
    ExpectPixel(target, 5, 17, clLime);
    ExpectFilled(*PaintToBitmap(&Form), Rect(0, 0, 100, 10), clAqua);
}

TEST(PaintTo, AControlWithoutAPictureRaises) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 40, 30);
    // The form owns this probe and frees it, but without a parent the probe has no form to paint
    // on. It also has no name, so the message falls back to the class name.
    auto* loose = new TGraphicProbe(&form, nullptr, {0, 0, 10, 10}, clRed);
    auto* hidden = new TGraphicProbe(&form, &form, {0, 0, 10, 10}, clRed);
    hidden->SetName("Hidden");
    hidden->SetVisible(false);
    auto* panel = new TWinProbe(&form, &form, {0, 0, 20, 20}, clBlue);
    auto* inside = new TGraphicProbe(&form, panel, {0, 0, 10, 10}, clRed);
    panel->SetVisible(false);
    const struct {
        TControl* Control;
        const char* Message;
    } cases[] = {{loose, "Cannot paint TGraphicControl: it is on no form"},
                 {hidden, "Cannot paint Hidden: it or a parent is hidden"},
                 {inside, "Cannot paint TGraphicControl: it or a parent is hidden"}};
    for (const auto& c : cases) {
        try {
            PaintToBitmap(c.Control);
            ADD_FAILURE() << "painted: " << c.Message;
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // The failed requests left the hidden form hidden.
    hidden->SetVisible(true);
    // The probe is visible again, yet Showing depends on the form too. It would be true here if a
    // failed request had left the form shown.
    EXPECT_FALSE(hidden->Showing());
}

}  // namespace
