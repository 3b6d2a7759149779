/*
 * Tests the class registry, which ties names in resource text to C++ getters, setters and methods,
 * and the value syntax that goes with it. Text passes through ParseValue into a TValue, a path
 * such as Gadget1.Shade.Tint is resolved to a property of an object, and FormatValue leads back to
 * text; several tests go both ways and compare. RegistryTest works on a Root that owns Gadget1.
 * The registry is one shared instance, so classes registered by one test are still there for later
 * tests in the same process.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/streaming/Registry.hpp"
#include "platform/streaming/StandardClasses.hpp"

using namespace streaming;

namespace {

enum class TMood { mdCalm, mdBusy, mdWild };
enum class TFlag { fgA, fgB, fgC };
using TFlags = TSet<TFlag>;

class TShade : public TPersistent {
public:
    String ClassName() const override { return "TShade"; }
    TColor Tint() const { return FTint; }
    void SetTint(TColor Value) { FTint = Value; }

private:
    TColor FTint = clBlack;
};

class TGadget : public TComponent {
public:
    using TComponent::TComponent;
    String ClassName() const override { return "TGadget"; }

    int Count() const { return FCount; }
    void SetCount(int Value) { FCount = Value; }
    bool Active() const { return FActive; }
    void SetActive(bool Value) { FActive = Value; }
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TMood Mood() const { return FMood; }
    void SetMood(TMood Value) { FMood = Value; }
    TFlags Flags() const { return FFlags; }
    void SetFlags(TFlags Value) { FFlags = Value; }
    float Ratio() const { return FRatio; }
    void SetRatio(float Value) { FRatio = Value; }
    double Scale() const { return FScale; }
    void SetScale(double Value) { FScale = Value; }
    TShade* Shade() const { return FShade.get(); }
    // An object property that has no object. The path Gadget1.Missing.Tint runs into it and must
    // be reported as not assigned instead of following the null pointer.
    TShade* Missing() const { return nullptr; }
    TNotifyEvent OnChange;

private:
    int FCount = 0;
    bool FActive = false;
    String FCaption;
    TColor FColor = clBlack;
    TMood FMood = TMood::mdCalm;
    TFlags FFlags;
    float FRatio = 0;
    double FScale = 0;
    std::unique_ptr<TShade> FShade = std::make_unique<TShade>();
};

// Not registered.
class TStranger : public TComponent {
public:
    using TComponent::TComponent;
    String ClassName() const override { return "TStranger"; }
};

void RegisterGadget() {
    TRegistrar<TShade>("TShade", "TPersistent").Color("Tint", &TShade::Tint, &TShade::SetTint);
    TRegistrar<TGadget>("TGadget", "TComponent")
        .Creatable()
        .Integer("Count", &TGadget::Count, &TGadget::SetCount)
        .Boolean("Active", &TGadget::Active, &TGadget::SetActive)
        .Str("Caption", &TGadget::Caption, &TGadget::SetCaption)
        .Color("Color", &TGadget::Color, &TGadget::SetColor)
        .Enum("Mood", &TGadget::Mood, &TGadget::SetMood, {"mdCalm", "mdBusy", "mdWild"})
        .Set("Flags", &TGadget::Flags, &TGadget::SetFlags, {"fgA", "fgB", "fgC"})
        .Float("Ratio", &TGadget::Ratio, &TGadget::SetRatio)
        .Float("Scale", &TGadget::Scale, &TGadget::SetScale)
        .Object("Shade", &TGadget::Shade)
        .Object("Missing", &TGadget::Missing)
        .Event("OnChange", &TGadget::OnChange);
}

// Catches Exception, so one helper serves parse, path and value errors, which the tests tell apart
// by message. The fixed text makes a missing error visible in the comparison.
String Failure(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no exception";
}

::testing::AssertionResult SameValue(const TValue& A, const TValue& B) {
    // Float is not compared here; the test for decimal numbers checks that member itself.
    if (A.Kind == B.Kind && A.Integer == B.Integer && A.Text == B.Text && A.Members == B.Members)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FormatValue(A) << " differs from " << FormatValue(B);
}

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreClasses();
        RegisterGadget();
        // Paths start with a component name, so both components need one. Root answers to its own
        // name too, which makes Root.Count a valid path.
        Root.SetName("Root");
        Gadget->SetName("Gadget1");
    }
    TValue Get(const String& Path) { return GetProperty(&Root, Path); }
    void Set(const String& Path, const String& Value) { SetProperty(&Root, Path, ParseValue(Value)); }

    // Root must be declared before Gadget, whose initializer passes its address as the owner.
    TGadget Root{nullptr};
    TGadget* Gadget = new TGadget(&Root);
};

}  // namespace

TEST(FormatValue, WritesResourceSyntaxThatParsesBack) {
    // Characters that cannot stand between quotes leave the quoted part and become # codes: a CR
    // LF in the middle gives 'a'#13#10'b'. The degree sign literal is split before C because C is
    // a hexadecimal digit and would be drawn into the escape. 4294967295 shows that TValue holds
    // integers beyond the range of a 32-bit int.
    const struct {
        TValue Value;
        const char* Text;
    } cases[] = {
        {TValue::OfInteger(-5), "-5"},
        {TValue::OfInteger(4294967295), "4294967295"},
        {TValue::OfIdent("clRed"), "clRed"},
        {TValue::OfString(""), "''"},
        {TValue::OfString("it's"), "'it''s'"},
        {TValue::OfString("a\r\nb"), "'a'#13#10'b'"},
        {TValue::OfString("\t"), "#9"},
        {TValue::OfString("x\x7f"), "'x'#127"},
        {TValue::OfString("20 \xC2\xB0" "C"), "'20 \xC2\xB0" "C'"},  // UTF-8 bytes pass as they are
        {TValue::OfSet({}), "[]"},
        {TValue::OfSet({"fsBold", "fsItalic"}), "[fsBold, fsItalic]"},
    };
    // The table is checked in both directions, so a new case must be in the form FormatValue
    // writes, not merely one that parses: $FF would read as 255 but be written in decimal.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatValue(c.Value), c.Text);
        EXPECT_TRUE(SameValue(ParseValue(c.Text), c.Value)) << c.Text;
    }
}

TEST(ParseValue, ReadsEveryIntegerAndStringForm) {
    EXPECT_EQ(ParseValue("$FF").Integer, 255);
    EXPECT_EQ(ParseValue("-$10").Integer, -16);
    EXPECT_EQ(ParseValue("+7").Integer, 7);
    // Hexadecimal digits are not read as a signed 32-bit pattern: this is 4294967295, not -1.
    // Colour properties, which want the pattern, have to convert it.
    EXPECT_EQ(ParseValue("$FFFFFFFF").Integer, 4294967295);
    EXPECT_EQ(ParseValue("-2147483648").Integer, -2147483648);
    EXPECT_EQ(ParseValue("#$41'b'#67").Text, "AbC");
    EXPECT_EQ(ParseValue("'one ' +\r\n   'two' + #33").Text, "one two!");
    EXPECT_TRUE(SameValue(ParseValue("[ fgA ,fgC ]"), TValue::OfSet({"fgA", "fgC"})));
    // The parser leaves True an identifier; whether it means a Boolean is up to the property that
    // receives it.
    EXPECT_EQ(ParseValue("  True  ").Kind, TValue::TKind::Ident);
}

TEST(ParseValue, ReadsDecimalNumbersWhateverTheirSize) {
    // The sign has to be taken together with the digits: 9223372036854775808 without it is one
    // past the largest 64-bit integer and becomes a Float in the table below.
    EXPECT_EQ(ParseValue("-9223372036854775808").Integer, INT64_MIN);
    EXPECT_EQ(ParseValue("9223372036854775807").Integer, INT64_MAX);
    // 1e-400 is too small for a double and becomes 0 without an error, unlike 1e309, which the
    // next test expects to be refused.
    const struct {
        const char* Text;
        double Value;
    } floats[] = {
        {"1.5", 1.5}, {"-0.25", -0.25}, {"+2E3", 2000}, {"25e-1", 2.5}, {"1e-400", 0},
        {"9223372036854775808", 9223372036854775808.0},  // past 64 bits
    };
    for (const auto& f : floats) {
        const TValue value = ParseValue(f.Text);
        EXPECT_EQ(value.Kind, TValue::TKind::Float) << f.Text;
        EXPECT_EQ(value.Float, f.Value) << f.Text;
        EXPECT_EQ(FormatValue(value), f.Text);  // as written
    }
}

TEST(ParseValue, NamesWhatWasExpected) {
    // Hexadecimal numbers are held to 32 bits, so $100000000, 2 to the power 32, is refused
    // although the same number in decimal is read. In "1." the dot would need a digit after it to
    // start a fraction; without one the value ends at 1 and the dot is left over. A string must
    // close on its own line, as the case with a line break shows.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"", "expected a value, found end of text"},
        {"12 13", "unexpected 13 after the value"},
        {"clRed.x", "unexpected . after the value"},
        {"12abc", "malformed number 12abc"},
        {"1.5x", "malformed number 1.5x"},
        {"1e", "expected a digit in the exponent"},
        {"1.", "unexpected . after the value"},
        {"1e309", "number 1e309 is out of range"},
        {"-2.5e400", "number -2.5e400 is out of range"},
        {"$100000000", "integer $100000000 is out of range"},
        {"$", "expected a hexadecimal digit after $"},
        {"'abc", "unterminated string"},
        {"'abc\n'", "unterminated string"},
        {"#", "expected a character code after #"},
        {"#256", "character code out of range (0 to 255)"},
        {"'a' +", "expected a string after +"},
        {"'a' + 12", "expected a string after +"},
        {"[fgA,]", "expected a set member, found ]"},
        {"[fgA fgB]", "expected , or ] in a set, found fgB"},
        {"[fgA", "expected , or ] in a set, found end of text"},
        {"[1]", "expected a set member, found 1"},
        {"(1 2)", "lists in parentheses are not supported"},
        {"{0A0B}", "binary data in braces is not supported"},
        {"<item end>", "collections are not supported"},
        {"=", "expected a value, found ="},
        {"@x", "unexpected character @"},
    };
    for (const auto& c : cases) EXPECT_EQ(Failure([&] { ParseValue(c.Text); }), c.Message) << c.Text;
}

TEST_F(RegistryTest, FindsClassesAndPropertiesCaseInsensitivelyThroughAncestors) {
    const TClassRegistry& registry = TClassRegistry::Instance();
    const TClassInfo* gadget = registry.Find("tgadget");
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(registry.ClassOf(Gadget), gadget);
    TStranger stranger(nullptr);
    // A class that is not registered gives null even though its ancestor TComponent is; there is
    // no fallback to the nearest known class.
    EXPECT_EQ(registry.ClassOf(&stranger), nullptr);
    EXPECT_EQ(registry.Find("TNope"), nullptr);

    ASSERT_NE(gadget->FindProperty("COUNT"), nullptr);
    EXPECT_EQ(gadget->FindProperty("COUNT")->Name, "Count");
    ASSERT_NE(gadget->FindProperty("tag"), nullptr);  // from TComponent
    EXPECT_EQ(gadget->FindProperty("Left"), nullptr);
    EXPECT_TRUE(gadget->InheritsFrom("TPersistent"));
    EXPECT_FALSE(gadget->InheritsFrom("TControl"));
    ASSERT_TRUE(gadget->Create);
    std::unique_ptr<TComponent> made(gadget->Create(nullptr));
    EXPECT_EQ(made->ClassName(), "TGadget");
}

TEST_F(RegistryTest, ReaddingReplacesAClassInPlaceAndParentsMayComeLater) {
    // The child is accepted before its parent is known. Its lookups find the inherited properties
    // once the parent arrives, without registering the child again.
    TRegistrar<TGadget>("TLateChild", "TLateParent").Integer("Count", &TGadget::Count, &TGadget::SetCount);
    const TClassInfo* child = TClassRegistry::Instance().Find("TLateChild");
    EXPECT_EQ(child->FindProperty("Active"), nullptr);
    TRegistrar<TGadget>("TLateParent", "TComponent").Boolean("Active", &TGadget::Active, &TGadget::SetActive);
    EXPECT_NE(child->FindProperty("Active"), nullptr);
    EXPECT_NE(child->FindProperty("Tag"), nullptr);

    // Registering a name again starts from nothing, so Active goes here and Twice goes with the
    // next registration. The child still finds its parent, so pointers handed out by Find must
    // survive a replacement. The plus turns a lambda without captures into a function pointer,
    // whose signature a template can deduce.
    TRegistrar<TGadget>("TLateParent", "TComponent")
        .Method("Bump", +[](TGadget* G) { G->SetCount(G->Count() + 1); })
        .Method("Twice", +[](TGadget* G) { G->SetCount(2 * G->Count()); });
    TRegistrar<TGadget>("TLateParent", "TComponent").Method("Bump", +[](TGadget* G) { G->SetCount(-1); });
    EXPECT_EQ(child->FindProperty("Active"), nullptr);
    EXPECT_EQ(child->FindMethod("Twice"), nullptr);
    TGadget gadget(nullptr);
    gadget.SetCount(5);
    // Bind ties the method to an object and an argument list, here empty, and yields a function to
    // call. From 5, the first Bump would have given 6; -1 shows that its replacement ran.
    child->FindMethod("Bump")->Bind(&gadget, {})();
    EXPECT_EQ(gadget.Count(), -1);
    EXPECT_EQ(TClassRegistry::Instance().Find("TLateParent"), child->Parent);
    // TLateChild already descends from TLateParent, so this would close a loop and a walk along
    // the ancestors would have no end.
    EXPECT_EQ(Failure([] { TRegistrar<TGadget>("TLateParent", "TLateChild"); }),
              "Class TLateParent cannot descend from itself");
}

TEST_F(RegistryTest, SetsAndGetsEveryKindThroughPaths) {
    // Several values read back in another form than they were written: $10 is 16 and is then
    // overwritten by -3, MDWILD comes back as mdWild, and [fgC, fgA] comes back in the order of
    // the enumerators.
    Set("Gadget1.Count", "$10");
    Set("gadget1.count", "-3");  // names compare case-insensitively
    Set("Gadget1.Active", "true");
    Set("Gadget1.Caption", "'a'#13'b'");
    Set("Gadget1.Color", "clAqua");
    Set("Gadget1.Mood", "MDWILD");
    Set("Gadget1.Flags", "[fgC, fgA]");
    Set("Gadget1.Shade.Tint", "clWindow");
    Set("Root.Count", "9");
    Set("Root.Tag", "5");

    EXPECT_EQ(Gadget->Count(), -3);
    EXPECT_TRUE(Gadget->Active());
    EXPECT_EQ(Gadget->Caption(), "a\rb");
    EXPECT_EQ(Gadget->Color(), clAqua);
    EXPECT_EQ(Gadget->Mood(), TMood::mdWild);
    EXPECT_EQ(Gadget->Flags(), (TFlags{TFlag::fgA, TFlag::fgC}));
    EXPECT_EQ(Gadget->Shade()->Tint(), clWindow);
    EXPECT_EQ(Root.Count(), 9);
    EXPECT_EQ(Root.Tag(), 5);

    const struct {
        const char* Path;
        const char* Text;
    } expected[] = {
        {"Gadget1.Count", "-3"},        {"Gadget1.Active", "True"},       {"Gadget1.Caption", "'a'#13'b'"},
        {"Gadget1.Color", "clAqua"},    {"Gadget1.Mood", "mdWild"},       {"Gadget1.Flags", "[fgA, fgC]"},
        {"Gadget1.Shade.Tint", "clWindow"}, {"root.Count", "9"},
    };
    for (const auto& e : expected) EXPECT_EQ(FormatValue(Get(e.Path)), e.Text) << e.Path;
}

TEST_F(RegistryTest, UnnamedColoursAreDecimalAndReadBackInEveryForm) {
    // The bytes are blue 03, green 02 and red 01. In decimal that is 3 * 65536 + 2 * 256 + 1 =
    // 197121.
    Set("Gadget1.Color", "$00030201");
    EXPECT_EQ(Gadget->Color(), RGB(1, 2, 3));
    EXPECT_EQ(FormatValue(Get("Gadget1.Color")), "197121");
    Set("Gadget1.Color", FormatValue(Get("Gadget1.Color")));
    EXPECT_EQ(Gadget->Color(), RGB(1, 2, 3));

    Set("Gadget1.Color", "$80000005");  // a system colour written as a number
    EXPECT_EQ(Gadget->Color(), clWindow);
    // Parsed, this is the positive number 2147483712. A colour holds 32 bits, so it reads back as
    // that minus 4294967296, which is -2147483584, and both spellings must set the same colour.
    Set("Gadget1.Color", "$80000040");  // one without a name
    EXPECT_EQ(FormatValue(Get("Gadget1.Color")), "-2147483584");
    Set("Gadget1.Color", "-2147483584");
    EXPECT_EQ(static_cast<std::uint32_t>(Gadget->Color()), 0x80000040u);
}

TEST_F(RegistryTest, SingleAndDoublePropertiesReadBackInTheShortestTextOfTheirType) {
    // A value is shown with the fewest digits that give the same number back in its own type.
    // 16777217 lies halfway between two neighbouring Singles and rounds to the even one, 16777216.
    // 1e-50 is below the smallest Single and becomes 0, whereas a number too large is refused.
    const struct {
        const char* Path;
        const char* Value;
        const char* Shown;
    } cases[] = {
        {"Gadget1.Ratio", "0.1", "0.1"},  // as a Double this Single would show 0.10000000149011612
        {"Gadget1.Ratio", "-12", "-12"},
        {"Gadget1.Ratio", "16777217", "16777216"},  // 24 bits of mantissa
        {"Gadget1.Ratio", "2.5e10", "2.5e+10"},
        {"Gadget1.Ratio", "3.4028235E38", "3.4028235e+38"},
        {"Gadget1.Ratio", "1e-50", "0"},
        {"Gadget1.Scale", "0.1", "0.1"},
        {"Gadget1.Scale", "16777217", "16777217"},
        {"Gadget1.Scale", "1e300", "1e+300"},
        {"Gadget1.Scale", "-7.25E-3", "-0.00725"},
    };
    for (const auto& c : cases) {
        Set(c.Path, c.Value);
        const String shown = FormatValue(Get(c.Path));
        EXPECT_EQ(shown, c.Shown) << c.Path << " = " << c.Value;
        // Both members are compared after the shown text is set again: one must be reproduced
        // exactly, the other left alone.
        const float ratio = Gadget->Ratio();
        const double scale = Gadget->Scale();
        Set(c.Path, shown);
        EXPECT_EQ(Gadget->Ratio(), ratio) << shown;
        EXPECT_EQ(Gadget->Scale(), scale) << shown;
    }
    EXPECT_EQ(Gadget->Ratio(), 0.0f);
    EXPECT_EQ(Gadget->Scale(), -7.25e-3);
}

TEST_F(RegistryTest, ValuesOfTheWrongKindSayWhatWasExpected) {
    // nan and inf are read as identifiers and so are reported as no number. 4294967296 would turn
    // into 0 if cut to 32 bits, so the range has to be checked before the conversion. For a set
    // the message names the unknown member, not the whole set.
    const struct {
        const char* Path;
        const char* Value;
        const char* Message;
    } cases[] = {
        {"Gadget1.Count", "'x'", "expected an integer, found 'x'"},
        {"Gadget1.Count", "True", "expected an integer, found True"},
        {"Gadget1.Active", "1", "expected True or False, found 1"},
        {"Gadget1.Active", "Yes", "expected True or False, found Yes"},
        {"Gadget1.Caption", "12", "expected a string, found 12"},
        {"Gadget1.Color", "'red'", "expected a colour, found 'red'"},
        {"Gadget1.Color", "clCrimson", "expected a colour, found clCrimson"},
        {"Gadget1.Mood", "vtStereo", "expected one of mdCalm, mdBusy, mdWild, found vtStereo"},
        {"Gadget1.Mood", "1", "expected one of mdCalm, mdBusy, mdWild, found 1"},
        {"Gadget1.Flags", "fgA", "expected a set of fgA, fgB, fgC, found fgA"},
        {"Gadget1.Flags", "[fgA, fgZ]", "expected a set of fgA, fgB, fgC, found fgZ"},
        {"Gadget1.Count", "1.5", "expected an integer, found 1.5"},
        {"Gadget1.Count", "4294967296", "expected a number from -2147483648 to 2147483647, found 4294967296"},
        {"Gadget1.Ratio", "nan", "expected a number, found nan"},
        {"Gadget1.Ratio", "'1.5'", "expected a number, found '1.5'"},
        {"Gadget1.Ratio", "3.5e38", "expected a number from -3.4028235e+38 to 3.4028235e+38, found 3.5e38"},
        {"Gadget1.Ratio", "-1E39", "expected a number from -3.4028235e+38 to 3.4028235e+38, found -1E39"},
        {"Gadget1.Scale", "inf", "expected a number, found inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Failure([&] { Set(c.Path, c.Value); }), c.Message) << c.Path << " = " << c.Value;
    }
    // A failed set must leave the property as it was. [fgA, fgZ] has one valid member, and Flags
    // stays empty all the same.
    EXPECT_EQ(Gadget->Count(), 0);
    EXPECT_TRUE(Gadget->Flags().Empty());
    EXPECT_EQ(Gadget->Ratio(), 0.0f);
}

TEST_F(RegistryTest, PathErrorsNameThePartThatFailed) {
    new TStranger(&Root);
    Root.Components(1)->SetName("Stranger1");
    // The read and the write of 1 give the same message, so the path is resolved before the kind
    // of the value counts. Tug is answered with Tag, which the gadget inherits, so suggestions
    // include properties of ancestors. Stranger1.Tag fails although TComponent has Tag, since the
    // lookup starts from the object's own class.
    const struct {
        const char* Path;
        const char* Message;
    } cases[] = {
        {"Nobody.Count", "unknown component Nobody"},
        {"Gadget1", "expected NAME.PROPERTY, found Gadget1"},
        {".Count", "expected NAME.PROPERTY, found .Count"},
        {"Gadget1.", "expected a property name after Gadget1"},
        {"Gadget1.Shade..Tint", "expected a property name after Gadget1.Shade"},
        {"Gadget1.Size", "Gadget1 has no property Size"},
        {"Gadget1.Shade.Size", "Gadget1.Shade has no property Size"},
        {"Gadget1.Cuont", "Gadget1 has no property Cuont; did you mean Count?"},
        {"Gadget1.Shade.tin", "Gadget1.Shade has no property tin; did you mean Tint?"},
        {"Gadget1.Tug", "Gadget1 has no property Tug; did you mean Tag?"},
        {"Gadget1.Count.Low", "Gadget1.Count has no properties"},
        {"Gadget1.Missing.Tint", "Gadget1.Missing is not assigned"},
        {"Gadget1.Shade", "Gadget1.Shade is not a value"},
        {"Gadget1.OnChange", "Gadget1.OnChange is not a value"},
        {"Stranger1.Tag", "class TStranger is not registered"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Failure([&] { Get(c.Path); }), c.Message) << c.Path;
        EXPECT_EQ(Failure([&] { Set(c.Path, "1"); }), c.Message) << c.Path;
    }
}

TEST(NearestNames, OffersTheClosestNamesOfThoseNearEnough) {
    const std::vector<String> names{"Left", "Top", "Width", "Height", "Color", "Caption", "Tag", "LedOnColor"};
    // Nearness is counted in edits, and names further away than the best match are left out. Tap
    // is one edit from both Top and Tag, so both are returned.
    const struct {
        const char* Name;
        std::vector<String> Nearest;
    } cases[] = {
        {"Widht", {"Width"}},             // neighbours swapped: one edit
        {"WIDTH", {"Width"}},             // case is no difference
        {"Colour", {"Color"}},
        {"Tap", {"Top", "Tag"}},          // equally near: in the candidates' order
        {"LedOnColr", {"LedOnColor"}},
        {"Position", {}},                 // nothing near enough to be meant
    };
    for (const auto& c : cases) EXPECT_EQ(NearestNames(c.Name, names), c.Nearest) << c.Name;
    EXPECT_EQ(DidYouMean("Tap", names), "; did you mean Top or Tag?");
    // Four names are one edit from Lef, and the message stops at three, dropping Lefd. Lift needs
    // two edits and is passed over although it stands second.
    EXPECT_EQ(DidYouMean("Lef", {"Lefa", "Lift", "Lefb", "Lefc", "Lefd"}), "; did you mean Lefa, Lefb or Lefc?");
    EXPECT_EQ(DidYouMean("Position", names), "");
}

class TCounter : public TComponent {
public:
    using TComponent::TComponent;
    String ClassName() const override { return "TCounter"; }
    std::uint16_t Step() const { return FStep; }
    void SetStep(std::uint16_t Value) { FStep = Value; }
    // The test looks at the signatures of Add and Name and calls neither. Declaring Name here
    // hides TComponent's Name, so &TCounter::Name is unambiguous.
    int Add(int Amount, bool Twice) { return FTotal += Twice ? 2 * Amount : Amount; }
    void Name(const String&, TColor, double) {}

private:
    std::uint16_t FStep = 1;
    int FTotal = 0;
};

// The registry knows what a reference says of a method and a narrow integer.
TEST(Registry, KnowsTheKindsOfMethodArgumentsAndTheRangeOfNarrowIntegers) {
    RegisterCoreClasses();
    TRegistrar<TCounter>("TCounter", "TComponent")
        .Integer("Step", &TCounter::Step, &TCounter::SetStep)
        .Method("Add", &TCounter::Add)
        .Method("Name", &TCounter::Name);
    const TClassInfo* info = TClassRegistry::Instance().Find("TCounter");
    ASSERT_TRUE(info);
    const TMethodInfo* add = info->FindMethod("Add");
    // Kinds are derived from the C++ parameter types: below, const String& gives string and double
    // gives number. A void result has no kind, so ResultKind is unset.
    EXPECT_EQ(add->ArgumentKinds, (std::vector<String>{"integer", "Boolean"}));
    EXPECT_EQ(add->ResultKind, "integer");
    const TMethodInfo* name = info->FindMethod("Name");
    EXPECT_EQ(name->ArgumentKinds, (std::vector<String>{"string", "colour", "number"}));
    EXPECT_FALSE(name->ResultKind);
    const TPropInfo* step = info->FindProperty("Step");
    ASSERT_TRUE(step->Range);
    // The getter and setter use std::uint16_t, so the bounds follow from the type: 0 to 65536 - 1.
    EXPECT_EQ(*step->Range, (std::pair<std::int64_t, std::int64_t>{0, 65535}));
    EXPECT_FALSE(info->FindProperty("Tag")->Range);  // a plain int says nothing
}

TEST(StandardClasses, PensBrushesAndFontsTakeUnqualifiedMemberNames) {
    RegisterCoreClasses();
    RegisterCoreClasses();  // a second call changes nothing
    TPen pen;
    TBrush brush;
    TFont font;
    // Sets a property from text and returns what it reads back as, so a member name is tested in
    // both directions. X serves as the object's name in messages, as the last check shows.
    auto set = [](TObject* Object, const char* Path, const char* Value) {
        const TPropertyTarget target = ResolveProperty(Object, "X", Path);
        target.Info->Set(target.Object, ParseValue(Value));
        return FormatValue(target.Info->Get(target.Object));
    };
    EXPECT_EQ(set(&pen, "Style", "psDashDot"), "psDashDot");
    EXPECT_EQ(set(&pen, "Mode", "pmNotXor"), "pmNotXor");
    EXPECT_EQ(set(&pen, "Width", "3"), "3");
    EXPECT_EQ(set(&pen, "Color", "clRed"), "clRed");
    EXPECT_EQ(set(&brush, "Style", "bsClear"), "bsClear");
    EXPECT_EQ(set(&font, "Style", "[fsBold, fsUnderline]"), "[fsBold, fsUnderline]");
    EXPECT_EQ(set(&font, "Name", "'Courier New'"), "'Courier New'");
    EXPECT_EQ(set(&font, "Size", "12"), "12");
    // Size is in points and Height in pixels: at 96 pixels per inch, 12 points are 12 * 96 / 72 =
    // 16. By the Windows convention the minus sign marks a character height rather than a cell
    // height.
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(pen.Style(), TPenStyle::psDashDot);
    EXPECT_EQ(pen.Mode(), TPenMode::pmNotXor);
    EXPECT_EQ(brush.Style(), TBrushStyle::bsClear);
    EXPECT_EQ(Failure([&] { set(&font, "Charset", "DEFAULT_CHARSET"); }), "X has no property Charset");
}
