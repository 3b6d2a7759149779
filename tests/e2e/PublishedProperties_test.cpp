// Every published property of every library control: its default, and its
// value carried through a form resource.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"

namespace {

using streaming::FormatValue;
using streaming::TClassInfo;
using streaming::TClassRegistry;
using streaming::TPropInfo;
using streaming::TPropKind;
using streaming::TValue;

// What a new control of each class holds, property by property (a
// sub-object's through its path, a string list by its count).
const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> kDefaults = {
    {"TqxgwBasicLed",
        {
            {"Width", "13"},
            {"Height", "13"},
            {"Active", "False"},
            {"StandBy", "False"},
            {"Light.Shape", "stRectangle"},
            {"Light.Width", "5"},
            {"Light.Height", "5"},
            {"Light.BorderStyle", "bsNone"},
            {"Light.BorderWidth", "1"},
            {"Light.BorderColor", "clBlue"},
            {"Light.ActiveColor", "clLime"},
            {"Light.InactiveColor", "clBlack"},
            {"Light.StandByColor", "clSilver"},
            {"Light.HilightColor", "clWhite"},
            {"Light.ShaddowColor", "clGray"},
            {"Support.Shape", "stRectangle"},
            {"Support.BorderStyle", "bsRaised"},
            {"Support.BorderWidth", "1"},
            {"Support.BorderColor", "clBlue"},
            {"Support.ActiveColor", "clGreen"},
            {"Support.InactiveColor", "clGray"},
            {"Support.StandByColor", "clSilver"},
            {"Support.HilightColor", "clWhite"},
            {"Support.ShaddowColor", "clGray"},
            {"LightHorzOffset", "0"},
            {"LightVertOffset", "0"},
        }},
    {"TqxVuMeter",
        {
            {"Width", "20"},
            {"Height", "196"},
            {"MeterType", "vtStereo"},
            {"Orientation", "voVertical"},
            {"ShaddowType", "stDarkLevelColor"},
            {"GraphType", "gtBar"},
            {"LeftValue", "1"},
            {"RightValue", "1"},
            {"LedDisabledColor", "clSilver"},
            {"BackGroundColor", "clBlack"},
            {"ShaddowColor", "clGray"},
            {"Level1Color", "clLime"},
            {"Level2Color", "clYellow"},
            {"Level3Color", "clRed"},
            {"Level1Limit", "75"},
            {"Level2Limit", "92"},
            {"BorderMargin", "3"},
            {"CenterMargin", "4"},
            {"ExtremityMargin", "3"},
            {"LedLength", "10"},
            {"LedWidth", "5"},
            {"LedSpacing", "2"},
            {"AutoSize", "False"},
            {"NumLeds", "16"},
            {"PeakShow", "True"},
            {"LeftPeak", "0"},
            {"RightPeak", "0"},
            {"LeftPeakResetCount", "0"},
            {"RightPeakResetCount", "0"},
        }},
    {"TqxGauge",
        {
            {"Width", "161"},
            {"Height", "17"},
            {"BGBrush.Color", "clSilver"},
            {"BGBrush.Style", "bsSolid"},
            {"BGPen.Color", "clBlack"},
            {"BGPen.Width", "1"},
            {"BGPen.Style", "psSolid"},
            {"BGPen.Mode", "pmCopy"},
            {"GaugeStyle", "gsBar"},
            {"ColorStyle", "csMultiColor"},
            {"BorderStyle", "bsLowered"},
            {"Transparent", "False"},
            {"Zone1Color", "clLime"},
            {"Zone2Color", "clYellow"},
            {"Zone3Color", "clRed"},
            {"UnusedColorFix", "False"},
            {"UnusedColor", "clSilver"},
            {"BorderSpacing", "3"},
            {"PeakMemory", "False"},
            {"PeakColor", "clRed"},
            {"PointLength", "4"},
            {"MinValue", "0"},
            {"MaxValue", "100"},
            {"Zone1Limit", "60"},
            {"Zone2Limit", "80"},
            {"Position", "0"},
            {"Orientation", "otHorizontal"},
        }},
    {"TqxSevenSegDisplay",
        {
            {"Width", "160"},
            {"Height", "53"},
            {"BGColor", "clBlack"},
            {"BorderColor", "clGray"},
            {"SegmentOnColor", "clRed"},
            {"SegmentOffColor", "clMaroon"},
            {"SegmentBorderColor", "clGray"},
            {"AutoSize", "True"},
            {"DigitCount", "4"},
            {"DigitWidth", "40"},
            {"DigitHeight", "53"},
            {"DisplayWidth", "160"},
            {"FillWithZero", "False"},
            {"DecimalPoint", "dpRight"},
            {"OverFlow", "ofShowErr"},
            {"SegmentType", "stLine"},
            {"ValueStr", "'9999'"},
            {"ValueInt", "9999"},
        }},
    {"TqxLed",
        {
            {"Width", "13"},
            {"Height", "13"},
            {"BGColor", "clSilver"},
            {"BorderColor", "clBlack"},
            {"LedOnColor", "clLime"},
            {"LedOffColor", "clGreen"},
            {"Border", "btRaised"},
            {"BorderMargin", "3"},
            {"LedOn", "False"},
        }},
    {"TqxSwitch",
        {
            {"Width", "16"},
            {"Height", "29"},
            {"SwitchStyle", "ssSlideButton"},
            {"BGColor", "clBlack"},
            {"BorderColor", "clBlack"},
            {"ButtonBorderColor", "clBlack"},
            {"DisabledColor", "clSilver"},
            {"LitOnColor", "clRed"},
            {"LitOffColor", "clMaroon"},
            {"Border", "btLowered"},
            {"ButtonBorder", "btRaised"},
            {"HorzMargin", "2"},
            {"VertMargin", "2"},
            {"SwitchOn", "False"},
            {"Orientation", "soVertical"},
        }},
    {"TqxSwitchLed",
        {
            {"Width", "89"},
            {"Height", "23"},
            {"CaptionOn", "'Filter On'"},
            {"Caption", "'Filter'"},
            {"UseCaptionOn", "False"},
            {"ShowLed", "True"},
            {"LedPosition", "lpTopRight"},
            {"LedHorzOffset", "7"},
            {"LedVertOffset", "7"},
            {"LedHeight", "5"},
            {"LedWidth", "12"},
            {"LedOnColor", "clLime"},
            {"LedOffColor", "clGray"},
            {"LedDisabledColor", "clSilver"},
            {"ShowText", "True"},
            {"TextFontName", "'Arial'"},
            {"TextFontOnColor", "clLime"},
            {"TextFontOffColor", "clYellow"},
            {"TextFontDisabledColor", "clSilver"},
            {"TextFontSize", "8"},
            {"TextHorzOffset", "8"},
            {"TextVertOffset", "0"},
            {"BGColor", "clBlack"},
            {"BorderColor", "clBlack"},
            {"ButtonBorderColor", "clBlack"},
            {"SwitchOnColor", "clMaroon"},
            {"SwitchOffColor", "clMaroon"},
            {"SwitchDisabledColor", "clGray"},
            {"Border", "btNone"},
            {"ButtonBorder", "btRaised"},
            {"HorzMargin", "1"},
            {"VertMargin", "1"},
            {"SwitchOn", "False"},
            {"SwitchOn3D", "False"},
            {"AllowAllUp", "True"},
            {"GroupIndex", "0"},
        }},
    {"TqxCommutator",
        {
            {"Width", "194"},
            {"Height", "18"},
            {"AllowAllUp", "False"},
            {"ShowLed", "True"},
            {"LedOn.Shape", "stEllipse"},
            {"LedOn.Width", "4"},
            {"LedOn.Height", "4"},
            {"LedOn.BorderStyle", "bsNone"},
            {"LedOn.BorderWidth", "1"},
            {"LedOn.BorderColor", "clBlue"},
            {"LedOn.ActiveColor", "clRed"},
            {"LedOn.HilightColor", "clWhite"},
            {"LedOn.ShaddowColor", "clGray"},
            {"LedOff.Shape", "stEllipse"},
            {"LedOff.Width", "2"},
            {"LedOff.Height", "2"},
            {"LedOff.BorderStyle", "bsNone"},
            {"LedOff.BorderWidth", "1"},
            {"LedOff.BorderColor", "clBlue"},
            {"LedOff.InactiveColor", "clAqua"},
            {"LedOff.HilightColor", "clWhite"},
            {"LedOff.ShaddowColor", "clGray"},
            {"SwitchOn.Shape", "stRectangle"},
            {"SwitchOn.BorderStyle", "bsRaised"},
            {"SwitchOn.BorderWidth", "1"},
            {"SwitchOn.BorderColor", "clBlue"},
            {"SwitchOn.ActiveColor", "clLime"},
            {"SwitchOn.HilightColor", "clWhite"},
            {"SwitchOn.ShaddowColor", "clGray"},
            {"SwitchOff.Shape", "stRectangle"},
            {"SwitchOff.BorderStyle", "bsNone"},
            {"SwitchOff.BorderWidth", "1"},
            {"SwitchOff.BorderColor", "clBlue"},
            {"SwitchOff.InactiveColor", "clGray"},
            {"SwitchOff.HilightColor", "clWhite"},
            {"SwitchOff.ShaddowColor", "clGray"},
            {"BGColor", "clGray"},
            {"BorderStyle", "bsLowered"},
            {"Orientation", "voHorizontal"},
            {"BorderMargin", "2"},
            {"AutoSize", "True"},
            {"RowCount", "12"},
            {"LineCount", "1"},
            {"SwitchIndex", "0"},
            {"SwitchWidth", "14"},
            {"SwitchHeight", "14"},
            {"Spacing", "2"},
        }},
    {"TqxSlider",
        {
            {"Width", "16"},
            {"Height", "145"},
            {"TrackWidth", "3"},
            {"TrackExtremityOffset", "10"},
            {"ThumbHeight", "32"},
            {"ThumbCenterLine", "True"},
            {"ThumbCenterLineColor", "clRed"},
            {"MinValue", "0"},
            {"MaxValue", "100"},
            {"Position", "0"},
        }},
    {"TqxDGraph",
        {
            {"Width", "433"},
            {"Height", "305"},
            {"NumTraces", "12"},
            {"Spacing", "12"},
            {"TraceLabels", "''"},
            {"GridType", "gtBoth"},
            {"ValuePosition", "vpPixels"},
            {"BGColor", "clSilver"},
            {"CTL3D", "True"},
            {"Border", "btRaised"},
            {"GraphColor", "clBlack"},
            {"GridColor", "clGreen"},
            {"TracesColor", "clAqua"},
            {"LeftMargin", "55"},
            {"RightMargin", "4"},
            {"TopMargin", "4"},
            {"BottomMargin", "4"},
            {"RightOffset", "2"},
            {"HorzMinVal", "0"},
            {"HorzMaxVal", "100"},
            {"HorzUnit", "'ms'"},
            {"HorzDiv", "10"},
            {"HorzDecNum", "0"},
            {"ScaleText", "[stLeft]"},
            {"TextColor", "clBlue"},
            {"TextSize", "8"},
            {"MaxItems", "0"},
            {"LstValues.Count", "0"},
        }},
    {"TqxKnob",
        {
            {"Width", "49"},
            {"Height", "49"},
            {"AllowUserDrag", "True"},
            {"ActiveColor", "clMaroon"},
            {"InactiveColor", "clGray"},
            {"Shadow", "True"},
            {"TickLength", "5"},
            {"TickWidth", "2"},
            {"TickActiveColor", "clAqua"},
            {"TickInactiveColor", "clSilver"},
            {"Position", "0"},
            {"MarkStyle", "msCircle"},
            {"Max", "100"},
            {"Min", "0"},
        }},
    {"TqxSliderGauge",
        {
            {"Width", "193"},
            {"Height", "15"},
            {"BGColor", "clGray"},
            {"BorderColor", "clAqua"},
            {"ActiveColor", "clAqua"},
            {"ActiveZone3D", "True"},
            {"ActiveZoneStart", "asMinValue"},
            {"ActiveZoneStartValue", "10"},
            {"InactiveColor", "clGray"},
            {"DisabledColor", "clSilver"},
            {"Border3DStyle", "bsLowered"},
            {"Orientation", "voHorizontal"},
            {"BorderMargin", "3"},
            {"Button3DStyle", "bsRaised"},
            {"ButtonLength", "14"},
            {"ButtonBorderOffset", "1"},
            {"ButtonColor", "clFuchsia"},
            {"ButtonBorderColor", "clGray"},
            {"ButtonNotch", "False"},
            {"ButtonNotchColor", "clAqua"},
            {"ButtonNotchWidth", "2"},
            {"MinValue", "0"},
            {"MaxValue", "100"},
            {"Position", "30"},
        }},
    {"TqxAGraph",
        {
            {"Width", "433"},
            {"Height", "305"},
            {"GridType", "gtBoth"},
            {"GridSubDiv", "sdNone"},
            {"GridSubDivLen", "3"},
            {"ValuePosition", "vpPixels"},
            {"BGColor", "clSilver"},
            {"CTL3D", "True"},
            {"ShowOver", "True"},
            {"Border", "btRaised"},
            {"GraphColor", "clBlack"},
            {"GridStyle", "psDot"},
            {"GridColor", "clGreen"},
            {"Trace1Color", "clLime"},
            {"Trace2Color", "clRed"},
            {"Trace3Color", "clAqua"},
            {"Trace4Color", "clYellow"},
            {"Trace5Color", "clFuchsia"},
            {"Trace6Color", "clBlue"},
            {"Trace7Color", "clGreen"},
            {"Trace8Color", "clSilver"},
            {"LeftMargin", "45"},
            {"RightMargin", "4"},
            {"TopMargin", "4"},
            {"BottomMargin", "20"},
            {"HorzMinVal", "0"},
            {"HorzMaxVal", "100"},
            {"HorzMinText", "'HMin'"},
            {"HorzMaxText", "'HMax'"},
            {"HorzUnit", "''"},
            {"HorzDiv", "10"},
            {"HorzDecNum", "0"},
            {"ShowVertLimit", "False"},
            {"VertLimitColor", "clRed"},
            {"VertMinLimit", "30"},
            {"VertMaxLimit", "80"},
            {"VertMinVal", "0"},
            {"VertMaxVal", "100"},
            {"VertMinText", "'VMin'"},
            {"VertMaxText", "'VMax'"},
            {"VertUnit", "''"},
            {"VertDecNum", "1"},
            {"VertDiv", "10"},
            {"ScaleText", "[stUseVMinMax, stLeft, stBottom]"},
            {"Traces", "[Trace1, Trace2, Trace3, Trace4]"},
            {"TextColor", "clBlue"},
            {"TextSize", "8"},
            {"RangeUse", "False"},
            {"RangeAutoMove", "False"},
            {"RangeMarker", "False"},
            {"RangeStart", "0"},
            {"RangeStop", "100"},
            {"MarkerColor", "clRed"},
            {"MaxItems", "0"},
            {"LstValues.Count", "0"},
        }},
};

// The platform's base classes, whose properties every control inherits:
// covered by the platform's own tests.
bool OfThePlatform(const TClassInfo* Info) {
    // Names are compared whole against this fixed list of six, so a class that merely derives from
    // one of them does not match. A class outside the list counts as the library's, even one such
    // as that of BGBrush, and this is why BGBrush.Color has a row in kDefaults.
    for (const char* name : {"TPersistent", "TComponent", "TControl", "TGraphicControl", "TWinControl", "TCustomControl"})
        if (Info->Name == name) return true;
    return false;
}

// One entry of the list ValuePaths builds. Name is the path counted from the control, such as
// Width, Light.Shape or LstValues.Count, and Object is the object that publishes Property, so for
// Light.Shape it is the sub-object. Both pointers are borrowed: Object lives no longer than the
// form that holds the control, and Property points into the class information reached through the
// registry.
struct TPath {
    std::string Name;
    TObject* Object;
    const TPropInfo* Property;
};

// The published value properties of Object, its sub-objects' by path, and
// its string lists (as NAME.Count), the platform's classes' left out but
// for a control's size.
void ValuePaths(TObject* Object, const std::string& Prefix, std::vector<TPath>& Paths) {
    // The parent links lead from the most derived class to the root, and inserting at the front
    // turns that round, so base classes come first. The order shows in the result: Width and
    // Height, which come from TControl, head the list of a control, just as they head its rows in
    // kDefaults, and the defaults test compares the two lists in order.
    std::vector<const TClassInfo*> chain;
    for (const TClassInfo* info = TClassRegistry::Instance().ClassOf(Object); info; info = info->Parent)
        chain.insert(chain.begin(), info);
    for (const TClassInfo* info : chain) {
        // TControl is let through only while Prefix is empty, that is for the control itself.
        // Within a sub-object the prefix is something like "Light.", so the six platform classes
        // give nothing there, and Light.Width is listed because a class outside those six
        // publishes it.
        if (OfThePlatform(info) && !(Prefix.empty() && info->Name == "TControl")) continue;
        for (const TPropInfo& property : info->Properties) {
            // Of the six platform classes only TControl gets this far, and of its properties only
            // the size is kept. The other names it publishes stay out of the list, so kDefaults
            // needs no rows for them.
            if (OfThePlatform(info) && property.Name != "Width" && property.Name != "Height") continue;
            // An event holds a handler and not a value that could be compared with a text or
            // varied by AnotherValue.
            if (property.Kind == TPropKind::Event) continue;
            if (property.Kind == TPropKind::Object) {
                // A sub-object is not listed itself but replaced by its own properties: Light on
                // the control calls this function again with the prefix "Light." and adds
                // Light.Shape, Light.Width and so on at this place in the order. When the getter
                // gives null there is nothing to descend into, and the property leaves no entry.
                if (TPersistent* sub = property.SubObject(Object)) ValuePaths(sub, Prefix + property.Name + ".", Paths);
                continue;
            }
            // A string list is represented by its number of lines, so LstValues becomes
            // LstValues.Count. The suffix belongs to the path only; Property still has the kind
            // Strings, and the resource test uses that kind to tell these entries from real
            // values.
            Paths.push_back({Prefix + property.Name + (property.Kind == TPropKind::Strings ? ".Count" : ""), Object,
                             &property});
        }
    }
}

// Shares the registration and two helpers between the tests. The helpers work together through the
// component name C: Create gives it to the control, Shown puts it before the path, and the text
// made by Resource declares an object of the same name. A change to the name has to be made in all
// of these places, and in the paths the resource test builds itself.
class PublishedProperties : public ::testing::Test {
protected:
    // The registry has to know the library's classes before a test body starts, since Create looks
    // them up by name, ValuePaths asks for the class of an object, and the reader meets their
    // names in the resource text.
    void SetUp() override { RegisterGlowpanelClasses(); }

    // A new control of ClassName on Form, named C.
    static TComponent* Create(TForm& Form, const std::string& ClassName) {
        // ClassName must be registered and must have a Create function, because the result of Find
        // is used directly. The form is passed as the owner, which is how FindComponent and the
        // paths starting with "C." reach the control afterwards. Two controls on one form would
        // both be called C, so the tests take a new form for each.
        TComponent* control = TClassRegistry::Instance().Find(ClassName)->Create(&Form);
        control->SetName("C");
        return control;
    }
    static std::string Shown(TForm& Form, const std::string& Path) {
        // The value is turned into resource syntax, with strings in quotes and sets in brackets: a
        // caption shows as 'Filter' with its quotes, a set as [stLeft]. The same text therefore
        // serves for the comparison with kDefaults and as the right-hand side of a line in a
        // resource.
        return FormatValue(streaming::GetProperty(&Form, "C." + Path));
    }
};

// Checks the table and the library against each other in both directions. Rows are compared with a
// new control, the list of rows with the list of published properties, and at the end the registry
// with the classes the table has. A new property or a new control class thus fails here until
// kDefaults is extended.
TEST_F(PublishedProperties, EveryLibraryControlStartsAtTheDefaultsOfEveryProperty) {
    std::set<std::string> tabled;
    for (const auto& [className, values] : kDefaults) {
        SCOPED_TRACE(className);
        tabled.insert(className);
        // The form is created anew for each class, so the name C is free again and nothing set on
        // an earlier control can affect the defaults.
        TForm form(nullptr);
        TComponent* control = Create(form, className);
        std::vector<TPath> paths;
        ValuePaths(control, "", paths);
        std::vector<std::string> names;
        for (const TPath& path : paths) names.push_back(path.Name);
        // The paths are collected in table order, because the comparison after the loop is between
        // two vectors: a row that is present but in another place fails as well as one that is
        // absent. Rows have to follow the order of ValuePaths, base classes first and then the
        // order in which properties are published.
        std::vector<std::string> listed;
        for (const auto& [path, text] : values) {
            listed.push_back(path);
            EXPECT_EQ(Shown(form, path), text) << path;
        }
        // A property published but not in the table (or gone from the
        // class) shows here.
        EXPECT_EQ(listed, names);
    }
    // This catches a class that has no entry in kDefaults at all, which the loop above cannot
    // notice as it only visits the table. Classes without a Create function are passed over, since
    // no control of them can be made to read defaults from.
    for (const TClassInfo* info : TClassRegistry::Instance().Classes()) {
        if (info->Create && info->Name.starts_with("Tqx")) {
            EXPECT_TRUE(tabled.contains(info->Name)) << info->Name;
        }
    }
}

// A value other than Value of the same kind, in resource syntax.
std::string AnotherValue(const TPropInfo& Property, const TValue& Value) {
    // The result has to differ from Value and still be something the property accepts, otherwise
    // the round trip would prove nothing about its setter. The texts are in the form
    // streaming::ParseValue reads.
    switch (Property.Kind) {
    case TPropKind::Integer:
        // One less than the present value, so a width of 13 becomes 12 and a border of 1 becomes
        // 0. Zero is the exception and becomes 7, as one less would be negative.
        return std::to_string(Value.Integer == 0 ? 7 : Value.Integer - 1);
    case TPropKind::Float:
        // Half the value keeps its sign and lies nearer to zero, so 100 becomes 50. Half of zero
        // would be zero again, hence the fixed 0.5.
        return FormatValue(TValue::OfDouble(Value.Float == 0 ? 0.5 : Value.Float / 2));
    case TPropKind::Boolean:
        return Value.Text == "True" ? "False" : "True";
    case TPropKind::String:
        return "'" + Value.Text + "x'";
    case TPropKind::Color:
        // No colour in kDefaults is clPurple, so a control at its defaults gets clPurple; clTeal
        // is there for a property that already holds it.
        return Value.Text == "clPurple" ? "clTeal" : "clPurple";
    case TPropKind::Enum:
        // The first member is chosen unless it is the present value, and then the second. An
        // enumeration therefore needs at least two members to be varied.
        return Property.Members[Value.Text == Property.Members.front() ? 1 : 0];
    case TPropKind::Set:
        // A set that holds anything is emptied, so [stLeft] becomes [], and an empty one gets its
        // first possible member. Either way the result differs from the value given.
        return Value.Members.empty() ? "[" + Property.Members.front() + "]" : "[]";
    default:
        // The value comes back unchanged for the remaining kinds. The resource test brings no
        // string list, event or sub-object here: it skips the first itself, and ValuePaths does
        // not list the other two.
        return FormatValue(Value);
    }
}

// The text of a form holding a control of ClassName with Lines.
std::string Resource(const std::string& ClassName, const std::string& Lines) {
    // Lines is inserted as it stands between the object line and its end, so each of its lines
    // must finish with a line break, or the word end would run into the last value. The client
    // area of 600 by 400 has room for the largest default size in kDefaults, 433 by 305.
    return "object F: TForm\n  ClientWidth = 600\n  ClientHeight = 400\n  object C: " + ClassName + "\n" + Lines +
           "  end\nend\n";
}

// Each property in turn is given another value through its setter; then every
// property of the control is written as a resource and read back into a
// new control, which must show the same values.
TEST_F(PublishedProperties, EveryValueComesBackThroughAResource) {
    for (const auto& [className, values] : kDefaults) {
        // This control only supplies the list of properties to go through and is never changed.
        // The values are varied on a separate form for each property, so that one change does not
        // build on another.
        TForm probe(nullptr);
        std::vector<TPath> paths;
        ValuePaths(Create(probe, className), "", paths);
        for (const TPath& changed : paths) {
            // The entry is a line count and not a value that AnotherValue could vary.
            if (changed.Property->Kind == TPropKind::Strings) continue;
            SCOPED_TRACE(className + "." + changed.Name);
            TForm source(nullptr);
            Create(source, className);
            // The present value is read from the new control and not from kDefaults, so this test
            // finds a differing value even where the table is out of step.
            const std::string another = AnotherValue(*changed.Property, streaming::GetProperty(&source, "C." + changed.Name));
            // The setter may limit the value or adjust other properties with it. For this reason
            // the test does not compare source with the text in another; it only requires that
            // copy ends up the same as source.
            streaming::SetProperty(&source, "C." + changed.Name, streaming::ParseValue(another));
            std::vector<TPath> written;
            // Listed and read after the change, so whatever else the setter altered is written
            // with its new value too.
            ValuePaths(source.FindComponent("C"), "", written);
            std::string lines;
            // String lists are left out because NAME.Count is only this test's way to show them,
            // not a line a resource would hold.
            for (const TPath& path : written)
                if (path.Property->Kind != TPropKind::Strings)
                    lines += "    " + path.Name + " = " + Shown(source, path.Name) + "\n";
            TForm copy(nullptr);
            // The copy starts without any control; the reader creates C from the text. The text is
            // handed over directly, and nothing here writes a file called copy.dfm.
            streaming::ReadComponentRes(Resource(className, lines), "copy.dfm", &copy);
            // String lists are included again here: their counts were not written, so both
            // controls must still show the same number of lines.
            for (const TPath& path : written) EXPECT_EQ(Shown(copy, path.Name), Shown(source, path.Name)) << path.Name;
        }
    }
}

}  // namespace
