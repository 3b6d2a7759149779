// Controls keep their picture and render it again only when what it shows
// changes. After every change of a published property (sub-objects and
// string lists included) and of what a control takes from outside (being
// enabled, its size, its parent's colour, its font, design time), the kept
// picture must be the one a fresh rendering gives, on every demo page and
// docs panel.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShownForms.hpp"
#include "TestSupport.hpp"
#include "platform/streaming/Registry.hpp"

namespace {

using streaming::TPropInfo;
using streaming::TPropKind;
using streaming::TValue;

// The control as it shows after a repaint.
std::unique_ptr<TBitmap> Repainted(TControl* Control) {
    Control->Invalidate();
    return PaintToBitmap(Control);
}

// Values other than Now for a property of Info's kind.
std::vector<TValue> OtherValues(const TPropInfo& Info, const TValue& Now) {
    switch (Info.Kind) {
        case TPropKind::Integer:
            return {TValue::OfInteger(Now.Integer + 1), TValue::OfInteger(Now.Integer - 1),
                    TValue::OfInteger(Now.Integer + 7), TValue::OfInteger(Now.Integer / 2)};
        case TPropKind::Float:
            return {TValue::OfDouble(Now.Float + 1), TValue::OfDouble(Now.Float / 2)};
        case TPropKind::Boolean:
            return {TValue::OfIdent(Now.Text == "True" ? "False" : "True")};
        case TPropKind::Color:
            return {TValue::OfIdent("clRed"), TValue::OfIdent("clNavy"), TValue::OfIdent("clBtnFace")};
        case TPropKind::String:
            return {TValue::OfString(Now.Text + "1"), TValue::OfString("")};
        case TPropKind::Enum: {
            std::vector<TValue> values;
            for (const String& member : Info.Members) values.push_back(TValue::OfIdent(member));
            return values;
        }
        case TPropKind::Set: {
            std::vector<TValue> values;
            for (const String& member : Info.Members) {
                std::vector<String> toggled = Now.Members;
                if (std::erase(toggled, member) == 0) toggled.push_back(member);
                values.push_back(TValue::OfSet(toggled));
            }
            return values;
        }
        default:
            return {};
    }
}

class TStaleFinder {
public:
    // Names each change of Control after which its kept picture differs
    // from a fresh one.
    std::vector<std::string> Find(TControl* Control) {
        FControl = Control;
        FStale.clear();
        Check("(as shown)");
        ChangeProperties(Control, Control->Name() + ".");
        Change("Enabled", [&] { Control->SetEnabled(!Control->Enabled()); });
        Change("bounds", [&] {
            const TRect r = Control->BoundsRect();
            Control->SetBounds(r.Left, r.Top, r.Right - r.Left + 3, r.Bottom - r.Top + 2);
        });
        Change("parent colour", [&] { Control->Parent()->SetColor(clYellow); });
        Change("font", [&] { Control->Font()->SetSize(Control->Font()->Size() + 2); });
        Change("at design time", [&] { Control->SetDesigning(true); });
        return FStale;
    }

private:
    // A picture kept by mistake shows twice the same and differs from a
    // fresh one. (Renderings that draw over what they drew before, in a
    // pen mode such as not-xor, change at every repaint: those pictures
    // are never kept.)
    void Check(const std::string& What) {
        if (!FControl->Showing()) return;
        const auto first = Repainted(FControl);
        const auto second = Repainted(FControl);
        ForgetKeptPictures();
        if (SamePixels(*first, *second) && !SamePixels(*second, *Repainted(FControl))) FStale.push_back(What);
    }
    // Does Make on the picture as kept, checks, and undoes it again by the
    // snapshot it took.
    void Change(const std::string& What, const std::function<void()>& Make) {
        const TRect bounds = FControl->BoundsRect();
        const bool enabled = FControl->Enabled();
        const TColor parentColour = FControl->Parent()->Color();
        const int fontSize = FControl->Font()->Size();
        if (FControl->Showing()) Repainted(FControl);
        Make();
        Check(FControl->Name() + " " + What);
        FControl->SetDesigning(false);
        FControl->Font()->SetSize(fontSize);
        FControl->Parent()->SetColor(parentColour);
        FControl->SetEnabled(enabled);
        FControl->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    }
    void ChangeProperties(TObject* Object, const std::string& Path) {
        const streaming::TClassInfo* info = streaming::TClassRegistry::Instance().ClassOf(Object);
        for (; info; info = info->Parent)
            for (const TPropInfo& property : info->Properties) ChangeProperty(Object, property, Path + property.Name);
    }
    void ChangeProperty(TObject* Object, const TPropInfo& Property, const std::string& Path) {
        if (Property.Kind == TPropKind::Object) return ChangeProperties(Property.SubObject(Object), Path + ".");
        if (Property.Kind == TPropKind::Strings) return ChangeList(Property.List(Object), Path);
        if (!Property.Get || Property.Name == "Name" || Property.Name == "Visible") return;
        const TValue now = Property.Get(Object);
        for (const TValue& value : OtherValues(Property, now)) {
            if (FControl->Showing()) Repainted(FControl);
            try {
                Property.Set(Object, value);
            } catch (const Exception&) {
                continue;  // a value the property refuses
            }
            Check(Path + " = " + streaming::FormatValue(value));
            try {
                Property.Set(Object, now);
            } catch (const Exception&) {
            }
        }
    }
    void ChangeList(TStringList* List, const std::string& Path) {
        if (FControl->Showing()) Repainted(FControl);
        const String line = List->Count() > 0 ? List->Strings(List->Count() - 1) : "1";
        List->Add(line);
        Check(Path + " grown");
        List->Delete(List->Count() - 1);
        Check(Path + " shrunk");
    }

    TControl* FControl = nullptr;
    std::vector<std::string> FStale;
};

bool IsLibraryControl(const TControl* Control) {
    return Control->ClassName().starts_with("Tqx");
}

std::vector<std::string> StalePicturesShown(TCustomForm* Form) {
    std::vector<std::string> stale;
    TStaleFinder finder;
    for (TControl* control : AllControls(Form)) {
        if (!IsLibraryControl(control) || !control->Showing()) continue;
        for (const std::string& what : finder.Find(control)) stale.push_back(what);
    }
    return stale;
}

TEST(KeptPictures, AreFreshAfterEveryChangeOnEveryDemoPage) {
    ForEachDemoPage([](TCustomForm* Form, const std::string& Page) {
        EXPECT_EQ(StalePicturesShown(Form), std::vector<std::string>{}) << Page;
    });
}

TEST(KeptPictures, AreFreshAfterEveryChangeOnEveryDocsPanel) {
    ForEachDocsPanel([](TCustomForm* Form, const std::string& Panel) {
        EXPECT_EQ(StalePicturesShown(Form), std::vector<std::string>{}) << Panel;
    });
}

}  // namespace
