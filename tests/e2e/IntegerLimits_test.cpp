// Every integer property of every control, set from a resource to the ends
// of the integer range and to sizes no screen has, then painted and
// clicked: each case ends with the control shown or with an error that
// names the resource's line, never with a crash, a hang or a flood of memory.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/streaming/Registry.hpp"
#include "TestSupport.hpp"

namespace {

using streaming::TClassInfo;
using streaming::TClassRegistry;
using streaming::TPropInfo;
using streaming::TPropKind;

const char* const kValues[] = {"2147483647", "-2147483648", "-1", "0", "65535", "1000000", "2147483648"};

// The integer properties of Object's class and its ancestors, with those of
// its sub-objects ("Light.BorderWidth").
void IntegerPaths(TObject* Object, const std::string& Prefix, std::vector<std::string>& Paths) {
    for (const TClassInfo* info = TClassRegistry::Instance().ClassOf(Object); info; info = info->Parent)
        for (const TPropInfo& property : info->Properties) {
            if (property.Kind == TPropKind::Integer) Paths.push_back(Prefix + property.Name);
            if (property.Kind == TPropKind::Object)
                if (TPersistent* sub = property.SubObject(Object)) IntegerPaths(sub, Prefix + property.Name + ".", Paths);
        }
}

struct TLimitCase {
    std::string ClassName;
    std::vector<std::string> Paths;  // the control's, then the form's
};

// Every control a resource can create.
std::vector<TLimitCase> Controls() {
    std::vector<TLimitCase> cases;
    TForm owner(nullptr);
    for (const TClassInfo* info : TClassRegistry::Instance().Classes()) {
        if (!info->Create || !info->InheritsFrom("TControl") || info->InheritsFrom("TCustomForm")) continue;
        std::unique_ptr<TComponent> probe(info->Create(&owner));
        TLimitCase c{info->Name, {}};
        IntegerPaths(probe.get(), "", c.Paths);
        cases.push_back(c);
    }
    return cases;
}

// The resource of a form holding one control, Line 4 or 6 setting Path
// (of the form when Path starts with "form.") to Value.
std::string Resource(const std::string& ClassName, const std::string& Path, const std::string& Value) {
    const bool ofForm = Path.starts_with("form.");
    std::string text = "object F: TForm\n  ClientWidth = 240\n  ClientHeight = 160\n";
    if (ofForm) text += "  " + Path.substr(5) + " = " + Value + "\n";
    text += "  object C: " + ClassName + "\n    Left = 8\n";
    if (!ofForm) text += "    " + Path + " = " + Value + "\n";
    return text + "  end\nend\n";
}

// Reads, shows, paints and clicks; returns the error, if any.
std::string Exercise(const std::string& Text) {
    auto* form = new TForm(Application);
    std::string error;
    try {
        form->ReadResource(Text, "limits.dfm");
        form->Show();
        form->PaintInvalidated();
        const TRect area = form->ClientRect();
        form->MouseInput(true, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, 20, 10);
        form->MouseInput(false, false, TMouseButton::mbLeft, {TShiftStateItem::ssLeft}, area.Right - 1, 10);
        form->MouseInput(false, true, TMouseButton::mbLeft, {}, area.Right - 1, 10);
        form->PaintInvalidated();
    } catch (const EReadError& e) {
        error = e.Message();
        EXPECT_TRUE(error.starts_with("limits.dfm:")) << error;
    } catch (const EOutOfResources& e) {
        // A control that sizes itself while painting, beyond the limits.
        error = e.Message();
        EXPECT_TRUE(error.starts_with("C: ")) << error;
    }
    EXPECT_LT(error.size(), 300u) << error;
    delete form;
    return error;
}

// A form of Text's resource, shown; true when its first paint raised
// EOutOfResources (a control that sized itself beyond the limits).
bool ShowFailing(TForm& Form, const std::string& Text) {
    Form.ReadResource(Text, "limits.dfm");
    Form.Show();
    try {
        Form.PaintInvalidated();
    } catch (const EOutOfResources&) {
        return true;
    }
    return false;
}

// Moves the control and paints it the way a setter does; the control's
// paint state must be what it would be had no paint ever failed.
void MoveAndPaintAtOnce(TForm& Form) {
    Form.InvalidateArea(Form.ClientRect());
    Form.PaintInvalidated();
    auto* control = static_cast<TControl*>(Form.FindComponent("C"));
    control->SetLeft(control->Left() + 50);
    control->Paint();
}

TEST(IntegerLimits, AControlWhosePaintFailedOnceThenSetRightPaintsAsOneThatNeverFailed) {
    RegisterGlowpanelClasses();
    int failed = 0;
    for (TLimitCase& c : Controls())
        for (const std::string& path : c.Paths)
            for (const char* value : kValues) {
                SCOPED_TRACE(c.ClassName + "." + path + " = " + value);
                TForm failing(nullptr);
                try {
                    if (!ShowFailing(failing, Resource(c.ClassName, path, value))) continue;
                } catch (const EReadError&) {
                    continue;
                }
                ++failed;
                TForm fresh(nullptr);
                ASSERT_FALSE(ShowFailing(fresh, Resource(c.ClassName, "Top", "0")));
                // Set right: the failing value back to the fresh control's.
                TComponent* control = failing.FindComponent("C");
                const TComponent* model = fresh.FindComponent("C");
                const TClassInfo* info = TClassRegistry::Instance().ClassOf(control);
                std::string object = path;
                TObject* target = control;
                const TObject* source = model;
                if (const auto dot = path.find('.'); dot != std::string::npos) {
                    const TPropInfo* sub = info->FindProperty(path.substr(0, dot));
                    target = sub->SubObject(control);
                    source = sub->SubObject(const_cast<TComponent*>(model));
                    info = TClassRegistry::Instance().ClassOf(target);
                    object = path.substr(dot + 1);
                }
                const TPropInfo* property = info->FindProperty(object);
                property->Set(target, property->Get(const_cast<TObject*>(source)));
                MoveAndPaintAtOnce(failing);
                MoveAndPaintAtOnce(fresh);
                EXPECT_TRUE(SamePixels(*failing.BackBuffer(), *fresh.BackBuffer()));
            }
    // The VU meter and the commutator size themselves while painting.
    EXPECT_GT(failed, 0);
}

TEST(IntegerLimits, EveryIntegerPropertyAtTheLimitsShowsOrFailsCleanly) {
    RegisterGlowpanelClasses();
    std::vector<TLimitCase> controls = Controls();
    ASSERT_FALSE(controls.empty());
    for (TLimitCase& c : controls) {
        c.Paths.insert(c.Paths.end(), {"form.ClientWidth", "form.ClientHeight", "form.Left", "form.Width"});
        for (const std::string& path : c.Paths)
            for (const char* value : kValues) {
                SCOPED_TRACE(c.ClassName + "." + path + " = " + value);
                Exercise(Resource(c.ClassName, path, value));
            }
    }
}

}  // namespace
