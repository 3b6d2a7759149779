// GLib's loop as the platform's: timers, an idle program, calls from other
// threads, the message box, failures, the clipboard, ownership of forms
// and bad resources.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GtkPanelSupport.hpp"
#include "TestSupport.hpp"
#include "graphs/qxAGraph.hpp"
#include "platform/Clipbrd.hpp"
#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/StdCtrls.hpp"

namespace {

// A form built in code with one button, shown in a panel of its own window.
class GtkLoop : public ::testing::Test {
protected:
    // The panel is given a form it does not own, so the fixture keeps Form and deletes it itself.
    GtkLoop() : Form(NewButtonForm(Button)) { Shown = ShowPanel(qx_gtk_panel_new(Form)); }
    ~GtkLoop() override {
        // Emptied by hand because members are destroyed only after this body, when the form would
        // already be deleted. The window has to go while its form still exists.
        Shown = {};
        delete Form;
    }
    // WindowPoint supplies the arguments that bring the pointer to form pixel (40, 20). The click
    // is appended to them so that both go out in one XdoTool call.
    void ClickButton() {
        std::vector<std::string> click = WindowPoint(Shown, 40, 20);
        click.insert(click.end(), {"click", "1"});
        XdoTool(Shown, click);
    }

    // Has to stay declared before Form. Members are initialised in declaration order, so the null
    // is stored first and NewButtonForm then fills the pointer in; the other way round the null
    // would overwrite it.
    TButton* Button = nullptr;
    TForm* Form;
    TPanelWindow Shown;
};

// Written by the poll in CloseBoxWhenShown through a reference, so it must live until the box has
// been closed.
struct TBoxSeen {
    std::string Text;
    bool Modal = false;
    GtkWindow* Parent = nullptr;
};

// Closes the box that the next step opens, once it is up, noting what it said.
void CloseBoxWhenShown(TBoxSeen& Seen, const std::function<void()>& WhileUp = [] {}) {
    // Lives on the heap because g_timeout_add returns long before the box opens. WhileUp is
    // copied, while Seen stays the caller's object.
    struct TPoll {
        TBoxSeen& Seen;
        std::function<void()> WhileUp;
    };
    // The lambda captures nothing, as it must to serve as a C callback; its state comes through
    // Data.
    g_timeout_add(20, [](gpointer Data) -> gboolean {
        auto* poll = static_cast<TPoll*>(Data);
        GtkMessageDialog* box = OpenBox();
        // No box yet: the source stays, and so does poll, for another look 20 ms later.
        if (!box) return G_SOURCE_CONTINUE;
        gchar* text = nullptr;
        // g_object_get hands over a copy of the string, which is freed once Seen.Text has its own.
        g_object_get(box, "text", &text, nullptr);
        poll->Seen.Text = text ? text : "";
        g_free(text);
        poll->Seen.Modal = gtk_window_get_modal(GTK_WINDOW(box));
        poll->Seen.Parent = gtk_window_get_transient_for(GTK_WINDOW(box));
        // Runs before the response below, so whatever it does happens with the box still open.
        poll->WhileUp();
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        // Freed only on the tick that also removes the source, so no later tick receives the
        // dangling pointer.
        delete poll;
        return G_SOURCE_REMOVE;
    }, new TPoll{Seen, WhileUp});
}

// CPU time used by all threads of the process, not elapsed time: 1 s and 500,000,000 ns give
// 1500.0. Only the difference between two readings is of use.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

TEST_F(GtkLoop, ATimerOf50MsFiresAbout20TimesASecondAndNeverEarly) {
    ExpectATimerOf50MsOnTime(Form, RunGtkLoop);
}

// No polling: with nothing due the program sleeps. A second of it costs
// less CPU than a few wake-ups would.
TEST_F(GtkLoop, AnIdleProgramUsesNoCpu) {
    // A timer runs first and is then switched off, so the measurement also shows that a stopped
    // timer leaves no wake-ups behind.
    auto* timer = new TTimer(Form);
    timer->SetInterval(30);
    timer->OnTimer = [](TObject*) {};
    RunGtkLoop(100);
    timer->SetEnabled(false);
    // Lets work left over from the timer finish before the first CPU reading.
    RunGtkLoop(50);
    const double before = ProcessCpuMs();
    RunGtkLoop(1000);
    // 20 ms of CPU in 1000 ms of running is a limit of 2 percent.
    EXPECT_LT(ProcessCpuMs() - before, 20.0);
}

// Calls queued by other threads run on GLib's loop, in order, soon after
// they are queued, and what they change shows in the panel.
TEST_F(GtkLoop, CallsQueuedByOtherThreadsRunOnTheLoop) {
    ExpectQueuedCallsRun(Form, Button, RunGtkLoop, [this] { return Grab(Shown.Panel); });
}

TEST_F(GtkLoop, ShowMessageOpensAModalBoxNoTimerFiresMeanwhileAndTheLoopGoesOn) {
    TBoxSeen seen;
    ExpectTheBoxHoldsTimers(Form, Button, "Calibration done at 90\xB0", [&](const std::function<void()>& WhileUp) {
        // The poll is set up before the click because the box opens while the click is being
        // handled, and something must already be waiting to close it.
        CloseBoxWhenShown(seen, WhileUp);
        ClickButton();
    }, RunGtkLoop);
    // Latin-1 characters in, UTF-8 in GTK.
    EXPECT_EQ(seen.Text, "Calibration done at 90\u00B0");
    EXPECT_TRUE(seen.Modal);
    EXPECT_EQ(seen.Parent, Shown.Window);
}

TEST_F(GtkLoop, AFailureInAHandlerOrATimerIsShownInABoxAndNeverReachesGtk) {
    Button->OnClick = [](TObject*) { throw EInvalidOperation("the pump is not primed"); };
    TBoxSeen seen;
    // One call closes one box, as the poll removes itself afterwards. The timer's failure below
    // therefore needs a call of its own.
    CloseBoxWhenShown(seen);
    EXPECT_NO_THROW(ClickButton());
    EXPECT_EQ(seen.Text, "the pump is not primed");

    auto* timer = new TTimer(Form);
    timer->SetInterval(10);
    // Switches itself off before throwing. Otherwise it could fire again within the 300 ms run and
    // open a second box with no poll left to close it.
    timer->OnTimer = [timer](TObject*) {
        timer->SetEnabled(false);
        throw EInvalidOperation("the sensor is gone");
    };
    CloseBoxWhenShown(seen);
    EXPECT_NO_THROW(RunGtkLoop(300));
    EXPECT_EQ(seen.Text, "the sensor is gone");
}

// A press whose handler shows a box, released on the box: the pressed
// control gets its release after the box, as in the platform's own window.
TEST(GtkApplication, AButtonReleasedOnAMessageBoxIsReleasedForThePressedControl) {
    int releases = 0;
    // The form owns the probe, so deleting the form at the end frees both.
    auto* form = static_cast<TForm*>(BoxOnPressProbe(releases)->Owner());
    {
        const TPanelWindow shown = ShowPanel(qx_gtk_panel_new(form));
        TBoxSeen seen;
        // The button goes up while the box is up.
        CloseBoxWhenShown(seen, [&] { RunTurning({"xdotool", "mouseup", "1"}); });
        std::vector<std::string> press = WindowPoint(shown, 20, 20);
        // Only the press is sent here; the matching release comes from the callback above, while
        // the box is open.
        press.insert(press.end(), {"mousedown", "1"});
        XdoTool(shown, press);
        EXPECT_EQ(seen.Text, "pressed");
        RunGtkLoop(50);
        // Exactly one: the release is neither lost to the box nor delivered twice. The capture
        // taken by the press must have ended with it.
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(form->CaptureControl(), nullptr);
    }
    delete form;
}

// What another program reads from the X clipboard is the graph's picture.
TEST(GtkClipboard, HoldsTheGraphsPicture) {
    std::ostringstream events;
    const TPanelWindow shown = ShowPanel(WatchedPanel(QX_SOURCE_DIR "/docs/panels/agraph.dfm", events));
    auto* graph = dynamic_cast<TqxAGraph*>(FormOf(shown)->FindComponent("Demo"));
    ASSERT_NE(graph, nullptr);
    graph->AddValues("10;40;70", true);
    ASSERT_TRUE(graph->CopyGraphToClipboard(true));
    ASSERT_TRUE(Clipboard()->HasPicture());
    const std::string png = TempPath("clipboard.png");
    // The clipboard's owner is this process, so it must answer xclip's request while xclip is
    // running. The temporary stream closes at the end of the statement, which completes the file
    // before ReadPng opens it.
    std::ofstream(png, std::ios::binary) << RunTurning({"xclip", "-selection", "clipboard", "-t", "image/png", "-o"});
    const std::unique_ptr<TBitmap> copied = ReadPng(png);
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(SamePixels(*copied, *Clipboard()->Picture()));
    // Two blank pictures would also be equal, so the comparison alone would prove little.
    EXPECT_TRUE(NotBlank(*copied));
}

TEST(GtkOwnership, AResourcePanelFreesItsFormAGivenFormStaysItsOwners) {
    bool gone = false;
    // A new widget's reference is floating. Sinking it makes it the test's own, so the single
    // unref below destroys the panel.
    GtkWidget* panel = g_object_ref_sink(qx_gtk_panel_new_from_resource(QX_SOURCE_DIR "/docs/panels/led.dfm", nullptr));
    // The mark belongs to the form and sets gone when it is freed along with it.
    new TLifeMark(qx_gtk_panel_get_form(panel), gone);
    g_object_unref(panel);
    EXPECT_TRUE(gone);

    ExpectAGivenFormOutlivesItsPanel([](TForm* Form) { g_object_unref(g_object_ref_sink(qx_gtk_panel_new(Form))); });
}

TEST(GtkOwnership, AFormFreedFirstLeavesItsPanelEmpty) {
    TForm* form = NewRedForm();
    const TPanelWindow shown = ShowPanel(qx_gtk_panel_new(form));
    delete form;
    EXPECT_EQ(qx_gtk_panel_get_form(shown.Panel), nullptr);
    // GTK needs a turn of the loop to lay the window out again before the width is read.
    RunGtkLoop(50);
    EXPECT_EQ(gtk_widget_get_width(shown.Panel), 0);
    std::vector<std::string> click = WindowPoint(shown, 10, 10);
    // Nothing is checked after this input: the test passes if an empty panel gets through a click
    // and a key.
    click.insert(click.end(), {"click", "1", "key", "space"});
    XdoTool(shown, click);
}

// Several forms, each in a panel of its own; a form shows in one panel.
TEST(GtkOwnership, EachFormHasOnePanel) {
    GtkWidget* first = g_object_ref_sink(qx_gtk_panel_new_from_resource(QX_SOURCE_DIR "/docs/panels/led.dfm", nullptr));
    GtkWidget* second = g_object_ref_sink(qx_gtk_panel_new_from_resource(QX_SOURCE_DIR "/docs/panels/gauge.dfm", nullptr));
    EXPECT_NE(qx_gtk_panel_get_form(first), qx_gtk_panel_get_form(second));
    // Must be announced before the call that logs it. The assertion after the call then fails if
    // the message never came.
    g_test_expect_message(G_LOG_DOMAIN, G_LOG_LEVEL_CRITICAL, "*shown in another panel*");
    EXPECT_EQ(qx_gtk_panel_new(qx_gtk_panel_get_form(first)), nullptr);
    g_test_assert_expected_messages();
    g_object_unref(first);
    g_object_unref(second);
}

TEST(GtkResource, ABadResourceSetsItsFileAndLineAndLeavesNothingBehind) {
    struct TCase {
        std::string File;
        std::string Text;  // none: the file is missing
        std::string Message;
    };
    const std::string missing = TempPath("missing.dfm");
    const std::string bad = TempPath("bad.dfm");
    const std::string notForm = TempPath("knob.dfm");
    const TCase cases[] = {
        {missing, "", missing + ": cannot open the resource"},
        {bad, "object Panel: TForm\n  ClientWidth = 100\n  Width = 'wide'\nend\n", bad + ":3: "},
        {notForm, "object Knob: TqxKnob\nend\n", notForm + ":1: the root object must be a TForm, not TqxKnob"},
    };
    // In the second case the faulty Width stands on the third line of the text, hence the expected
    // ":3: ". Only the start of each message is compared, which leaves the wording after it free.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.File);
        // A file left by an earlier run would make the missing one exist.
        std::filesystem::remove(test.File);
        if (!test.Text.empty()) std::ofstream(test.File) << test.Text;
        GError* error = nullptr;
        EXPECT_EQ(qx_gtk_panel_new_from_resource(test.File.c_str(), &error), nullptr);
        // Stops the test here on null, since the lines below read through error.
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(g_error_matches(error, QX_GTK_PANEL_ERROR, QX_GTK_PANEL_ERROR_RESOURCE));
        EXPECT_TRUE(std::string(error->message).starts_with(test.Message)) << error->message;
        g_error_free(error);
    }
}

TEST(GtkResource, EventBindingsReachTheirHandlers) {
    const std::string dfm = TempPath("bound.dfm");
    std::ofstream(dfm) << "object Panel: TForm\n  ClientWidth = 80\n  ClientHeight = 80\n"
                          "  object Knob: TqxKnob\n    OnChange = KnobChange\n  end\nend\n";
    std::vector<String> calls;
    // The returned handler outlives this call, so it holds Name by value. It holds calls by
    // reference, which is why calls is declared before the window.
    GtkWidget* panel = qx_gtk_panel_new_from_resource(dfm.c_str(), [&](const String& Name) {
        return TNotifyEvent([&calls, Name](TObject*) { calls.push_back(Name); });
    }, nullptr);
    const TPanelWindow shown = ShowPanel(panel);
    std::vector<std::string> turn = WindowPoint(shown, 20, 20);
    // X reports a wheel notch up as a click of button 4, so this is one notch over the knob and
    // must give exactly one OnChange.
    turn.insert(turn.end(), {"click", "4"});
    XdoTool(shown, turn);
    EXPECT_EQ(calls, std::vector<String>{"KnobChange"});
}

// Terminate ends the program's GApplication.
TEST(GtkApplication, TerminateQuitsTheApplication) {
    // NON_UNIQUE keeps the run in this process, even if another instance with the same id exists.
    GtkApplication* application = gtk_application_new("org.qxglowpanel.GtkTests", G_APPLICATION_NON_UNIQUE);
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 60, 40);
    // The plus sign turns the lambda into a plain function pointer, which G_CALLBACK can cast. The
    // form travels as the user data.
    g_signal_connect(application, "activate", G_CALLBACK(+[](GtkApplication* App, gpointer Form) {
        GtkWidget* window = gtk_application_window_new(App);
        gtk_window_set_child(GTK_WINDOW(window), qx_gtk_panel_new(static_cast<TForm*>(Form)));
        gtk_window_present(GTK_WINDOW(window));
        // Terminate is called from a timer, so it comes once the application's loop is running
        // rather than inside activate.
        g_timeout_add(10, [](gpointer) {
            Application->Terminate();
            return G_SOURCE_REMOVE;
        }, nullptr);
    }), form);
    const gint64 start = g_get_monotonic_time();
    EXPECT_EQ(g_application_run(G_APPLICATION(application), 0, nullptr), 0);
    // The monotonic clock counts microseconds, so the limit is five seconds.
    EXPECT_LT(g_get_monotonic_time() - start, 5'000'000);
    Application->Initialize();
    g_object_unref(application);
    delete form;
}
