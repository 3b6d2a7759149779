/*
 * Builds a small dialog from a label and an OK button and sizes it to fit them, with the button
 * centred below the text.
 */
#include "platform/backends/sdl/MessageBox.hpp"

#include <algorithm>

#include "platform/StdCtrls.hpp"

namespace {

constexpr int kMargin = 12;
constexpr int kMinWidth = 180;

}  // namespace

TMessageBox::TMessageBox(const String& Caption, const String& Text) : TForm(nullptr) {
    SetCaption(Caption);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(TBorderIcons{TBorderIcon::biSystemMenu});

    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetCaption(Text);
    auto* ok = new TButton(this);
    ok->SetParent(this);
    ok->SetCaption("OK");
    ok->OnClick = [this](TObject*) { Close(); };

    // The widest need wins: a text 100 pixels wide needs 124 and gets the minimum of 180, one of
    // 300 gets 324.
    const int width = std::max({kMinWidth, label->Width() + 2 * kMargin, ok->Width() + 2 * kMargin});
    label->SetBounds(kMargin, kMargin + 4, label->Width(), label->Height());
    // The button's top follows from the label's bounds, and the box's height from the button's, so
    // these calls must keep their order.
    ok->SetBounds((width - ok->Width()) / 2, label->Top() + label->Height() + kMargin + 4, ok->Width(), ok->Height());
    SetBounds(0, 0, width, ok->Top() + ok->Height() + kMargin);
    SetActiveControl(ok);
}
