/*
 * Drives labels, check boxes and buttons on a form with simulated mouse and key input, then checks
 * their bounds, their click counts and single pixels of the drawn form. Each test places its
 * controls with Add, whose four numbers are left, top, width and height, and all later points and
 * pixels are in the form's coordinates. Rectangles are given as left, top, right and bottom, the
 * last two lying just outside. Screen() is asked again after a change, so each look at the pixels
 * follows the state just set. Most tests build on their earlier steps, such as a click that also
 * gives the focus, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include "platform/Forms.hpp"
#include "platform/StdCtrls.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/text/Text.hpp"
#include "tests/platform/WidgetTest.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using StdCtrlsTest = WidgetTest;

// ---- TLabel ---------------------------------------------------------------------------------------

TEST_F(StdCtrlsTest, LabelSizesToItsLinesAndBreaksAtCarriageReturns) {
    auto* label = Add<TLabel>(&Form, 200, 48, 10, 10);
    const TFont& font = *label->Font();
    // The height of an empty text stands for one line, so the expectations below hold for whatever
    // face and size the label's font has.
    const int lineHeight = text::Extent(font, "").cy;

    label->SetCaption("Index : 0\rLine : 12\rRow : 1");
    EXPECT_EQ(label->Width(), text::Extent(font, "Line : 12").cx);
    EXPECT_EQ(label->Height(), 3 * lineHeight);
    EXPECT_EQ(label->Left(), 200);

    label->SetCaption("one\r\ntwo");  // CR LF is one break
    EXPECT_EQ(label->Height(), 2 * lineHeight);
    // The breaks are LF, LF and CR, which gives the four lines "one", "two", an empty one and
    // "three".
    label->SetCaption("one\ntwo\n\rthree");  // so is a lone LF; LF CR is two
    EXPECT_EQ(label->Height(), 4 * lineHeight);
    label->SetCaption("last\r");  // a break at the end starts an empty line
    EXPECT_EQ(label->Height(), 2 * lineHeight);
    EXPECT_TRUE(NotBlank(Screen()));
    // An empty caption still keeps the height of one line, though it has no width.
    label->SetCaption("");
    EXPECT_EQ(label->Width(), 0);
    EXPECT_EQ(label->Height(), lineHeight);

    // Auto-sizing goes off before the bounds are set, or the long caption would resize the label.
    // The bounds then stay at right 200 + 128 = 328 and bottom 48 + 13 = 61.
    label->SetAutoSize(false);
    label->SetBounds(200, 48, 128, 13);
    label->SetCaption("No preset actually selected, and more");
    EXPECT_EQ(label->BoundsRect(), Rect(200, 48, 328, 61));
}

TEST_F(StdCtrlsTest, RightJustifiedLabelKeepsItsRightEdge) {
    auto* label = Add<TLabel>(&Form, 100, 10, 50, 13);
    label->SetAlignment(TAlignment::taRightJustify);
    label->SetCaption("wide caption");
    // The right edge starts at 100 + 50 = 150. As the caption changes the width, Left has to move
    // by the same amount the other way.
    EXPECT_EQ(label->Left() + label->Width(), 150);
}

TEST_F(StdCtrlsTest, LabelKeepsTheResourceSizeUntilLoaded) {
    auto* label = Add<TLabel>(&Form, 0, 0, 65, 13);
    // While loading, a new caption leaves the width from the resource alone. The label is measured
    // again by the time both EndLoading and Loaded have run.
    label->BeginLoading();
    label->SetCaption("a much longer caption than before");
    EXPECT_EQ(label->Width(), 65);
    label->EndLoading();
    label->Loaded();
    EXPECT_EQ(label->Width(), text::Extent(*label->Font(), "a much longer caption than before").cx);
}

TEST_F(StdCtrlsTest, LabelPaintsItsParentsColourUnlessTransparent) {
    Form.SetColor(clYellow);
    auto* label = Add<TLabel>(&Form, 10, 10, 10, 10);
    // With auto-sizing on, the empty caption would shrink the label to no width and leave nothing
    // to compare.
    label->SetAutoSize(false);
    label->SetCaption("");
    label->SetBounds(10, 10, 40, 13);
    ExpectFilled(Screen(), Rect(10, 10, 50, 23), clYellow);

    label->SetColor(clRed);
    ExpectFilled(Screen(), Rect(10, 10, 50, 23), clRed);
    // The label's own red is still set here; transparency alone lets the form's yellow show.
    label->SetTransparent(true);
    ExpectFilled(Screen(), Rect(10, 10, 50, 23), clYellow);
}

// A caption of 50 MB is measured in one pass and painted only where it
// shows: the form looks as with the caption's first hundred characters.
TEST_F(StdCtrlsTest, ALabelWithAHugeCaptionPaintsWhatShows) {
    auto* label = Add<TLabel>(&Form, 10, 10, 0, 0);
    const String caption = "Start of a long caption, " + String(50'000'000, 'x');
    label->SetCaption(caption);
    // Wider than any picture: the widest label there is.
    EXPECT_GT(text::Extent(*label->Font(), caption).cx, kMaxBitmapSide);
    EXPECT_EQ(label->Width(), kMaxBitmapSide);
    Form.PaintInvalidated();
    // The picture is kept before the caption changes, as the later Screen() shows the short
    // caption.
    TBitmap huge;
    huge.Assign(Form.BackBuffer());
    label->SetCaption(caption.substr(0, 100));
    // The hundred characters, 25 of text and 75 of "x", must run past the form's right edge. If
    // they ended inside it, the two pictures would differ for that reason alone.
    ASSERT_GT(label->Left() + label->Width(), Form.Width());
    EXPECT_TRUE(SamePixels(huge, Screen()));
}

// ---- TCheckBox -----------------------------------------------------------------------------------

TEST_F(StdCtrlsTest, CheckBoxTogglesOnClicksSpaceAndCodeFiringOnClickEachTime) {
    auto* box = Add<TCheckBox>(&Form, 8, 16, 185, 17);
    int clicks = 0;
    box->OnClick = [&](TObject* Sender) {
        EXPECT_EQ(Sender, box);
        ++clicks;
    };

    Click(20, 24);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->Focused());

    Press(20, 24);
    Release(250, 24);  // released outside: no toggle
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);

    // The key reaches the box because the first click focused it. Return, sent next, neither
    // toggles nor counts.
    Form.KeyInput(vk::Space, {});
    EXPECT_FALSE(box->Checked());
    Form.KeyInput(vk::Return, {});
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);

    box->SetChecked(true);
    // Setting the value it already has fires nothing, so the count goes from 2 to 3 only.
    box->SetChecked(true);
    EXPECT_EQ(clicks, 3);

    box->SetEnabled(false);
    Click(20, 24);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 3);
}

TEST_F(StdCtrlsTest, CheckBoxDoubleClickTogglesTwice) {
    auto* box = Add<TCheckBox>(&Form, 0, 0, 97, 17);
    Click(5, 8);
    // The second press of a double-click arrives with ssDouble. It has to count as a normal press,
    // so that the box goes on with the first click and off again with this one.
    Form.MouseInput(true, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft, TShiftStateItem::ssDouble}, 5, 8);
    Release(5, 8);
    EXPECT_FALSE(box->Checked());
}

TEST_F(StdCtrlsTest, CheckBoxDrawsASunkenWhiteBoxWithABlackCheckMark) {
    auto* box = Add<TCheckBox>(&Form, 0, 0, 97, 17);
    box->SetCaption("Peak Memory");
    // The box is 13 x 13, centred: rows 2 to 14.
    const TRect inside = Rect(2, 4, 11, 13);
    // Dark pixels at the top left and a light one at the bottom right make the box look sunken.
    // The two-pixel edge on each side leaves 13 - 4 = 9 pixels inside, columns 2 to 10 and rows 4
    // to 12.
    ExpectPixel(Screen(), 0, 2, clBtnShadow);
    ExpectPixel(Screen(), 1, 3, cl3DDkShadow);
    ExpectPixel(Screen(), 12, 14, clBtnHighlight);
    ExpectFilled(Screen(), inside, clWindow);

    box->SetChecked(true);
    const TBitmap& checked = Screen();
    ExpectPixel(checked, 3, 7, clBlack);   // the mark's left arm
    ExpectPixel(checked, 9, 5, clBlack);   // its right tip
    ExpectPixel(checked, 5, 10, clBlack);  // its bottom
    ExpectPixel(checked, 3, 5, clWindow);

    // Disabling keeps the check mark but greys it, and the inside takes the button face colour.
    box->SetEnabled(false);
    const TBitmap& disabled = Screen();
    ExpectPixel(disabled, 3, 7, clBtnShadow);
    ExpectPixel(disabled, 3, 5, clBtnFace);
}

TEST_F(StdCtrlsTest, FocusedCheckBoxMarksItsCaption) {
    auto* box = Add<TCheckBox>(&Form, 0, 0, 97, 17);
    box->SetCaption("Peak Memory");
    const int row = (17 - text::Extent(*box->Font(), "Peak Memory").cy) / 2 - 1;  // just above the caption
    auto dots = [&] {
        int count = 0;
        // Counting starts at column 14, to the right of the 13-pixel box, so the box's own edge
        // cannot add to the dots.
        for (int x = 14; x < 97; ++x) count += PixelIs(Screen(), x, row, clBlack) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(dots(), 0);
    box->SetFocus();
    EXPECT_GT(dots(), 10);
}

// ---- TButton ---------------------------------------------------------------------------------------

TEST_F(StdCtrlsTest, ButtonClicksOnReleaseInsideAndLooksPressedWhileHeld) {
    auto* button = Add<TButton>(&Form, 8, 100, 145, 25);
    button->SetCaption("Start Random generator");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ExpectPixel(Screen(), 8, 100, clBtnHighlight);
    // The last pixel inside is at 8 + 145 - 1 = 152 and 100 + 25 - 1 = 124.
    ExpectPixel(Screen(), 152, 124, cl3DDkShadow);

    Press(80, 110);
    ExpectPixel(Screen(), 8, 100, clBtnShadow);
    ExpectPixel(Screen(), 9, 101, cl3DDkShadow);
    ExpectPixel(Screen(), 152, 124, clBtnHighlight);
    Move(200, 150);  // outside: raised again, and no click on release there
    ExpectPixel(Screen(), 8, 100, clBtnHighlight);
    // Coming back with the mouse button still held presses the button again, and the release then
    // counts as one click.
    Move(80, 110);
    ExpectPixel(Screen(), 8, 100, clBtnShadow);
    Release(80, 110);
    EXPECT_EQ(clicks, 1);
    ExpectPixel(Screen(), 8, 100, clBtnHighlight);

    Press(80, 110);
    Move(200, 150);
    Release(200, 150);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StdCtrlsTest, FocusedButtonClicksOnSpaceAndReturnAndShowsItsFocusMark) {
    auto* button = Add<TButton>(&Form, 0, 0, 121, 25);
    auto* other = Add<TButton>(&Form, 0, 30, 121, 25);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    int otherClicks = 0;
    other->OnClick = [&](TObject*) { ++otherClicks; };

    Form.KeyInput(vk::Tab, {});
    ASSERT_TRUE(button->Focused());
    // Black at column 4 and face colour at column 5 show a dotted mark, not a solid line.
    ExpectPixel(Screen(), 4, 4, clBlack);
    ExpectPixel(Screen(), 5, 4, clBtnFace);
    Form.KeyInput(vk::Space, {});
    Form.KeyInput(vk::Return, {});
    Form.KeyInput(vk::Left, {});
    EXPECT_EQ(clicks, 2);

    Form.KeyInput(vk::Tab, {});
    ExpectPixel(Screen(), 4, 4, clBtnFace);
    Form.KeyInput(vk::Return, {});
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 2);
}

// ---- resources --------------------------------------------------------------------------------------

TEST_F(StdCtrlsTest, ResourcesSetTheStandardPropertiesAndCheckingFiresOnClick) {
    int clicks = 0;
    // The handler is published before reading, because the resource refers to it only by its name
    // as text.
    Form.PublishMethod("cbRandomClick", TNotifyEvent([&](TObject*) { ++clicks; }));
    streaming::ReadComponentRes(R"(object Form1: TForm
  object Label1: TLabel
    Left = 8
    Top = 192
    Width = 70
    Height = 13
    Caption = 'Row : 1'#13'Line : 2'
    Alignment = taCenter
  end
  object cbRandom: TCheckBox
    Left = 8
    Top = 216
    Width = 185
    Height = 17
    OnClick = cbRandomClick
    Caption = 'Use Random generator values'
    Checked = True
    TabOrder = 3
  end
  object btnGo: TButton
    Left = 8
    Top = 288
    Width = 145
    Height = 25
    Caption = 'Start Random generator'
    TabOrder = 1
  end
end
)",
                                "widgets.dfm", &Form);
    auto* label = dynamic_cast<TLabel*>(Form.FindComponent("Label1"));
    auto* box = dynamic_cast<TCheckBox*>(Form.FindComponent("cbRandom"));
    auto* button = dynamic_cast<TButton*>(Form.FindComponent("btnGo"));
    ASSERT_TRUE(label && box && button);
    // The resource says 13 high, but #13 splits the caption into two lines and the label sizes
    // itself to them.
    EXPECT_EQ(label->Height(), 2 * text::Extent(*label->Font(), "").cy);
    EXPECT_EQ(label->Alignment(), TAlignment::taCenter);
    EXPECT_TRUE(box->Checked());
    // Reading Checked = True counts as a change from unchecked, so the handler runs once.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box->TabOrder(), 3);
    EXPECT_EQ(box->Caption(), "Use Random generator values");
    EXPECT_EQ(button->Caption(), "Start Random generator");
    EXPECT_EQ(button->BoundsRect(), Rect(8, 288, 153, 313));
}

}  // namespace
