// A control that says it is opaque is left out of its parent's background
// fill, so it must paint every pixel of its bounds, in every configuration
// the demo and the docs panels show, enabled or not.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShownForms.hpp"
#include "TestSupport.hpp"

namespace {

// The control's area of the back buffer after painting it over Background.
std::vector<std::uint32_t> PaintedOver(TControl* Control, TColor Background) {
    TBitmap* buffer = Control->ParentForm()->BackBuffer();
    const TRect area = Control->VisibleRect();
    buffer->Canvas()->Brush()->SetColor(Background);
    buffer->Canvas()->FillRect(area);
    Control->PaintArea(area);
    std::vector<std::uint32_t> pixels;
    for (int y = area.Top; y < area.Bottom; ++y)
        pixels.insert(pixels.end(), buffer->ScanLine(y) + area.Left, buffer->ScanLine(y) + area.Right);
    return pixels;
}

// Painted over two backgrounds, the control shows the same pixels and
// neither background (a control that keeps what it saw beneath would show
// the first one again over the second).
bool Covers(TControl* Control) {
    constexpr TColor kFirst = static_cast<TColor>(0x123456);
    constexpr TColor kSecond = static_cast<TColor>(0x654321);
    const std::vector<std::uint32_t> first = PaintedOver(Control, kFirst);
    const std::vector<std::uint32_t> second = PaintedOver(Control, kSecond);
    const auto shows = [](const std::vector<std::uint32_t>& Pixels, TColor Color) {
        return std::find(Pixels.begin(), Pixels.end(), ColorToPixel(Color)) != Pixels.end();
    };
    return first == second && !shows(first, kFirst) && !shows(second, kSecond);
}

// Names the opaque controls of Form, as shown now, that leave a pixel of
// their bounds to what lies beneath.
std::vector<std::string> SeeThroughOpaqueControls(TCustomForm* Form) {
    std::vector<std::string> failed;
    for (TControl* control : AllControls(Form)) {
        if (!control->ControlStyle.Contains(TControlStyleItem::csOpaque) || control->VisibleRect().IsEmpty())
            continue;
        for (const bool enabled : {true, false}) {
            const bool was = control->Enabled();
            control->SetEnabled(enabled);
            if (!Covers(control)) failed.push_back(control->Name() + (enabled ? " enabled" : " disabled"));
            control->SetEnabled(was);
        }
    }
    return failed;
}

TEST(OpaqueControls, PaintEveryPixelOnEveryDemoPage) {
    ForEachDemoPage([](TCustomForm* Form, const std::string& Page) {
        EXPECT_EQ(SeeThroughOpaqueControls(Form), std::vector<std::string>{}) << Page;
    });
}

TEST(OpaqueControls, PaintEveryPixelOnEveryDocsPanel) {
    ForEachDocsPanel([](TCustomForm* Form, const std::string& Panel) {
        EXPECT_EQ(SeeThroughOpaqueControls(Form), std::vector<std::string>{}) << Panel;
    });
}

}  // namespace
