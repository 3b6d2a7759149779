/*
 * Checks how form resource text becomes a live component tree and what the reader says when the
 * text is wrong. The test classes append to the shared Log from some setters and from Loaded, so a
 * test can compare the order of calls as well as the final values. The fixture registers those
 * classes, clears Log and reads text into its own Form: the root is supplied by the caller, its
 * descendants are created through the registry. ReadFailure turns a failed read into its message,
 * which is compared word for word, line number included.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/Forms.hpp"
#include "platform/streaming/Reader.hpp"
#include "platform/streaming/Registry.hpp"
#include "tests/support/TestSupport.hpp"

using namespace streaming;

namespace {

// RegisterTestClasses passes names without values, so position is what ties a name to an
// enumerator. Moving or adding one means changing the name list in the same way.
enum class TMood { mdCalm, mdBusy, mdWild };
enum class TFlag { fgA, fgB, fgC };
using TFlags = TSet<TFlag>;
using TStepEvent = std::function<void(TObject* Sender, int Step)>;

// What the test classes saw, in order.
std::vector<String> Log;

String NameOf(const TObject* Object) {
    const auto* component = dynamic_cast<const TComponent*>(Object);
    return component ? component->Name() : "?";
}

// "Probe1.Level loading Form": the component's state and parent when it ran.
void Note(const TComponent* Component, const String& What) {
    // Both flags are expected while properties are set and neither once loading is over. If just
    // one is set the entry says "partial", which no expected log contains, so a half-updated state
    // fails the comparison.
    const TComponentState state = Component->ComponentState();
    const bool reading = state.Contains(TComponentStateItem::csReading);
    const bool loading = state.Contains(TComponentStateItem::csLoading);
    const auto* control = dynamic_cast<const TControl*>(Component);
    const String parent = control && control->Parent() ? control->Parent()->Name() : "-";
    const String flags = reading && loading ? "loading" : (reading || loading ? "partial" : "done");
    Log.push_back(Component->Name() + "." + What + " " + flags + " " + parent);
}

template <class Base>
class TLogged : public Base {
public:
    using Base::Base;
    void Loaded() override {
        // The base runs first, so the note records the state it leaves behind, which the tests
        // expect to be "done".
        Base::Loaded();
        Note(this, "Loaded");
    }
};

class TLens : public TPersistent {
public:
    String ClassName() const override { return "TLens"; }
    int Zoom() const { return FZoom; }
    void SetZoom(int Value) { FZoom = Value; }

private:
    int FZoom = 1;
};

class TProbe : public TLogged<TWinControl> {
public:
    using TLogged::TLogged;
    String ClassName() const override { return "TProbe"; }

    int Level() const { return FLevel; }
    // The check precedes the assignment and the note, so a rejected value changes nothing and
    // leaves no entry. The reader is expected to put the property name in front: "Level: Level
    // must not be negative".
    void SetLevel(int Value) {
        if (Value < 0) throw ERangeError("Level must not be negative");
        FLevel = Value;
        Note(this, "Level");
    }
    bool Lit() const { return FLit; }
    void SetLit(bool Value) { FLit = Value; }
    const String& Text() const { return FText; }
    void SetText(const String& Value) { FText = Value; }
    TColor Tint() const { return FTint; }
    void SetTint(TColor Value) { FTint = Value; }
    float Gain() const { return FGain; }
    void SetGain(float Value) { FGain = Value; }
    TMood Mood() const { return FMood; }
    void SetMood(TMood Value) { FMood = Value; }
    TFlags Flags() const { return FFlags; }
    void SetFlags(TFlags Value) { FFlags = Value; }
    TLens* Lens() const { return FLens.get(); }
    TNotifyEvent OnChange;
    TStepEvent OnStep;

    void Loaded() override {
        TLogged::Loaded();
        // Level 13 gives the tests a failure that arises after the whole tree has been read. The
        // Loaded entry is already in Log by then.
        if (FLevel == 13) throw EInvalidOperation("unlucky level");
    }

private:
    int FLevel = 0;
    bool FLit = false;
    String FText;
    TColor FTint = clBlack;
    float FGain = 0;
    TMood FMood = TMood::mdCalm;
    // Starts non-empty so that Flags = [] has something to clear; with an empty default, an
    // assigned empty set would look like a skipped property.
    TFlags FFlags{TFlag::fgB};
    std::unique_ptr<TLens> FLens = std::make_unique<TLens>();
};

class TDot : public TLogged<TGraphicControl> {
public:
    using TLogged::TLogged;
    String ClassName() const override { return "TDot"; }
    int Size() const { return FSize; }
    void SetSize(int Value) {
        FSize = Value;
        Note(this, "Size");
    }

private:
    int FSize = 0;
};

class TCounter : public TLogged<TComponent> {
public:
    using TLogged::TLogged;
    String ClassName() const override { return "TCounter"; }
    int Count() const { return FCount; }
    void SetCount(int Value) {
        FCount = Value;
        Note(this, "Count");
    }

private:
    int FCount = 0;
};

class TTestForm : public TLogged<TForm> {
public:
    // Handlers are published under the names resources use, together with their event type. The
    // type matters when binding: ProbeStep is a TStepEvent, so OnStep accepts it and OnChange
    // reports that it does not fit.
    explicit TTestForm(TComponent* AOwner) : TLogged(AOwner) {
        PublishMethod("FormCreate", TNotifyEvent([](TObject* Sender) { Log.push_back("FormCreate " + NameOf(Sender)); }));
        PublishMethod("ProbeChange",
                      TNotifyEvent([](TObject* Sender) { Log.push_back("ProbeChange " + NameOf(Sender)); }));
        PublishMethod("ProbeStep", TStepEvent([](TObject* Sender, int Step) {
                          Log.push_back("ProbeStep " + NameOf(Sender) + " " + std::to_string(Step));
                      }));
    }
    String ClassName() const override { return "TTestForm"; }
};

// Adding a class name again replaces its entry, so this can run before each test. TTestForm and
// TLens lack Creatable: the form is handed to the reader ready made, and the lens belongs to its
// probe and is reached as Lens.Zoom.
void RegisterTestClasses() {
    TRegistrar<TTestForm>("TTestForm", "TForm");
    TRegistrar<TLens>("TLens", "TPersistent").Integer("Zoom", &TLens::Zoom, &TLens::SetZoom);
    TRegistrar<TProbe>("TProbe", "TWinControl")
        .Creatable()
        .Integer("Level", &TProbe::Level, &TProbe::SetLevel)
        .Boolean("Lit", &TProbe::Lit, &TProbe::SetLit)
        .Str("Text", &TProbe::Text, &TProbe::SetText)
        .Color("Tint", &TProbe::Tint, &TProbe::SetTint)
        .Float("Gain", &TProbe::Gain, &TProbe::SetGain)
        .Enum("Mood", &TProbe::Mood, &TProbe::SetMood, {"mdCalm", "mdBusy", "mdWild"})
        .Set("Flags", &TProbe::Flags, &TProbe::SetFlags, {"fgA", "fgB", "fgC"})
        .Object("Lens", &TProbe::Lens)
        .Event("OnChange", &TProbe::OnChange)
        .Event("OnStep", &TProbe::OnStep);
    TRegistrar<TDot>("TDot", "TGraphicControl").Creatable().Integer("Size", &TDot::Size, &TDot::SetSize);
    TRegistrar<TCounter>("TCounter", "TComponent").Creatable().Integer("Count", &TCounter::Count, &TCounter::SetCount);
}

// Without an exception the fixed text makes the comparison fail readably. Exceptions of other
// types pass through and fail the test, so an error raised by a setter or by Loaded has to arrive
// here as an EReadError.
String ReadFailure(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const EReadError& e) {
        return e.Message();
    }
    return "no EReadError";
}

class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses();
        Log.clear();
    }
    void Read(const String& Text, const TReadOptions& Options = {}) {
        ReadComponentRes(Text, "test.dfm", &Form, Options);
    }
    TProbe* Probe(const char* Name) const { return dynamic_cast<TProbe*>(Form.FindComponent(Name)); }
    std::vector<String> ComponentNames() const {
        std::vector<String> names;
        for (int i = 0; i < Form.ComponentCount(); ++i) names.push_back(Form.Components(i)->Name());
        return names;
    }

    // GoogleTest builds a new fixture, and with it a new form, for each test. Repeated reads
    // within one test go into the same form.
    TTestForm Form{nullptr};
};

}  // namespace

TEST_F(ReaderTest, BuildsTheTreeInFileOrderWithOwnersParentsAndValues) {
    // The text mixes the notations a resource may use. #33 is an exclamation mark, so the caption
    // split over two lines becomes "Test form!"; $0A is 10; a doubled quote is one quote; -1.25E2
    // is -125. Dotted names reach into objects the component already has.
    Read(R"(object Form: TTestForm
  Caption = 'Test ' +
    'form'#33
  ClientWidth = 320
  BorderStyle = bsDialog
  BorderIcons = [biSystemMenu, biHelp]
  Font.Style = [fsBold]
  object Probe1: TProbe
    Left = 8
    Level = $0A
    Lit = True
    Text = 'it''s'#13#10'two'
    Tint = clRed
    Gain = -1.25E2
    Mood = mdBusy
    Flags = [fgA, fgC]
    Lens.Zoom = 3
    Font.Color = $00FF8000
    object Dot1: TDot
      Size = 4
    end
    object Counter1: TCounter
      Count = 2
    end
  end
  object Probe2: TProbe
    Flags = []
    object Dot2: TDot
    end
  end
end
)");
    EXPECT_EQ(Form.Name(), "Form");
    EXPECT_EQ(Form.Caption(), "Test form!");
    EXPECT_EQ(Form.ClientWidth(), 320);
    EXPECT_EQ(Form.BorderStyle(), TFormBorderStyle::bsDialog);
    EXPECT_EQ(Form.BorderIcons(), (TBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biHelp}));
    EXPECT_EQ(Form.Font()->Style(), TFontStyles{TFontStyle::fsBold});
    // Ownership is flat while parenthood follows the nesting. The form lists Dot1 and Counter1
    // between the two probes, as in the text, although Dot1 sits in Probe1.
    EXPECT_EQ(ComponentNames(), (std::vector<String>{"Probe1", "Dot1", "Counter1", "Probe2", "Dot2"}));

    TProbe* probe1 = Probe("Probe1");
    TProbe* probe2 = Probe("Probe2");
    ASSERT_TRUE(probe1 && probe2);
    for (int i = 0; i < Form.ComponentCount(); ++i) EXPECT_EQ(Form.Components(i)->Owner(), &Form);
    EXPECT_EQ(probe1->Parent(), &Form);
    EXPECT_EQ(dynamic_cast<TControl*>(Form.FindComponent("Dot1"))->Parent(), probe1);
    EXPECT_EQ(dynamic_cast<TControl*>(Form.FindComponent("Dot2"))->Parent(), probe2);
    EXPECT_EQ(Form.ControlCount(), 2);
    EXPECT_EQ(probe1->ControlCount(), 1);  // the counter is no control

    EXPECT_EQ(probe1->Left(), 8);
    EXPECT_EQ(probe1->Level(), 10);
    EXPECT_TRUE(probe1->Lit());
    EXPECT_EQ(probe1->Text(), "it's\r\ntwo");
    EXPECT_EQ(probe1->Tint(), clRed);
    EXPECT_EQ(probe1->Gain(), -125.0f);
    EXPECT_EQ(probe1->Mood(), TMood::mdBusy);
    EXPECT_EQ(probe1->Flags(), (TFlags{TFlag::fgA, TFlag::fgC}));
    EXPECT_EQ(probe1->Lens()->Zoom(), 3);
    // Colour numbers hold blue in the high byte and red in the low one: $00FF8000 is blue FF,
    // green 80, red 00.
    EXPECT_EQ(probe1->Font()->Color(), RGB(0x00, 0x80, 0xFF));
    EXPECT_TRUE(probe2->Flags().Empty());
    EXPECT_EQ(dynamic_cast<TCounter*>(Form.FindComponent("Counter1"))->Count(), 2);
}

TEST_F(ReaderTest, SettersRunWhileLoadingAndParentedThenLoadedFollowsInCreationOrder) {
    Read(R"(object Form: TTestForm
  object Probe1: TProbe
    Level = 1
    object Dot1: TDot
      Size = 2
    end
  end
  object Counter1: TCounter
    Count = 3
  end
end)");
    // Level and Size already see their parent, so a component is placed in the tree before its
    // properties are set. The Loaded entries follow the last setter of the whole text, so a Loaded
    // method can rely on values of components declared after its own.
    EXPECT_EQ(Log, (std::vector<String>{
                       "Probe1.Level loading Form",
                       "Dot1.Size loading Probe1",
                       "Counter1.Count loading -",
                       "Form.Loaded done -",
                       "Probe1.Loaded done Form",
                       "Dot1.Loaded done Probe1",
                       "Counter1.Loaded done -",
                   }));
}

TEST_F(ReaderTest, BindsEventsToPublishedMethodsAndOffersTheRestToTheWatcher) {
    TReadOptions options;
    options.Watcher = [](const String& Handler) {
        return TNotifyEvent([Handler](TObject* Sender) { Log.push_back("event " + Handler + " " + NameOf(Sender)); });
    };
    Read(R"(object Form: TTestForm
  OnCreate = FormCreate
  object Probe1: TProbe
    OnChange = ProbeChange
    OnStep = ProbeStep
    OnClick = Clicked
    OnMouseDown = Pressed
  end
end)",
         options);
    Log.clear();
    TProbe* probe = Probe("Probe1");
    Form.OnCreate(&Form);
    probe->OnChange(probe);
    probe->OnStep(probe, 7);
    probe->OnClick(probe);
    // OnMouseDown passes five arguments, yet the watcher supplied a plain notify event. The sender
    // has to arrive in it; the remaining arguments have no place there.
    probe->OnMouseDown(probe, TMouseButton::mbLeft, {}, 1, 2);
    EXPECT_EQ(Log, (std::vector<String>{"FormCreate Form", "ProbeChange Probe1", "ProbeStep Probe1 7",
                                        "event Clicked Probe1", "event Pressed Probe1"}));
}

TEST_F(ReaderTest, AcceptsAResourceOfTheRootsAncestorClassOnly) {
    Read("object Main: TForm\n  Caption = 'plain'\nend\n");
    EXPECT_EQ(Form.Name(), "Main");
    EXPECT_EQ(Form.Caption(), "plain");

    // The reverse is refused: a plain TForm lacks what a TTestForm resource may refer to, such as
    // its published handlers.
    TForm plain(nullptr);
    EXPECT_EQ(ReadFailure([&] { ReadComponentRes("object Main: TTestForm\nend\n", "p.dfm", &plain); }),
              "p.dfm:1: expected an object of class TForm, found TTestForm");
}

TEST_F(ReaderTest, BadResourcesNameLineAndProblemAndLeaveNothingBehind) {
    // The faulty text replaces line 6, after Probe1 and Dot1 were built.
    const auto withLine6 = [](const String& Faulty) {
        return "object Form: TTestForm\n  object Probe1: TProbe\n    Level = 1\n    object Dot1: TDot\n    end\n    " +
               Faulty + "\n  end\nend\n";
    };
    const struct {
        String Text;
        String Message;
    } cases[] = {
        {withLine6("object Dot2: TNope\n    end"), "test.dfm:6: unknown class TNope"},
        {withLine6("object Lens1: TLens\n    end"), "test.dfm:6: class TLens cannot be created"},
        {withLine6("object Dot1: TDot\n    end"), "test.dfm:6: duplicate component name Dot1"},
        {withLine6("inherited Dot2: TDot\n    end"), "test.dfm:6: inherited and inline objects are not supported"},
        {withLine6("Bogus = 1"), "test.dfm:6: Probe1 has no property Bogus"},
        {withLine6("Lens.Bogus = 1"), "test.dfm:6: Probe1.Lens has no property Bogus"},
        {withLine6("Levle = 1"), "test.dfm:6: Probe1 has no property Levle; did you mean Level?"},
        {withLine6("object Dot2: TDott\n    end"), "test.dfm:6: unknown class TDott; did you mean TDot?"},
        {withLine6("Lens = 1"), "test.dfm:6: Lens is not a value"},
        {withLine6("Level = 'x'"), "test.dfm:6: Level: expected an integer, found 'x'"},
        {withLine6("Lens.Zoom = True"), "test.dfm:6: Lens.Zoom: expected an integer, found True"},
        {withLine6("Mood = vtStereo"), "test.dfm:6: Mood: expected one of mdCalm, mdBusy, mdWild, found vtStereo"},
        {withLine6("Level = -1"), "test.dfm:6: Level: Level must not be negative"},
        {withLine6("Level = 2147483648"), "test.dfm:6: Level: expected a number from -2147483648 to 2147483647, found 2147483648"},
        {withLine6("Level = 1.5"), "test.dfm:6: Level: expected an integer, found 1.5"},
        {withLine6("Gain = 1e39"), "test.dfm:6: Gain: expected a number from -3.4028235e+38 to 3.4028235e+38, found 1e39"},
        {withLine6("Gain = 1e400"), "test.dfm:6: number 1e400 is out of range"},
        {withLine6("Gain = 1,5"), "test.dfm:6: expected the end of the line after the value of Gain, found ,"},
        {withLine6("Level = 2 3"), "test.dfm:6: expected the end of the line after the value of Level, found 3"},
        {withLine6("Text = 'a' +\n      'b' 3"), "test.dfm:7: expected the end of the line after the value of Text, found 3"},
        {withLine6("Level 3"), "test.dfm:6: expected =, found 3"},
        {withLine6("Text = 'abc"), "test.dfm:6: unterminated string"},
        {withLine6("Text = 'abc' +\n"), "test.dfm:8: expected a string after +"},
        {withLine6("Flags = [fgA fgB]"), "test.dfm:6: expected , or ] in a set, found fgB"},
        {withLine6("Flags = [fgA, fgQ]"), "test.dfm:6: Flags: expected a set of fgA, fgB, fgC, found fgQ"},
        {withLine6("Items = (\n      'a')"), "test.dfm:6: lists in parentheses are not supported"},
        {withLine6("OnChange = Nope"), "test.dfm:6: unknown handler Nope"},
        {withLine6("OnChange = ProbeStep"), "test.dfm:6: handler ProbeStep does not fit event OnChange"},
        {withLine6("OnChange = 'ProbeChange'"), "test.dfm:6: OnChange: expected a handler name, found 'ProbeChange'"},
        {withLine6("Level = 13"), "test.dfm:2: unlucky level"},  // raised by Loaded
        {"object Form: TTestForm\n  object Probe1: TProbe\n    Level = 1\n", "test.dfm:3: missing end of object Probe1"},
        {"object Form: TTestForm\n  object Probe1: TProbe\n  end\nend\nobject Probe2: TProbe\nend\n",
         "test.dfm:5: expected end of file, found object"},
        {"object Form: TProbe\nend\n", "test.dfm:1: expected an object of class TTestForm, found TProbe"},
        {"\n\nLevel = 1\n", "test.dfm:3: expected object, found Level"},
        {"", "test.dfm:1: expected object, found end of text"},
        {String("TPF0\x08TTestForm", 14), "test.dfm: binary form resources are not supported"},
        // Tokens of megabytes are echoed by their start.
        {withLine6("Level = '" + String(10000000, 'x') + "'"),
         "test.dfm:6: Level: expected an integer, found '" + String(59, 'x') + "\u2026"},
        {withLine6("object Dot2: T" + String(10000000, 'x') + "\n    end"),
         "test.dfm:6: unknown class T" + String(59, 'x') + "\u2026"},
    };
    // The cases share one form, so a failed read has to undo what it built: a Probe1 left over
    // would make the next text fail with a duplicate name instead of its own message.
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFailure([&] { Read(c.Text); }), c.Message) << c.Text;
        EXPECT_EQ(Form.ComponentCount(), 0) << c.Text;
        EXPECT_EQ(Form.ControlCount(), 0) << c.Text;
        EXPECT_TRUE(Form.ComponentState().Empty()) << c.Text;
    }
}

// Levels windowed probes, each inside the one before, under the form.
String Nested(int Levels) {
    String text = "object Form: TTestForm\n";
    for (int i = 1; i <= Levels; ++i) text += "object P" + std::to_string(i) + ": TProbe\n";
    for (int i = 0; i <= Levels; ++i) text += "end\n";
    return text;
}

TEST_F(ReaderTest, ObjectsNestUpToTheDepthLimitAndNoDeeper) {
    // The form itself is a level, so a limit of 100 leaves room for 99 probes below it.
    Read(Nested(kMaxObjectDepth - 1));
    EXPECT_EQ(Form.ComponentCount(), kMaxObjectDepth - 1);
    // Empties the form for the next read, which reuses the names from P1 on. Going backwards frees
    // inner probes before those that contain them and keeps the remaining indices valid as the
    // list shrinks.
    for (int i = Form.ComponentCount() - 1; i >= 0; --i) delete Form.Components(i);

    const String line = std::to_string(kMaxObjectDepth + 1);
    EXPECT_EQ(ReadFailure([&] { Read(Nested(kMaxObjectDepth)); }),
              "test.dfm:" + line + ": objects nested more than 100 levels deep");
    EXPECT_EQ(Form.ComponentCount(), 0);
    // Far deeper text fails as quickly, without running out of stack.
    EXPECT_EQ(ReadFailure([&] { Read(Nested(100000)); }), "test.dfm:" + line + ": objects nested more than 100 levels deep");
}

TEST_F(ReaderTest, WatcherWithoutAHandlerLeavesTheBindingUnknown) {
    TReadOptions options;
    // An empty function counts as no answer: the read fails rather than leaving OnShow silently
    // unset.
    options.Watcher = [](const String&) { return TNotifyEvent(); };
    EXPECT_EQ(ReadFailure([&] { Read("object Form: TTestForm\n  OnShow = Shown\nend\n", options); }),
              "test.dfm:2: unknown handler Shown");
}

TEST_F(ReaderTest, ReadsFilesWithByteOrderMarkAndCrLf) {
    const String path = TempPath("form.dfm");
    // Binary mode keeps the line ends as written here on platforms that would translate them. The
    // temporary stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFobject Form: TTestForm\r\n"
                                             "  object Probe1: TProbe\r\n    Level = 4\r\n  end\r\nend\r\n";
    ReadComponentResFile(path, &Form);
    EXPECT_EQ(Probe("Probe1")->Level(), 4);

    std::ofstream(path, std::ios::binary) << "object Form: TTestForm\r\n  Bogus = 1\r\nend\r\n";
    TTestForm other(nullptr);
    EXPECT_EQ(ReadFailure([&] { ReadComponentResFile(path, &other); }), path + ":2: Form has no property Bogus");
    EXPECT_EQ(ReadFailure([&] { ReadComponentResFile(path + ".missing", &other); }),
              path + ".missing: cannot open the file");
}

TEST(RootClassName, ReadsTheRootHeaderOnly) {
    // The second object has no class and nothing is closed, yet the root's class is found, so
    // reading stops after the header. The next check shows that the name may be left out: a single
    // word after object is the class.
    EXPECT_EQ(RootClassName("\n  object fmMain: TfmMain\n  object broken", "a.dfm"), "TfmMain");
    EXPECT_EQ(RootClassName("object TForm\nend\n", "a.dfm"), "TForm");
    EXPECT_EQ(ReadFailure([] { RootClassName("object fmMain:\n", "a.dfm"); }),
              "a.dfm:1: expected a class name, found end of text");
    EXPECT_EQ(ReadFailure([] { RootClassName("  'text'", "a.dfm"); }), "a.dfm:1: expected object, found a string");
}
