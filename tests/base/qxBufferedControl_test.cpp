/*
 * Checks when a buffered control renders its picture again and what becomes of a rendering that
 * throws. A probe control counts its renderings and can be told to fail halfway, while the tests
 * read the outcome from the form's back buffer. Its look consists of its size, one colour setting
 * and its enabled state.
 */
#include "base/qxBufferedControl.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "ControlProbe.hpp"
#include "TestSupport.hpp"

namespace {

struct TProbeSettings {
    TColor FColour = clRed;
    bool operator==(const TProbeSettings&) const = default;
};

// Paints its colour over the bitmap, counting renderings; fails on asking,
// after the first pixel.
class TProbe : public qxBase::TqxBufferedControl<TProbeSettings, std::tuple<bool>> {
public:
    explicit TProbe(TComponent* AOwner, qxBase::TPaintFailures Failures) : TqxBufferedControl(AOwner, Failures) {}
    void SetColour(TColor Value) { Change(FColour, Value); }
    int Renders = 0;
    bool Fail = false;

private:
    void RenderPicture() override {
        ++Renders;
        FBitmap->Canvas()->SetPixels(0, 0, FColour);
        if (Fail) throw EInvalidOp("render");
        FBitmap->Canvas()->Brush()->SetColor(FColour);
        FBitmap->Canvas()->FillRect(ClientRect());
    }
    // The enabled state is not part of the settings struct, so it has to be reported here for a
    // change of it to cause a new rendering.
    std::tuple<bool> LookExtras() const override { return {Enabled()}; }
};

TEST(BufferedControl, RendersOnlyWhenTheSizeTheSettingsOrTheExtrasChange) {
    TTestForm form(20, 20);
    auto* probe = form.Place(new TProbe(&form, qxBase::TPaintFailures::Raised), 2, 2);
    probe->SetBounds(2, 2, 4, 4);
    probe->Paint();
    probe->Paint();
    EXPECT_EQ(probe->Renders, 1);
    ExpectFilled(*form.BackBuffer(), Rect(2, 2, 6, 6), clRed);
    probe->SetColour(clLime);
    // No Paint call comes before this check: changing a setting renders by itself.
    EXPECT_EQ(probe->Renders, 2);
    probe->SetEnabled(false);
    probe->Paint();
    EXPECT_EQ(probe->Renders, 3);
    probe->SetBounds(2, 2, 5, 5);
    probe->Paint();
    EXPECT_EQ(probe->Renders, 4);
    ExpectFilled(*form.BackBuffer(), Rect(2, 2, 7, 7), clLime);
    EXPECT_TRUE(probe->ControlStyle.Contains(TControlStyleItem::csOpaque));
}

// Contained, a failed render does not leave Paint and the copy shows what
// it drew; raised, it reaches the caller and nothing is kept of it.
TEST(BufferedControl, FailuresAreContainedOrRaisedAsTheControlSays) {
    TTestForm form(20, 20);
    auto* contained = form.Place(new TProbe(&form, qxBase::TPaintFailures::Contained), 2, 2);
    contained->SetBounds(2, 2, 4, 4);
    contained->Fail = true;
    EXPECT_NO_THROW(contained->SetColour(clBlue));
    // Form pixel (2, 2) is the probe's own (0, 0), the one pixel written before the throw.
    ExpectPixel(*form.BackBuffer(), 2, 2, clBlue);
    auto* raised = form.Place(new TProbe(&form, qxBase::TPaintFailures::Raised), 10, 10);
    raised->SetBounds(10, 10, 4, 4);
    raised->Fail = true;
    EXPECT_THROW(raised->Paint(), EInvalidOp);
    raised->Fail = false;
    raised->Paint();
    // The failed attempt counts as the first rendering, since the counter rises before the throw.
    // The second Paint renders again although size, settings and extras are unchanged.
    EXPECT_EQ(raised->Renders, 2);
    ExpectFilled(*form.BackBuffer(), Rect(10, 10, 14, 14), clRed);
}

}  // namespace
