// The Qt host against Qt itself, on the same machine:
//   present/gauge     a control that changed (its kept picture copied into the
//                     back buffer) shown by a QqxPanel: the form's paint,
//                     Present, and Qt's paint event drawing the area
//   platform/gauge    the platform's part of it alone (no paint event)
//   widget/gauge      a plain QWidget whose paint event draws the same area of
//                     a QImage with QPainter::drawImage: Qt's own cost of
//                     showing a changed picture
//   drawImage/gauge   QPainter::drawImage of the area from one QImage into
//                     another, without a widget
// and the demo's CPU time per second of its random generator on the analog
// graph page, hosted in Qt (xcb) and in its own SDL window, both on one
// private Xvfb display (skipped where Xvfb is missing).
//
// The program runs itself for the demo's runs: qt_bench --demo qt|window MS
// prints the CPU milliseconds that MS milliseconds of the generator took.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Recorder.hpp"
#include "demo/frmMain.hpp"
#include "hosts/qt/qxQtPanel.hpp"
#include "meters/qxGauge.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/backends/Window.hpp"

namespace {

// ---- hosting a changed control -------------------------------------------------------------

struct TGaugePanel {
    TForm Form{nullptr};
    TqxGauge* Gauge;
    std::unique_ptr<QqxPanel> Panel;

    TGaugePanel() : Gauge(new TqxGauge(&Form)) {
        Form.SetBounds(0, 0, 240, 60);
        Gauge->SetParent(&Form);
        Gauge->SetBounds(16, 16, 200, 24);
        Gauge->SetPosition(60);
        Panel = std::make_unique<QqxPanel>(&Form);
        Panel->show();
        QCoreApplication::processEvents();
    }
    ~TGaugePanel() { Panel.reset(); }
};

// Qt's paint of what was updated, now.
void FlushPaints(QWidget* Window) {
    QCoreApplication::sendPostedEvents(Window, QEvent::UpdateRequest);
}

void PresentGauge(benchmark::State& State) {
    TGaugePanel shown;
    for (auto _ : State) {
        shown.Gauge->Invalidate();
        Application->PaintPending();
        FlushPaints(shown.Panel.get());
    }
}

void PlatformGauge(benchmark::State& State) {
    TGaugePanel shown;
    for (auto _ : State) {
        shown.Gauge->Invalidate();
        Application->PaintPending();
    }
    FlushPaints(shown.Panel.get());
}

// A widget showing a picture the plainest way Qt has.
class TPictureWidget : public QWidget {
public:
    TPictureWidget() {
        FPicture.fill(Qt::darkGreen);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(FPicture.size());
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        QPainter painter(this);
        painter.drawImage(Event->rect().topLeft(), FPicture, Event->rect());
    }

private:
    QImage FPicture{240, 60, QImage::Format_RGB32};
};

void WidgetGauge(benchmark::State& State) {
    TPictureWidget widget;
    widget.show();
    QCoreApplication::processEvents();
    for (auto _ : State) {
        widget.update(QRect(16, 16, 200, 24));
        FlushPaints(&widget);
    }
}

void DrawImageGauge(benchmark::State& State) {
    QImage source(240, 60, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target(240, 60, QImage::Format_RGB32);
    const QRect area(16, 16, 200, 24);
    for (auto _ : State) {
        QPainter painter(&target);
        painter.drawImage(area.topLeft(), source, area);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// ---- the demo's generator in Qt and in its own window ------------------------------------

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The generator on the analog graph page; after a second to settle, the
// CPU time of the next Ms milliseconds is printed and Stop ends the loop.
void RunGenerator(int Ms, const std::function<void()>& Stop) {
    fmMain->PageControl1->SetActivePage(fmMain->tsAGraph);
    fmMain->btnRandomGenClick(nullptr);
    auto* settle = new TTimer(fmMain);
    settle->SetInterval(1000);
    settle->OnTimer = [=](TObject*) {
        settle->SetEnabled(false);
        const double start = CpuMs();
        auto* measure = new TTimer(fmMain);
        measure->SetInterval(static_cast<unsigned>(Ms));
        measure->OnTimer = [=](TObject*) {
            measure->SetEnabled(false);
            std::printf("%.1f\n", CpuMs() - start);
            Stop();
        };
    };
}

int DemoInQt(int argc, char** argv, int Ms) {
    QApplication app(argc, argv);
    RegisterGlowpanelClasses();
    Application->CreateForm(fmMain);
    QqxPanel panel(fmMain);
    panel.show();
    RunGenerator(Ms, [] { QCoreApplication::quit(); });
    return QApplication::exec();
}

int DemoInWindow(int Ms) {
    String why;
    std::unique_ptr<TBackend> window = OpenWindowBackend(1, why);
    if (!window) {
        std::fprintf(stderr, "qt_bench: %s\n", why.c_str());
        return 1;
    }
    Application->SetBackend(std::move(window));
    RegisterGlowpanelClasses();
    Application->CreateForm(fmMain);
    RunGenerator(Ms, [] { Application->Terminate(); });
    Application->Run();
    return 0;
}

// A private X server for the demo's runs, while it lives.
class TXvfb {
public:
    TXvfb() {
        for (int display = 77; display < 99 && FPid < 0; ++display) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
            if (std::filesystem::exists(socket)) continue;
            FName = ":" + std::to_string(display);
            FPid = fork();
            if (FPid == 0) {
                execlp("Xvfb", "Xvfb", FName.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!std::filesystem::exists(socket)) Stop();
        }
    }
    ~TXvfb() { Stop(); }
    bool Running() const { return FPid > 0; }
    const std::string& Name() const { return FName; }

private:
    void Stop() {
        if (FPid <= 0) return;
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
        FPid = -1;
    }
    pid_t FPid = -1;
    std::string FName;
};

TXvfb* gXvfb = nullptr;
const char* gSelf = nullptr;
constexpr int kMeasureMs = 3000;

void DemoCpu(benchmark::State& State, const char* Host) {
    if (!gXvfb || !gXvfb->Running()) {
        State.SkipWithError("no Xvfb to run the demo on");
        return;
    }
    double perSecond = 0;
    for (auto _ : State) {
        const std::string command = std::string("DISPLAY=") + gXvfb->Name() + " QT_QPA_PLATFORM=xcb '" + gSelf +
                                    "' --demo " + Host + " " + std::to_string(kMeasureMs) + " 2>/dev/null";
        FILE* child = popen(command.c_str(), "r");
        double ms = -1;
        if (!child || std::fscanf(child, "%lf", &ms) != 1) ms = -1;
        if (child) pclose(child);
        if (ms < 0) {
            State.SkipWithError("the demo's run printed no CPU time");
            return;
        }
        perSecond = ms * 1000.0 / kMeasureMs;
    }
    State.counters["cpu_ms_per_s"] = perSecond;
}

void PrintTable(const TRecorder& Recorder) {
    std::printf("\n| hosting | against | ratio | goal |\n|---|---|---:|---:|\n");
    const auto row = [&Recorder](const char* Name, const char* Other, const char* Goal) {
        const double ratio = Recorder.Ratio(Name, Other);
        if (ratio > 0) std::printf("| %s | %s | %.2f | %s |\n", Name, Other, ratio, Goal);
    };
    row("present/gauge", "widget/gauge", "<= 1.5");
    row("present/gauge", "drawImage/gauge", "<= 1.5");
    row("platform/gauge", "drawImage/gauge", "");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--demo") == 0) {
        const int ms = std::atoi(argv[3]);
        return std::strcmp(argv[2], "qt") == 0 ? DemoInQt(argc, argv, ms) : DemoInWindow(ms);
    }
    gSelf = argv[0];
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("present/gauge", PresentGauge);
    benchmark::RegisterBenchmark("platform/gauge", PlatformGauge);
    benchmark::RegisterBenchmark("widget/gauge", WidgetGauge);
    benchmark::RegisterBenchmark("drawImage/gauge", DrawImageGauge);
    TXvfb xvfb;
    gXvfb = &xvfb;
    benchmark::RegisterBenchmark("demo-cpu/qt", DemoCpu, "qt")->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("demo-cpu/window", DemoCpu, "window")->Iterations(1)->Unit(benchmark::kMillisecond);
    TRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    PrintTable(recorder);
    return 0;
}
