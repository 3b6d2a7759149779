// formview for panel designers: the panel read again (in process, as the
// watch does on a save, and by the script's reload), the generated
// reference, and the inspector, whose output reads back as the same panel.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunProgram.hpp"
#include "TestSupport.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "tools/ViewForm.hpp"

namespace {

const char* const kLamp = R"(object Panel: TForm
  Caption = 'Lamp'
  ClientWidth = 300
  ClientHeight = 90
  Color = clWhite
  object Lamp: TqxgwBasicLed
    Left = 10
    Top = 60
    Active = True
    Light.ActiveColor = clRed
  end
end
)";

const char* const kBadLamp = R"(object Panel: TForm
  Caption = 'Lamp'
  ClientWidth = 300
  object Lamp: TqxgwBasicLed
    Light.ActivColor = clBlue
  end
end
)";

// The lamp moved and green, the form narrower, and no longer white.
const char* const kGreenLamp = R"(object Panel: TForm
  Caption = 'Green'
  ClientWidth = 280
  ClientHeight = 90
  object Lamp: TqxgwBasicLed
    Left = 50
    Top = 60
    Active = True
    Light.ActiveColor = clLime
  end
end
)";

void Rewrite(const std::string& File, const std::string& Text) {
    std::ofstream(File, std::ios::binary | std::ios::trunc) << Text;
}

std::string Slurp(const std::string& File) {
    std::ifstream in(File, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

::testing::AssertionResult SamePicture(const TBitmap& A, const TBitmap& B) {
    if (A.Width() != B.Width() || A.Height() != B.Height())
        return ::testing::AssertionFailure() << A.Width() << "x" << A.Height() << " against " << B.Width() << "x"
                                             << B.Height();
    for (int y = 0; y < A.Height(); ++y)
        for (int x = 0; x < A.Width(); ++x)
            if (A.ScanLine(y)[x] != B.ScanLine(y)[x]) return ::testing::AssertionFailure() << "differs at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

constexpr TColor kBar = static_cast<TColor>(0x000000C0);

// Good, bad, good: the bad save keeps the last good panel under the error,
// the next good one replaces it in the same form and the error goes.
TEST(FormviewReload, KeepsTheLastGoodPanelAndShowsTheErrorUntilTheNextGoodSave) {
    RegisterGlowpanelClasses();
    const std::string file = WriteTempFile("lamp.dfm", kLamp);
    std::ostringstream errors;
    TViewForm form(nullptr, file, true, errors);
    EXPECT_EQ(form.ShownError(), "");
    const auto first = PaintToBitmap(&form);
    ExpectPixel(*first, 16, 66, clRed);

    Rewrite(file, kBadLamp);
    form.Reload();
    const std::string message = file + ":5: Lamp.Light has no property ActivColor; did you mean ActiveColor?";
    EXPECT_EQ(errors.str(), message + "\n");
    EXPECT_EQ(form.ShownError(), message);
    const auto kept = PaintToBitmap(&form);
    ASSERT_EQ(kept->Width(), 300);
    ExpectPixel(*kept, 1, 1, kBar);        // the bar across the top
    ExpectPixel(*kept, 298, 1, kBar);
    ExpectPixel(*kept, 1, 20, kBar);       // the message goes on over more lines
    ExpectPixel(*kept, 16, 66, clRed);     // the last good panel beneath
    EXPECT_EQ(form.ComponentCount(), 1);
    // The inspector finds the panel's controls, never the bar.
    EXPECT_EQ(ComponentAt(&form, 16, 66), form.FindComponent("Lamp"));
    EXPECT_EQ(ComponentAt(&form, 1, 1), &form);

    Rewrite(file, kGreenLamp);
    form.Reload();
    EXPECT_EQ(form.ShownError(), "");
    EXPECT_EQ(errors.str(), message + "\n");
    EXPECT_EQ(form.Caption(), "Green");
    EXPECT_EQ(form.ComponentCount(), 1);
    const auto second = PaintToBitmap(&form);
    ASSERT_EQ(second->Width(), 280);
    ExpectPixel(*second, 1, 1, clBtnFace);  // the colour the file no longer gives went back
    ExpectPixel(*second, 56, 66, clLime);
    ExpectPixel(*second, 16, 66, clBtnFace);

    // The same as a panel read from that file at once.
    TViewForm fresh(nullptr, file, false, errors);
    EXPECT_TRUE(SamePicture(*second, *PaintToBitmap(&fresh)));
}

// A file that cannot be read is an error like a bad one; a watched panel
// that starts bad is an empty form showing why, one that is not watched
// does not start.
TEST(FormviewReload, AMissingFileAndABadStartAreShownErrors) {
    RegisterGlowpanelClasses();
    std::filesystem::remove(TempPath("gone.dfm"));  // the FIFO of a run that was stopped
    const std::string file = WriteTempFile("gone.dfm", kLamp);
    std::ostringstream errors;
    TViewForm form(nullptr, file, true, errors);
    std::filesystem::remove(file);
    form.Reload();
    EXPECT_EQ(form.ShownError(), "Cannot read file '" + file + "': No such file or directory");
    ExpectPixel(*PaintToBitmap(&form), 16, 66, clRed);
    // A FIFO in its place is refused at once, not waited on.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    form.Reload();
    EXPECT_EQ(form.ShownError(), "Cannot read file '" + file + "': not a regular file");
    std::filesystem::remove(file);

    Rewrite(file, kBadLamp);
    TViewForm bad(nullptr, file, true, errors);
    EXPECT_NE(bad.ShownError().find(":5: "), std::string::npos);
    EXPECT_EQ(bad.ComponentCount(), 0);
    EXPECT_THROW(TViewForm(nullptr, file, false, errors), EReadError);
}

TProgramRun RunLamp(const std::string& Panel, const std::string& Script, bool Watch = false) {
    std::vector<std::string> arguments{WriteTempFile("lamp.dfm", Panel), "--headless", "--script",
                                       WriteTempFile("lamp.script", Script)};
    if (Watch) arguments.push_back("--watch");
    return RunBinary(QX_FORMVIEW, arguments);
}

// The script's reload reads the file again; with --watch a bad file at the
// start leaves the run going, with the error on standard error and on the form.
TEST(FormviewReload, TheScriptsReloadReadsTheFileAgain) {
    const std::string shot = TempPath("reloaded.png");
    const TProgramRun run = RunLamp(kLamp, "set Lamp.Active False\nreload\nget Lamp.Active\nscreenshot " + shot + "\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "Lamp.Active = True\n");
    ExpectPixel(*ReadPng(shot), 16, 66, clRed);

    const std::string badShot = TempPath("bad.png");
    const TProgramRun bad = RunLamp(kBadLamp, "screenshot " + badShot + "\n", true);
    ASSERT_EQ(bad.Status, 0) << bad.Errors;
    EXPECT_NE(bad.Errors.find("lamp.dfm:5: Lamp.Light has no property ActivColor; did you mean ActiveColor?\n"),
              std::string::npos)
        << bad.Errors;
    ExpectPixel(*ReadPng(badShot), 1, 1, kBar);

    const TProgramRun unwatched = RunLamp(kBadLamp, "");
    EXPECT_EQ(unwatched.Status, 2);

    const TProgramRun demo = RunBinary(QX_DEMO, {"--headless", "--script", WriteTempFile("demo.script", "reload\n")});
    EXPECT_EQ(demo.Status, 2);
    EXPECT_NE(demo.Errors.find("demo.script:1: this program has no files to reload"), std::string::npos) << demo.Errors;
    const TProgramRun demoWatch = RunBinary(QX_DEMO, {"--watch"});
    EXPECT_EQ(demoWatch.Status, 2);
    EXPECT_NE(demoWatch.Errors.find("this program takes no --watch"), std::string::npos) << demoWatch.Errors;
}

// Two graphs: Graph shows the samples its setup loads, Spare writes others.
const char* const kGraphs = R"(object Panel: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Graph: TqxAGraph
  end
  object Spare: TqxAGraph
    Visible = False
  end
end
)";

TProgramRun RunGraphs(const std::string& Setup, const std::string& Script, bool Watch = false) {
    std::vector<std::string> arguments{WriteTempFile("graphs.dfm", kGraphs), "--setup", WriteTempFile("graphs.setup", Setup),
                                       "--headless", "--script", WriteTempFile("graphs.script", Script)};
    if (Watch) arguments.push_back("--watch");
    return RunBinary(QX_FORMVIEW, arguments);
}

// The setup's set and call lines run on the panel read and again at each
// reload, which so reads the data file they load as it is now; its
// screenshot is a scripted run's business and is skipped.
TEST(FormviewSetup, RunsOnEveryReadAndLoadsTheDataFileAsItIsThen) {
    const std::string data = WriteTempFile("samples.txt", "10;20\n30;40\n");
    const std::string shot = TempPath("setup.png");
    std::filesystem::remove(shot);
    const TProgramRun run = RunGraphs("# the samples\ncall Graph.LoadDataFromFile '" + data +
                                          "'\nset Graph.VertDiv 5\nscreenshot " + shot + "\n",
                                      "get Graph.LstValues.Count\nset Graph.VertDiv 2\ncall Spare.AddValues '70;80' True\n"
                                      "call Spare.SaveDataToFile '" + data + "'\nreload\n"
                                      "get Graph.LstValues.Count\nget Graph.LstValues[0]\nget Graph.VertDiv\n");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output,
              "Graph.LoadDataFromFile = True\nGraph.LstValues.Count = 2\nSpare.AddValues = 1\n"
              "Spare.SaveDataToFile = True\nGraph.LoadDataFromFile = True\nGraph.LstValues.Count = 1\n"
              "Graph.LstValues[0] = '70;80'\nGraph.VertDiv = 5\n");
    EXPECT_FALSE(std::filesystem::exists(shot));
}

// A bad setup line stops a panel that is not watched at the start; a
// watched one shows it over the panel and goes on.
TEST(FormviewSetup, ABadLineIsAnErrorNamingTheSetupsLine) {
    const std::string setup = "set Graph.VertDiv 5\nset Graph.VertDivs 2\n";
    const std::string message = "graphs.setup:2: Graph has no property VertDivs; did you mean VertDiv?\n";
    const TProgramRun unwatched = RunGraphs(setup, "");
    EXPECT_EQ(unwatched.Status, 2);
    EXPECT_NE(unwatched.Errors.find(message), std::string::npos) << unwatched.Errors;

    const std::string shot = TempPath("bad-setup.png");
    const TProgramRun watched = RunGraphs(setup, "get Graph.VertDiv\nscreenshot " + shot + "\n", true);
    ASSERT_EQ(watched.Status, 0) << watched.Errors;
    EXPECT_EQ(watched.Output, "Graph.VertDiv = 5\n");
    EXPECT_NE(watched.Errors.find(message), std::string::npos) << watched.Errors;
    ExpectPixel(*ReadPng(shot), 1, 1, kBar);

    const TProgramRun noScript = RunBinary(QX_FORMVIEW, {WriteTempFile("graphs.dfm", kGraphs), "--setup"});
    EXPECT_EQ(noScript.Status, 2);
    const TProgramRun unknown = RunGraphs("cal Graph.Clear\n", "");
    EXPECT_NE(unknown.Errors.find("graphs.setup:1: unknown command 'cal'"), std::string::npos) << unknown.Errors;
}

// The files a setup loads are the panel's data files, those of its last
// read only, a missing one among them (a save may bring it).
TEST(FormviewSetup, NamesTheDataFilesOfTheLastRead) {
    RegisterGlowpanelClasses();
    const std::string panel = WriteTempFile("graphs.dfm", kGraphs);
    const std::string first = WriteTempFile("first.txt", "1;2\n"), second = WriteTempFile("second.txt", "3;4\n");
    const std::string setup = WriteTempFile("graphs.setup", "call Graph.LoadDataFromFile '" + first + "'\n");
    std::ostringstream errors;
    TViewForm form(nullptr, panel, true, errors, setup);
    form.AfterConstruction();  // as Application->CreateForm does
    EXPECT_EQ(form.DataFiles(), std::vector<std::string>{first});

    Rewrite(setup, "call Graph.LoadDataFromFile '" + second + "'\ncall Spare.LoadDataFromFile '" + first + "'\n");
    form.Reload();
    EXPECT_EQ(form.DataFiles(), (std::vector<std::string>{second, first}));
    EXPECT_EQ(form.ShownError(), "");
    EXPECT_EQ(errors.str(), "");
}

// docs/reference.md is what formview makes of the registry now: a property
// added, renamed or given another default makes this fail until the file
// is made again (build/tools/formview --reference --markdown > docs/reference.md).
TEST(FormviewReference, TheDocsReferenceIsUpToDate) {
    const TProgramRun run = RunBinary(QX_FORMVIEW, {"--reference", "--markdown"});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_TRUE(run.Output == Slurp(std::string(QX_SOURCE_DIR) + "/docs/reference.md"))
        << "docs/reference.md is stale: build/tools/formview --reference --markdown > docs/reference.md";
}

TEST(FormviewReference, NamesOneClassWithItsDefaultsValuesEventsAndMethods) {
    const TProgramRun led = RunBinary(QX_FORMVIEW, {"--reference", "tqxled"});
    ASSERT_EQ(led.Status, 0) << led.Errors;
    EXPECT_EQ(led.Output.substr(0, led.Output.find('\n')), "TqxLed (descends from TGraphicControl; a resource creates it)");
    for (const char* line : {"\n  Border        enumeration  btRaised         btNone, btRaised, btLowered, btSingle\n",
                             "\n  Font.Style    set          []               any of fsBold, fsItalic, fsUnderline, fsStrikeOut\n",
                             "\n  events: OnClick, OnDblClick, OnMouseDown, OnMouseMove, OnMouseUp\n"})
        EXPECT_NE(led.Output.find(line), std::string::npos) << line << led.Output;

    const TProgramRun graph = RunBinary(QX_FORMVIEW, {"--reference", "TqxAGraph"});
    EXPECT_NE(graph.Output.find("    AddValues(string, Boolean) returns integer\n"), std::string::npos) << graph.Output;
    EXPECT_NE(graph.Output.find("    Clear()\n"), std::string::npos) << graph.Output;

    const TProgramRun misspelt = RunBinary(QX_FORMVIEW, {"--reference", "TqxLde"});
    EXPECT_EQ(misspelt.Status, 2);
    EXPECT_NE(misspelt.Errors.find("formview: no class TqxLde is registered; did you mean TqxLed?\n"), std::string::npos)
        << misspelt.Errors;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--markdown"}, std::vector<std::string>{"--reference", "--headless"}}) {
        const TProgramRun run = RunBinary(QX_FORMVIEW, arguments);
        EXPECT_EQ(run.Status, 2) << arguments[0];
    }
}

// What the inspector prints of each documented panel's form, read as a
// resource, shows the same picture.
TEST(FormviewInspect, ThePrintedPanelReadsBackAsTheSamePicture) {
    int panels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QX_SOURCE_DIR) + "/docs/panels")) {
        if (entry.path().extension() != ".dfm") continue;
        ++panels;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::string text = Slurp(entry.path().string());
        const std::string root = text.substr(7, text.find(':') - 7);  // "object ROOT: TForm"
        const TProgramRun inspect =
            RunBinary(QX_FORMVIEW, {entry.path().string(), "--headless", "--script",
                                    WriteTempFile("inspect.script", "inspect " + root + "\n")});
        ASSERT_EQ(inspect.Status, 0) << inspect.Errors;
        const std::string copy = WriteTempFile(name + ".dfm", inspect.Output.substr(inspect.Output.find("object ")));
        const std::string original = TempPath(name + "-original"), read = TempPath(name + "-read");
        ASSERT_EQ(RunBinary(QX_FORMVIEW, {entry.path().string(), "--shots", original}).Status, 0);
        const TProgramRun again = RunBinary(QX_FORMVIEW, {copy, "--shots", read});
        ASSERT_EQ(again.Status, 0) << again.Errors;
        EXPECT_TRUE(SamePicture(*ReadPng(original + "/form.png"), *ReadPng(read + "/form.png")));
    }
    EXPECT_GT(panels, 0);
}

TEST(FormviewInspect, PrintsOneControlInResourceSyntax) {
    const TProgramRun run = RunLamp(kLamp, "inspect Lamp\ninspect Nobody\n");
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Output.substr(0, 29), "object Lamp: TqxgwBasicLed\n  ");
    for (const char* line : {"\n  Left = 10\n  Top = 60\n  Width = 13\n  Height = 13\n", "\n  Active = True\n",
                             "\n  Light.ActiveColor = clRed\n"})
        EXPECT_NE(run.Output.find(line), std::string::npos) << line;
    EXPECT_EQ(run.Output.substr(run.Output.size() - 4), "end\n");
    EXPECT_NE(run.Errors.find("lamp.script:2: unknown component Nobody"), std::string::npos) << run.Errors;
}

}  // namespace
