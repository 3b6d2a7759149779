// A form resource: read, shown, painted and clicked. Bad resources must
// fail with an error; nothing may crash, overflow, leak or hang.

#include <cstdint>

#include "FuzzSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"

namespace {

void Press(TForm& Form, int X, int Y) {
    Form.MouseInput(true, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, X, Y);
    Form.MouseInput(false, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, X + 7, Y + 5);
    Form.MouseInput(false, true, TMouseButton::mbLeft, {}, X + 7, Y + 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const bool registered = (RegisterGlowpanelClasses(), true);
    (void)registered;
    TForm form(nullptr);
    try {
        form.ReadResource(fuzz::Text(Data, Size), "fuzz.dfm");
        form.Show();
        form.PaintInvalidated();
        const TRect client = form.ClientRect();
        Press(form, client.Width() / 2, client.Height() / 2);
        Press(form, 10, 10);
        form.PaintInvalidated();
    } catch (const Exception&) {
        // A bad resource, or a paint the loop would report: both are errors, not faults.
    }
    return 0;
}
