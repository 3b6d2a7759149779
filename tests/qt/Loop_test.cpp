// Qt's loop as the platform's: timers, the message box, failures, the
// clipboard, ownership of forms and the end of the loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "QtPanelSupport.hpp"
#include "TestSupport.hpp"
#include "graphs/qxAGraph.hpp"
#include "platform/Clipbrd.hpp"
#include "platform/Dialogs.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/StdCtrls.hpp"

namespace {

// A form built in code with one button, shown in a panel of its own window.
class QtLoop : public ::testing::Test {
protected:
    QtLoop() : Form(NewButtonForm(Button)) { Shown = ShowPanel(new QqxPanel(Form)); }
    // The panel goes before the form it shows. The form was handed to the panel from outside, so
    // the fixture deletes it itself.
    ~QtLoop() override {
        Shown = {};
        delete Form;
    }
    void ClickButton() { QTest::mouseClick(Shown.Panel, Qt::LeftButton, {}, QPoint(40, 20)); }

    // Must stay declared before Form: members are initialized in declaration order, and
    // NewButtonForm sets Button while Form is being initialized. Declared after it, this nullptr
    // would overwrite the button.
    TButton* Button = nullptr;
    TForm* Form;
    TPanelWindow Shown;
};

// The message box up now, or none.
QMessageBox* OpenBox() {
    // The cast also gives null when the active modal widget is something other than a message box.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Closes the box that the next step opens, once it is up, noting what it said.
void CloseBoxWhenShown(QString& Text, Qt::WindowModality& Modality, QWidget*& Parent,
                       const std::function<void()>& WhileUp = [] {}) {
    // The box runs its own event loop inside the step that opens it, so the test's next statement
    // is not reached until the box closes. A timer started beforehand still fires in that inner
    // loop and can close it.
    auto* poll = new QTimer;
    // The three results are written through references, so the caller's variables must live until
    // the box has closed. WhileUp and poll are copied, as this function returns long before then.
    QObject::connect(poll, &QTimer::timeout, poll, [=, &Text, &Modality, &Parent] {
        QMessageBox* box = OpenBox();
        // The box is not up yet; the next tick, 20 ms later, looks again.
        if (!box) return;
        Text = box->text();
        Modality = box->windowModality();
        Parent = box->parentWidget();
        WhileUp();
        box->accept();
        // Deferred, because the timer is still running its own slot here.
        poll->deleteLater();
    });
    poll->start(20);
}

}  // namespace

TEST_F(QtLoop, ATimerOf50MsFiresAbout20TimesASecondAndNeverEarly) {
    ExpectATimerOf50MsOnTime(Form, RunQtLoop);
}

// No polling: with nothing due the loop gets no timer event at all.
TEST_F(QtLoop, NothingDueMeansNoWakeUps) {
    struct TCounter : QObject {
        int Wakes = 0;
        // Counts timer events and queued method calls. Returning false lets each event go on to
        // its receiver, so counting does not change what the loop does.
        bool eventFilter(QObject*, QEvent* Event) override {
            if (Event->type() == QEvent::Timer || Event->type() == QEvent::MetaCall) ++Wakes;
            return false;
        }
    } counter;
    auto* timer = new TTimer(Form);
    timer->SetInterval(30);
    timer->OnTimer = [](TObject*) {};
    // The timer is first allowed to run, so the quiet stretch is measured after a timer has been
    // used and switched off, not on a loop that never had one.
    RunQtLoop(100);
    timer->SetEnabled(false);
    // Lets events left over from the timer drain before counting starts.
    RunQtLoop(20);
    // Installed on the application object, the filter sees events for all objects of the main
    // thread. It is removed before the local counter goes out of scope.
    QApplication::instance()->installEventFilter(&counter);
    RunQtLoop(300);
    QApplication::instance()->removeEventFilter(&counter);
    EXPECT_EQ(counter.Wakes, 0);
}

// Calls queued by other threads run on Qt's loop, in order, soon after
// they are queued, and what they change shows in the panel.
TEST_F(QtLoop, CallsQueuedByOtherThreadsRunOnQtsLoop) {
    ExpectQueuedCallsRun(Form, Button, RunQtLoop, [this] { return Grab(Shown.Panel); });
}

TEST_F(QtLoop, ShowMessageOpensAModalBoxNoTimerFiresMeanwhileAndTheLoopGoesOn) {
    QString text;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    ExpectTheBoxHoldsTimers(Form, Button, "Calibration done", [&](const std::function<void()>& WhileUp) {
        // The poll must be started before the click, since ClickButton returns only after the box
        // has been closed.
        CloseBoxWhenShown(text, modality, parent, WhileUp);
        ClickButton();
    }, RunQtLoop);
    EXPECT_EQ(text, "Calibration done");
    EXPECT_EQ(modality, Qt::WindowModal);
    // The box belongs to the window that holds the panel, not to the panel itself.
    EXPECT_EQ(parent, Shown.Window.get());
}

TEST_F(QtLoop, AFailureInAHandlerOrATimerIsShownInABoxAndNeverReachesQt) {
    Button->OnClick = [](TObject*) { throw EInvalidOperation("the pump is not primed"); };
    QString text;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    CloseBoxWhenShown(text, modality, parent);
    EXPECT_NO_THROW(ClickButton());
    EXPECT_EQ(text, "the pump is not primed");

    auto* timer = new TTimer(Form);
    timer->SetInterval(10);
    timer->OnTimer = [timer](TObject*) {
        // Switched off before the throw, so one failure gives one box; otherwise the next 10 ms
        // tick could raise another.
        timer->SetEnabled(false);
        throw EInvalidOperation("the sensor is gone");
    };
    // A second poll is needed because the first deleted itself after closing its box.
    CloseBoxWhenShown(text, modality, parent);
    EXPECT_NO_THROW(RunQtLoop(300));
    EXPECT_EQ(text, "the sensor is gone");
}

TEST(QtClipboard, HoldsTheGraphsPicture) {
    std::ostringstream events;
    const TPanelWindow shown = ShowPanel(WatchedPanel(QX_SOURCE_DIR "/docs/panels/agraph.dfm", events));
    auto* graph = dynamic_cast<TqxAGraph*>(shown.Panel->Form()->FindComponent("Demo"));
    ASSERT_NE(graph, nullptr);
    graph->AddValues("10;40;70", true);
    // Emptied first, so the picture found below can come only from the graph.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(graph->CopyGraphToClipboard(true));
    ASSERT_TRUE(Clipboard()->HasPicture());
    const QImage image = QApplication::clipboard()->image();
    const TBitmap& picture = *Clipboard()->Picture();
    ASSERT_EQ(image.size(), QSize(picture.Width(), picture.Height()));
    TBitmap copied;
    copied.SetSize(image.width(), image.height());
    // QImage::pixel gives alpha in the top byte, which the mask removes: 0xFFFF0000 becomes
    // 0x00FF0000, comparable with the bitmap's pixels.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) copied.ScanLine(y)[x] = image.pixel(x, y) & 0xFFFFFFu;
    EXPECT_TRUE(SamePixels(copied, picture));
    // Without this, two equal but empty pictures would pass the comparison.
    EXPECT_TRUE(NotBlank(copied));
}

TEST(QtOwnership, AResourcePanelFreesItsFormAGivenFormStaysItsOwners) {
    bool gone = false;
    QqxPanel* panel = QqxPanel::FromResource(QX_SOURCE_DIR "/docs/panels/led.dfm");
    // The mark is handed to the panel's form and reports through gone, so the flag shows that
    // deleting the panel took the form with it.
    new TLifeMark(panel->Form(), gone);
    delete panel;
    EXPECT_TRUE(gone);

    ExpectAGivenFormOutlivesItsPanel([](TForm* Form) { delete new QqxPanel(Form); });
}

TEST(QtOwnership, AFormFreedFirstLeavesItsPanelEmpty) {
    TForm* form = NewRedForm();
    const TPanelWindow shown = ShowPanel(new QqxPanel(form));
    delete form;
    EXPECT_EQ(shown.Panel->Form(), nullptr);
    const std::unique_ptr<TBitmap> picture = Grab(shown.Panel);
    // The form was red; its colour must not linger in the panel after it is freed.
    EXPECT_NE(picture->ScanLine(5)[5], 0xFF0000u);
    // Mouse and key input must be harmless with no form behind the panel. Nothing is asserted;
    // getting through both lines is the check.
    QTest::mouseClick(shown.Panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(shown.Panel, Qt::Key_Space);
}

TEST(QtResource, ABadResourceRaisesItsFileAndLineAndLeavesNothingBehind) {
    QWidget parent;
    const std::string missing = TempPath("missing.dfm");
    try {
        QqxPanel::FromResource(QString::fromStdString(missing), &parent);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), missing + ": cannot open the resource");
    }
    const std::string bad = TempPath("bad.dfm");
    // The string given for Width stands on the third line of the resource, hence the ":3: "
    // expected after the file name.
    std::ofstream(bad) << "object Panel: TForm\n  ClientWidth = 100\n  Width = 'wide'\nend\n";
    try {
        QqxPanel::FromResource(QString::fromStdString(bad), &parent);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_TRUE(e.Message().starts_with(bad + ":3: ")) << e.Message();
    }
    const std::string unbound = TempPath("unbound.dfm");
    std::ofstream(unbound) << "object Panel: TForm\n  object Knob: TqxKnob\n    OnChange = KnobChange\n  end\nend\n";
    try {
        // The lookup returns an empty event for KnobChange, which counts as an error at the line
        // naming it, again the third.
        QqxPanel::FromResource(QString::fromStdString(unbound), [](const String&) { return TNotifyEvent(); }, &parent);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_TRUE(e.Message().starts_with(unbound + ":3: ")) << e.Message();
    }
    // All three failed loads were given this parent, so a half-built panel would show up among its
    // children.
    EXPECT_TRUE(parent.findChildren<QqxPanel*>().isEmpty());
}

TEST(QtResource, EventBindingsReachTheirHandlers) {
    const std::string dfm = TempPath("bound.dfm");
    std::ofstream(dfm) << "object Panel: TForm\n  ClientWidth = 80\n  ClientHeight = 80\n"
                          "  object Knob: TqxKnob\n    OnChange = KnobChange\n  end\nend\n";
    std::vector<String> calls;
    // The handler keeps its own copy of Name, because it is called long after the lookup that
    // received the reference has returned.
    const TPanelWindow shown = ShowPanel(QqxPanel::FromResource(QString::fromStdString(dfm), [&](const String& Name) {
        return TNotifyEvent([&calls, Name](TObject*) { calls.push_back(Name); });
    }));
    // An angle delta of 120 is one full wheel notch, which must change the knob and raise OnChange
    // once.
    QWheelEvent turn(QPointF(20, 20), shown.Panel->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(shown.Panel, &turn);
    EXPECT_EQ(calls, std::vector<String>{"KnobChange"});
}

TEST(QtApplication, CloseAsksTheFormAndHidesItTerminateQuitsQtsLoop) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 60, 40);
    bool asked = false;
    form->OnCloseQuery = [&](TObject*, bool& CanClose) {
        asked = true;
        CanClose = true;
    };
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form));
        // Close hides the form without freeing it, so the form is still valid for the checks and
        // for the delete at the end.
        form->Close();
        EXPECT_TRUE(asked);
        EXPECT_FALSE(form->Visible());
        // Scheduled before exec so that Terminate runs inside Qt's loop; exec would otherwise
        // block the test.
        QTimer::singleShot(10, [] { Application->Terminate(); });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_LT(clock.elapsed(), 5000);
        Application->Initialize();
    }
    delete form;
}

// A panel that is a window of its own has the form's caption for its title
// and closes only when its form lets it.
TEST(QtApplication, APanelWindowClosesWhenItsFormsOnCloseQueryLetsIt) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 60, 40);
    bool canClose = false;
    // Answers with the outer variable as it stands at each request, so the test can refuse first
    // and agree later.
    form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = canClose; };
    {
        // The inner scope destroys the panel before the form is deleted below.
        QqxPanel panel(form);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        // Its title is the form's caption, whose characters are Latin-1.
        form->SetCaption("Boiler at 90\xB0");
        // The caption's byte 0xB0 is the degree sign in Latin-1 and must arrive as U+00B0. Read as
        // UTF-8, that lone byte would be invalid.
        EXPECT_EQ(panel.windowTitle(), QString::fromUtf8("Boiler at 90\u00B0"));
        EXPECT_FALSE(panel.close());
        EXPECT_TRUE(panel.isVisible());
        EXPECT_TRUE(form->Visible());
        canClose = true;
        EXPECT_TRUE(panel.close());
        EXPECT_FALSE(form->Visible());
    }
    delete form;
}

TEST(QtOwnership, AFailingOnShowIsShownAndThePanelStands) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 60, 40);
    form->OnShow = [](TObject*) { throw EInvalidOperation("no calibration table"); };
    QString text;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* parent = nullptr;
    // OnShow runs while the panel is being constructed, so the poll has to be waiting before that.
    CloseBoxWhenShown(text, modality, parent);
    {
        std::unique_ptr<QqxPanel> panel;
        EXPECT_NO_THROW(panel = std::make_unique<QqxPanel>(form));
        EXPECT_EQ(text, "no calibration table");
        EXPECT_EQ(panel->Form(), form);
    }
    delete form;
}

// Several forms, each in a panel of its own; a form shows in one panel.
TEST(QtOwnership, EachFormHasOnePanel) {
    QWidget window;
    QqxPanel* first = QqxPanel::FromResource(QX_SOURCE_DIR "/docs/panels/led.dfm", &window);
    QqxPanel* second = QqxPanel::FromResource(QX_SOURCE_DIR "/docs/panels/gauge.dfm", &window);
    EXPECT_NE(first->Form(), second->Form());
    // The form already has a panel, so the constructor throws. The count of 2 below shows that the
    // failed panel did not stay in the window.
    EXPECT_THROW(QqxPanel(first->Form(), &window), EInvalidOperation);
    EXPECT_EQ(window.findChildren<QqxPanel*>().size(), 2);
}

// A press whose handler shows a box, released on the box: the pressed
// control gets its release after the box, as in the platform's own window.
TEST(QtApplication, AButtonReleasedOnAMessageBoxIsReleasedForThePressedControl) {
    int releases = 0;
    auto* form = static_cast<TForm*>(BoxOnPressProbe(releases)->Owner());
    {
        const TPanelWindow shown = ShowPanel(new QqxPanel(form));
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
            QMessageBox* box = OpenBox();
            if (!box) return;
            // The release goes to the box, so the panel gets none from Qt for its press.
            QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
            box->accept();
            poll->deleteLater();
        });
        poll->start(20);
        QTest::mousePress(shown.Panel, Qt::LeftButton, {}, QPoint(20, 20));
        // The press returns once the box has closed, but the release for the control is still
        // pending; it arrives when events are next processed.
        EXPECT_EQ(releases, 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(releases, 1);
        // With the release delivered, the control must no longer hold the mouse capture.
        EXPECT_EQ(form->CaptureControl(), nullptr);
        // The release Qt may still send changes nothing.
        QTest::mouseRelease(shown.Panel, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(releases, 1);
    }
    delete form;
}
