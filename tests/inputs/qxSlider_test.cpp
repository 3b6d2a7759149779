#include "inputs/qxSlider.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ControlProbe.hpp"
#include "EventLog.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/streaming/Reader.hpp"

namespace {

// K black, W white, - grey, s silver, g the thumb's grey, R red, b the
// shadow grey of the track's edge, . the form's face, F a colour nothing draws.
const TColor kThumbGrey = RGB(0xB0, 0xB0, 0xB0);
const std::vector<std::pair<TColor, char>> kLegend = {
    {clBlack, 'K'}, {clWhite, 'W'}, {clGray, '-'},   {clSilver, 's'},   {kThumbGrey, 'g'},
    {clRed, 'R'},   {clBtnShadow, 'b'}, {clBtnFace, '.'}, {clFuchsia, 'F'}};

// A slider at (10, 10) on a shown form, painted, counting its changes.
class SliderTest : public ::testing::Test {
protected:
    SliderTest() : Form(120, 240), Slider(Form.Place(new TCounted<TqxSlider>(&Form), 10, 10)) {
        Form.PaintInvalidated();
        Slider->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Slider);
            ++Changes;
        };
    }
    void Resize(int Width, int Height) {
        Slider->SetBounds(10, 10, Width, Height);
        Form.PaintInvalidated();
    }
    std::string Look() const { return Form.PictureOf(Slider, kLegend); }
    // The picture after a complete repaint of the slider.
    std::string Repainted() {
        Slider->Invalidate();
        Form.PaintInvalidated();
        return Look();
    }
    // Mouse input at (X, Y) of the slider, through the form.
    void Press(int X, int Y, TMouseButton Button = TMouseButton::mbLeft) {
        Form.MouseInput(true, false, Button, {}, 10 + X, 10 + Y);
    }
    void Move(int X, int Y) { Form.MouseInput(false, false, TMouseButton::mbLeft, {}, 10 + X, 10 + Y); }
    void Release(int X, int Y, TMouseButton Button = TMouseButton::mbLeft) {
        Form.MouseInput(false, true, Button, {}, 10 + X, 10 + Y);
    }
    // Fills the slider's area of the screen with fuchsia, as a window laid
    // over it would leave it.
    void Cover() {
        TCanvas* screen = Form.BackBuffer()->Canvas();
        screen->Brush()->SetColor(clFuchsia);
        screen->FillRect(Slider->BoundsRect());
    }

    TTestForm Form;
    TCounted<TqxSlider>* Slider;
    int Changes = 0;
};

TEST_F(SliderTest, DefaultsAreA16By145FaderFrom0To100) {
    EXPECT_EQ(Slider->Width(), 16);
    EXPECT_EQ(Slider->Height(), 145);
    EXPECT_EQ(Slider->TrackWidth(), 3);
    EXPECT_EQ(Slider->TrackExtremityOffset(), 10);
    EXPECT_EQ(Slider->ThumbHeight(), 32);
    EXPECT_TRUE(Slider->ThumbCenterLine());
    EXPECT_EQ(Slider->ThumbCenterLineColor(), clRed);
    EXPECT_EQ(Slider->MinValue(), 0);
    EXPECT_EQ(Slider->MaxValue(), 100);
    EXPECT_EQ(Slider->Position(), 0);
    EXPECT_TRUE(Slider->TabStop());
    EXPECT_TRUE(Slider->ParentColor());
    EXPECT_EQ(Slider->Color(), Form.Color());
    Slider->SetColor(clWindow);
    EXPECT_EQ(Slider->Color(), clWindow);
}

TEST(SliderConstruction, StoresWithoutDrawingOrEvents) {
    TCounted<TqxSlider> slider(nullptr);
    EXPECT_EQ(slider.Paints, 0);
    EXPECT_EQ(slider.ThumbRect().Left, -1);
}

// Rows 113 to 144 hold the thumb; the track is Rectangle(6, 10, 9, 135)
// with its top and left edges in the shadow colour.
TEST_F(SliderTest, PaintsTheTrackAndTheThumbAtTheBottom) {
    EXPECT_EQ(Slider->ThumbRect(), Rect(0, 113, 16, 145));
    const std::string look = Look();
    EXPECT_EQ(look.substr(0, 17 * 12),
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "................\n"
              "......bbb.......\n"
              "......bKW.......\n");
    EXPECT_EQ(look.substr(17 * 111),
              "......bKW.......\n"
              "......bKW.......\n"
              "---------------.\n"
              "-WWWWWWWWWWWWg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-Wgggggggggggg-.\n"
              "-WKKKKKKKKKKK--.\n"
              "-WRRRRRRRRRRR--.\n"
              "-WWWWWWWWWWWWs-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "-Wssssssssssss-.\n"
              "---------------.\n"
              "................\n");
}

struct ThumbCase {
    const char* Name;
    int Width, Height, ThumbHeight, MinValue, MaxValue, Position;
    TRect Thumb;
};

void PrintTo(const ThumbCase& c, std::ostream* os) { *os << c.Name; }

class SliderThumbTest : public SliderTest, public ::testing::WithParamInterface<ThumbCase> {};

TEST_P(SliderThumbTest, SitsWhereThePositionSays) {
    const ThumbCase& c = GetParam();
    Resize(c.Width, c.Height);
    Slider->SetThumbHeight(c.ThumbHeight);
    Slider->SetMaxValue(c.MaxValue);
    Slider->SetMinValue(c.MinValue);
    Slider->SetPosition(c.Position);
    EXPECT_EQ(Slider->ThumbRect(), c.Thumb);
    const std::string now = Look();
    EXPECT_EQ(now, Repainted());
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, SliderThumbTest,
    ::testing::Values(
        // (137 - 32) x 30 div 100 = 31.
        ThumbCase{"18 x 137 at 30", 18, 137, 32, 0, 100, 30, Rect(0, 74, 18, 106)},
        ThumbCase{"top at the maximum", 18, 137, 32, 0, 100, 100, Rect(0, 0, 18, 32)},
        ThumbCase{"range 20 to 60 at 40", 16, 145, 32, 20, 60, 40, Rect(0, 57, 16, 89)},
        ThumbCase{"thumb as high as the control", 16, 32, 32, 0, 100, 50, Rect(0, 0, 16, 32)},
        // Odd sizes draw what fits, fail nowhere and leave nothing behind.
        ThumbCase{"thumb higher than the control", 16, 20, 32, 0, 100, 50, Rect(0, -6, 16, 26)},
        ThumbCase{"two-pixel thumb", 16, 145, 2, 0, 100, 50, Rect(0, 72, 16, 74)},
        ThumbCase{"no thumb height", 16, 145, 0, 0, 100, 50, Rect(0, 73, 16, 73)},
        ThumbCase{"negative thumb height", 16, 145, -10, 0, 100, 100, Rect(0, 0, 16, -10)},
        ThumbCase{"huge thumb", 16, 145, INT_MAX, 0, 100, 100, Rect(0, 0, 16, INT_MAX)},
        ThumbCase{"no width", 0, 145, 32, 0, 100, 10, Rect(0, 102, 0, 134)}));

// MinValue 5, then MaxValue 0, then MinValue 0 leave a zero range with
// Position 5 above it.
TEST_F(SliderTest, AZeroRangeReachedThroughTheRulesStillPaints) {
    Slider->SetMinValue(5);
    Slider->SetMaxValue(0);
    Slider->SetMinValue(0);
    EXPECT_EQ(Slider->MaxValue(), 0);
    EXPECT_EQ(Slider->Position(), 5);
    EXPECT_EQ(Slider->ThumbRect(), Rect(0, 113, 16, 145));
    const std::string now = Look();
    EXPECT_EQ(now, Repainted());
}

struct RangeCase {
    const char* Name;
    int MinBefore, MaxBefore;  // set in this order on a fresh slider
    bool SetMin;               // which one the case sets
    int Value;
    int MinAfter, MaxAfter;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.Name; }

class SliderRangeTest : public SliderTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SliderRangeTest, Substitutes) {
    const RangeCase& c = GetParam();
    Slider->SetMinValue(c.MinBefore);
    Slider->SetMaxValue(c.MaxBefore);
    if (c.SetMin)
        Slider->SetMinValue(c.Value);
    else
        Slider->SetMaxValue(c.Value);
    EXPECT_EQ(Slider->MinValue(), c.MinAfter);
    EXPECT_EQ(Slider->MaxValue(), c.MaxAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SliderRangeTest,
    ::testing::Values(RangeCase{"MaxValue 150 stores 100", 0, 100, false, 150, 0, 100},
                      RangeCase{"MaxValue 101 stores 100", 0, 50, false, 101, 0, 100},
                      RangeCase{"MaxValue 60 is kept", 0, 100, false, 60, 0, 60},
                      RangeCase{"MaxValue equal to MinValue stores 100", 20, 50, false, 20, 20, 100},
                      RangeCase{"MinValue -5 stores 0", 10, 100, true, -5, 0, 100},
                      RangeCase{"MinValue equal to MaxValue stores 0", 10, 60, true, 60, 0, 60},
                      RangeCase{"MinValue may exceed MaxValue", 0, 60, true, 80, 80, 60}));

TEST_F(SliderTest, PositionClampsBeforeItCompares) {
    Slider->SetPosition(120);
    EXPECT_EQ(Slider->Position(), 100);
    EXPECT_EQ(Changes, 1);
    Slider->SetPosition(120);
    Slider->SetPosition(100);
    EXPECT_EQ(Changes, 1);
    Slider->SetPosition(-3);
    EXPECT_EQ(Slider->Position(), 0);
    EXPECT_EQ(Changes, 2);
}

// The range setters move Position through its setter, so OnChange fires.
TEST_F(SliderTest, RangeChangesPullThePositionIn) {
    Slider->SetPosition(80);
    Slider->SetMaxValue(50);
    EXPECT_EQ(Slider->Position(), 50);
    Slider->SetMinValue(10);
    Slider->SetPosition(10);
    Slider->SetMinValue(30);
    EXPECT_EQ(Slider->Position(), 30);
    EXPECT_EQ(Changes, 4);
    // A MinValue above MaxValue: the clamp to MaxValue comes second.
    Slider->SetMinValue(70);
    EXPECT_EQ(Slider->Position(), 50);
}

// OnChange sees the new value with the thumb still at its old place; the
// thumb then moves and a complete repaint is asked for.
TEST_F(SliderTest, OnChangeComesBeforeTheThumbMoves) {
    const TRect before = Slider->ThumbRect();
    Slider->OnChange = [&](TObject*) {
        EXPECT_EQ(Slider->Position(), 50);
        EXPECT_EQ(Slider->ThumbRect(), before);
    };
    Slider->SetPosition(50);
    EXPECT_EQ(Slider->ThumbRect(), Rect(0, 57, 16, 89));
    EXPECT_TRUE(Form.PaintInvalidated());
    Slider->SetPosition(50);
    EXPECT_FALSE(Form.PaintInvalidated());
}

TEST_F(SliderTest, SettersPaintAtOnceAndOnlyForNewValues) {
    Slider->Paints = 0;
    Slider->SetTrackWidth(5);
    Slider->SetTrackExtremityOffset(4);
    Slider->SetThumbHeight(20);
    Slider->SetThumbCenterLine(false);
    Slider->SetThumbCenterLineColor(clBlue);
    EXPECT_EQ(Slider->Paints, 5);
    Slider->SetTrackWidth(5);
    Slider->SetThumbCenterLineColor(clBlue);
    EXPECT_EQ(Slider->Paints, 5);
    EXPECT_TRUE(Form.PaintInvalidated());
    // A Position change moves only the thumb, except at design time.
    Slider->Paints = 0;
    Slider->SetPosition(10);
    EXPECT_EQ(Slider->Paints, 0);
    Slider->SetDesigning(true);
    Slider->SetPosition(20);
    EXPECT_EQ(Slider->Paints, 1);
}

// The setters draw at once; the repaint they ask for then settles what lay
// under the old thumb, so a thumb moved afterwards uncovers the new track.
TEST_F(SliderTest, ANewGeometryShowsAtOnceAndUnderTheThumbAfterTheRepaint) {
    Slider->SetPosition(40);  // thumb rows 68 to 99
    Slider->SetTrackWidth(9);
    Slider->SetTrackExtremityOffset(2);
    const std::string now = Look();
    EXPECT_EQ(now.substr(0, 17 * 68), Repainted().substr(0, 17 * 68));
    Slider->SetThumbHeight(20);
    Slider->SetThumbCenterLineColor(clLime);
    EXPECT_EQ(Slider->ThumbRect(), Rect(0, 75, 16, 95));
    Form.PaintInvalidated();
    Slider->SetPosition(90);
    const std::string moved = Look();
    EXPECT_EQ(moved, Repainted());
}

// The plain picture and the thumb's face are shared by look among all
// sliders: each change of look shows at once in a pixel only that look
// gives. The default slider has its thumb on rows 113 to 144, the centre
// line on row 129, until the thumb goes to the top.
TEST_F(SliderTest, TheSharedPicturesFollowEveryChangeOfTheLook) {
    const auto at = [this](int X, int Y) { return Form.BackBuffer()->Canvas()->Pixels(10 + X, 10 + Y); };
    const struct {
        const char* Name;
        std::function<void()> Change;
        int X, Y;
        TColor Shows;
    } cases[] = {
        {"colour beside the thumb", [this] { Slider->SetColor(clAqua); }, 15, 120, clAqua},
        {"centre line colour", [this] { Slider->SetThumbCenterLineColor(clBlue); }, 5, 129, clBlue},
        {"no centre line", [this] { Slider->SetThumbCenterLine(false); }, 5, 129, clGray},
        {"thumb height", [this] { Slider->SetThumbHeight(20); }, 5, 125, clGray},
        {"track width", [this] { Slider->SetTrackWidth(9); }, 3, 20, ColorToRGB(clBtnShadow)},
        {"track offset", [this] { Slider->SetTrackExtremityOffset(2); }, 5, 3, clBlack},
        {"width", [this] { Resize(24, 145); }, 23, 130, clAqua},
        {"height", [this] { Resize(24, 100), Slider->SetPosition(100); }, 8, 97, ColorToRGB(clBtnHighlight)},
        // Faces that do not fill their box are drawn in place: a centre line
        // on the last row of the thumb, a line run leftwards over the last column.
        {"five-row thumb", [this] { Slider->SetThumbCenterLine(true), Slider->SetThumbHeight(5); }, 2, 4, clWhite},
        {"three columns", [this] { Resize(3, 100), Slider->SetThumbHeight(32); }, 2, 16, clBlue},
    };
    for (const auto& c : cases) {
        c.Change();
        Form.PaintInvalidated();
        EXPECT_EQ(at(c.X, c.Y), c.Shows) << c.Name;
        EXPECT_EQ(Look(), Repainted()) << c.Name;
    }
}

// ---- the sprite --------------------------------------------------------------------------

// Whatever lay under the thumb comes back when it leaves.
TEST_F(SliderTest, TheThumbRestoresExactlyWhatWasUnderIt) {
    TCanvas* canvas = Slider->Canvas();
    for (int y = 40; y < 100; ++y)
        for (int x = 0; x < 16; ++x)
            if ((x * 7 + y * 3) % 5 == 0) canvas->SetPixels(x, y, clFuchsia);
    const std::string before = Look();
    Slider->SetPosition(55);
    EXPECT_NE(Look(), before);
    Slider->SetPosition(70);
    Slider->SetPosition(0);
    EXPECT_EQ(Look(), before);
}

// A cover and a repaint of part of the slider leave nothing of the cover
// and nothing of the old thumb in the saved background.
TEST_F(SliderTest, ARepaintAfterACoverKeepsTheSpriteTrue) {
    for (const TRect part : {Rect(0, 0, 120, 240), Rect(0, 130, 30, 140), Rect(20, 0, 120, 240)}) {
        SCOPED_TRACE(::testing::PrintToString(part));
        Slider->SetPosition(0);
        Form.PaintInvalidated();
        Cover();
        Form.InvalidateArea(part);
        Form.PaintInvalidated();
        Slider->SetPosition(60);
        const std::string moved = Look();
        EXPECT_EQ(moved.find('F'), std::string::npos) << moved;
        EXPECT_EQ(moved, Repainted());
    }
}

// ---- mouse ---------------------------------------------------------------------------------

class SliderDragTest : public SliderTest {
protected:
    SliderDragTest() {
        Resize(18, 137);
        Slider->SetPosition(30);  // thumb rows 74 to 105
        Changes = 0;
    }
};

// 21 pixels of 105 are 20 of 100.
TEST_F(SliderDragTest, DraggingUpBy21PixelsAdds20) {
    Press(9, 90);
    Move(9, 69);
    EXPECT_EQ(Slider->Position(), 50);
    Move(9, 90);
    EXPECT_EQ(Slider->Position(), 30);
    Move(9, 100);  // 10 × 100 div 105 = 9
    EXPECT_EQ(Slider->Position(), 21);
    Release(9, 100);
    EXPECT_EQ(Changes, 3);
    Move(9, 0);
    EXPECT_EQ(Slider->Position(), 21);
}

// The pointer may leave the control: the value clamps.
TEST_F(SliderDragTest, DraggingPastTheEndsClamps) {
    Press(0, 74);
    Move(40, -500);
    EXPECT_EQ(Slider->Position(), 100);
    Move(40, 900);
    EXPECT_EQ(Slider->Position(), 0);
    Release(40, 900);
}

TEST_F(SliderDragTest, OnlyALeftPressOnTheThumbStartsADrag) {
    struct PressCase {
        const char* Name;
        int X, Y;
        TMouseButton Button;
    };
    for (const PressCase p : {PressCase{"on the track above", 9, 30, TMouseButton::mbLeft},
                              PressCase{"just below", 9, 106, TMouseButton::mbLeft},
                              PressCase{"right button on the thumb", 9, 90, TMouseButton::mbRight},
                              PressCase{"middle button on the thumb", 9, 90, TMouseButton::mbMiddle}}) {
        SCOPED_TRACE(p.Name);
        Press(p.X, p.Y, p.Button);
        Move(p.X, p.Y - 50);
        Release(p.X, p.Y - 50, p.Button);
        EXPECT_EQ(Slider->Position(), 30);
    }
    Press(9, 90);
    Release(9, 90);
    EXPECT_EQ(Slider->Position(), 30);
    EXPECT_EQ(Changes, 0);
}

// The inherited handler runs first: OnMouseDown sees no drag yet, and the
// drag still starts.
TEST_F(SliderDragTest, MouseEventsComeFirst) {
    std::vector<std::string> seen;
    Slider->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int Y) {
        seen.push_back("down " + std::to_string(Y));
    };
    Slider->OnMouseMove = [&](TObject*, TShiftState, int, int) {
        seen.push_back("move at " + std::to_string(Slider->Position()));
    };
    Slider->OnChange = [&](TObject*) { seen.push_back("change " + std::to_string(Slider->Position())); };
    Press(9, 80);
    Move(9, 59);
    Release(9, 59);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 80", "move at 30", "change 50"}));
}

TEST_F(SliderDragTest, WithNoThumbTravelADragKeepsTheValue) {
    Slider->SetThumbHeight(137);
    Press(9, 50);
    Move(9, 10);
    Release(9, 10);
    EXPECT_EQ(Slider->Position(), 30);
}

// ---- focus, keys and wheel -------------------------------------------------------------------

TEST_F(SliderTest, TakesFocusFromTabAndFromAPress) {
    Form.KeyInput(vk::Tab, {});
    EXPECT_TRUE(Slider->Focused());
    Form.SetActiveControl(nullptr);
    Press(5, 5);  // off the thumb: focus, no drag
    Release(5, 5);
    EXPECT_TRUE(Slider->Focused());
    Slider->SetEnabled(false);
    EXPECT_FALSE(Slider->CanFocus());
}

TEST_F(SliderTest, KeysMoveThePositionThroughTheSetter) {
    Slider->SetFocus();
    struct KeyCase {
        int Key;
        int Position;
    };
    for (const KeyCase k : {KeyCase{vk::Up, 1}, KeyCase{vk::Prior, 11}, KeyCase{vk::Down, 10}, KeyCase{vk::Next, 0},
                            KeyCase{vk::Next, 0}, KeyCase{vk::End, 100}, KeyCase{vk::Up, 100}, KeyCase{vk::Home, 0}}) {
        Form.KeyInput(k.Key, {});
        EXPECT_EQ(Slider->Position(), k.Position) << "key " << k.Key;
    }
    EXPECT_EQ(Changes, 6);
    // A handler that takes the key keeps it from the slider.
    Slider->OnKeyDown = [](TObject*, int& Key, TShiftState) { Key = 0; };
    Form.KeyInput(vk::Up, {});
    EXPECT_EQ(Slider->Position(), 0);
}

// Dots on every other pixel of the outline, inverted, none where the thumb
// lies; the sprite never saves them, so moving keeps the picture a repaint
// gives, and losing focus takes them away.
TEST_F(SliderTest, ShowsTheFocusMarkAroundTheThumb) {
    const std::string unfocused = Look();
    Slider->SetFocus();
    Form.PaintInvalidated();
    const TBitmap& screen = *Form.BackBuffer();
    const TColor dot = RGB(0x0F, 0x0F, 0x0F);  // the face colour inverted
    ExpectPixel(screen, 10, 10, dot);
    ExpectPixel(screen, 11, 10, clBtnFace);
    ExpectPixel(screen, 10 + 15, 10 + 1, dot);
    ExpectPixel(screen, 10, 10 + 112, dot);
    ExpectPixel(screen, 10, 10 + 114, clGray);  // the thumb's own outline
    ExpectPixel(screen, 10 + 15, 10 + 144, clBtnFace);
    for (int key : {vk::Prior, vk::Prior, vk::Up, vk::Down, vk::End, vk::Home}) {
        Form.KeyInput(key, {});
        const std::string moved = Look();
        EXPECT_EQ(moved, Repainted()) << "key " << key;
    }
    Form.SetActiveControl(nullptr);
    Form.PaintInvalidated();
    EXPECT_EQ(Look(), unfocused);
}

TEST_F(SliderTest, TheWheelMovesOnePerNotchAndTenWithShift) {
    Form.MouseWheelInput({}, 3 * WHEEL_DELTA, 15, 20);
    EXPECT_EQ(Slider->Position(), 3);
    Form.MouseWheelInput({TShiftStateItem::ssShift}, 2 * WHEEL_DELTA, 15, 20);
    EXPECT_EQ(Slider->Position(), 23);
    Form.MouseWheelInput({}, -WHEEL_DELTA, 15, 20);
    EXPECT_EQ(Slider->Position(), 22);
    Form.MouseWheelInput({}, -30 * WHEEL_DELTA, 15, 20);
    EXPECT_EQ(Slider->Position(), 0);
    EXPECT_EQ(Changes, 4);
    // A handler that takes the turn keeps it from the slider.
    Slider->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& Handled) { Handled = true; };
    Form.MouseWheelInput({}, WHEEL_DELTA, 15, 20);
    EXPECT_EQ(Slider->Position(), 0);
}

// ---- resources -------------------------------------------------------------------------------

// Every property goes through its setter; Position raises OnChange while
// the resource is read but draws no thumb until the first paint.
TEST(SliderRegistration, AResourceSetsEveryPropertyAndDrawsNoThumbWhileLoading) {
    RegisterGlowpanelClasses();
    TTestForm form(100, 200);
    std::vector<std::string> events;
    const streaming::TReadOptions options = LoggingEvents(events, [](TObject* Sender) { return std::to_string(static_cast<TqxSlider*>(Sender)->Position()); });
    streaming::ReadComponentRes(R"(object Form: TForm
  object Fader: TqxSlider
    Left = 16
    Top = 16
    Width = 18
    Height = 185
    OnChange = FaderChange
    TrackWidth = 5
    TrackExtremityOffset = 8
    ThumbHeight = 30
    ThumbCenterLine = False
    ThumbCenterLineColor = clBlue
    MinValue = 10
    MaxValue = 90
    Position = 75
  end
end
)",
                                "fader.dfm", &form, options);
    auto* fader = dynamic_cast<TqxSlider*>(form.FindComponent("Fader"));
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->BoundsRect(), Rect(16, 16, 34, 201));
    EXPECT_EQ(fader->TrackWidth(), 5);
    EXPECT_EQ(fader->TrackExtremityOffset(), 8);
    EXPECT_EQ(fader->ThumbHeight(), 30);
    EXPECT_FALSE(fader->ThumbCenterLine());
    EXPECT_EQ(fader->ThumbCenterLineColor(), clBlue);
    EXPECT_EQ(fader->MinValue(), 10);
    EXPECT_EQ(fader->MaxValue(), 90);
    EXPECT_EQ(fader->Position(), 75);
    // MinValue 10 lifted Position from 0 first.
    EXPECT_EQ(events, (std::vector<std::string>{"FaderChange 10", "FaderChange 75"}));
    EXPECT_EQ(fader->ThumbRect().Left, -1);
    form.PaintInvalidated();
    // (185 - 30) × 65 div 80 = 125.
    EXPECT_EQ(fader->ThumbRect(), Rect(0, 30, 18, 60));
}

}  // namespace
