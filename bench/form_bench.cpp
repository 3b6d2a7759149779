// The demo's whole form repainted on each page, against a memcpy of one
// frame of its back buffer: as the loop repaints it (the kept pictures
// copied), and with every picture rendered afresh; and the CPU time of a
// headless start of the demo to its first screenshot.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Recorder.hpp"
#include "demo/frmMain.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Headless.hpp"

namespace {

// Builds the form on the first call and hands out the same one after that, so the benchmarks share
// it, along with the page last made active.
TfmMain* DemoForm() {
    static TfmMain* form = [] {
        RegisterGlowpanelClasses();
        Application->SetBackend(std::make_unique<THeadlessBackend>());
        Application->CreateForm(fmMain);
        fmMain->Show();
        fmMain->PaintInvalidated();
        return fmMain;
    }();
    return form;
}

std::string PageName(int Index) { return DemoForm()->PageControl1->Pages(Index)->Caption(); }

// With Fresh, every kept picture renders afresh, as after a change of
// everything the page shows.
void WholeFormRepaint(benchmark::State& State, int Page, bool Fresh) {
    TfmMain* form = DemoForm();
    form->PageControl1->SetActivePageIndex(Page);
    for (auto _ : State) {
        if (Fresh) ForgetKeptPictures();
        form->InvalidateArea(form->ClientRect());
        form->PaintInvalidated();
        benchmark::ClobberMemory();
    }
}

void FrameMemcpy(benchmark::State& State) {
    const TBitmap* frame = DemoForm()->BackBuffer();
    // Four bytes per pixel, multiplied as size_t from the start: 100 by 50 pixels give 20000
    // bytes. The single copy from row 0 relies on the rows lying end to end in memory.
    const std::size_t bytes = std::size_t{4} * frame->Width() * frame->Height();
    std::vector<std::uint32_t> copy(bytes / 4);
    for (auto _ : State) {
        std::memcpy(copy.data(), frame->ScanLine(0), bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// The demo's own CPU time (user and system) from its start to the end of a
// script that takes one screenshot.
void StartupToFirstScreenshot(benchmark::State& State) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array.
    char dir[] = "/tmp/qx-startup-XXXXXX";
    if (!mkdtemp(dir)) {
        State.SkipWithError("no temporary directory");
        return;
    }
    const std::string script = std::string(dir) + "/shot.script";
    const std::string shot = std::string(dir) + "/shot.png";
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the demo starts.
    std::ofstream(script) << "screenshot " << shot << "\n";
    for (auto _ : State) {
        const pid_t child = fork();
        if (child == 0) {
            execl(QX_DEMO, QX_DEMO, "--headless", "--script", script.c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit ends the child without running the parent's exit
            // handlers, and 127 fails the status check below.
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        // wait4 reports the usage of this one child, whereas RUSAGE_CHILDREN would add up the
        // iterations.
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            State.SkipWithError("the demo failed");
            break;
        }
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        State.SetIterationTime(seconds(usage.ru_utime) + seconds(usage.ru_stime));
    }
    // rmdir removes only an empty directory, so the files go first.
    std::remove(shot.c_str());
    std::remove(script.c_str());
    rmdir(dir);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const int pages = DemoForm()->PageControl1->PageCount();
    for (int page = 0; page < pages; ++page) {
        benchmark::RegisterBenchmark(("repaint/" + PageName(page)).c_str(), WholeFormRepaint, page, false);
        benchmark::RegisterBenchmark(("fresh/" + PageName(page)).c_str(), WholeFormRepaint, page, true);
    }
    benchmark::RegisterBenchmark("memcpy of one frame", FrameMemcpy);
    benchmark::RegisterBenchmark("StartupToFirstScreenshot", StartupToFirstScreenshot)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    TRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    std::printf("\n| page | repaint / memcpy of a frame | rendered afresh / memcpy | goal (both) |\n|---|---:|---:|---:|\n");
    for (int page = 0; page < pages; ++page) {
        const double ratio = recorder.Ratio("repaint/" + PageName(page), "memcpy of one frame");
        const double fresh = recorder.Ratio("fresh/" + PageName(page), "memcpy of one frame");
        if (ratio > 0) std::printf("| %s | %.1f | %.1f | <= 5 |\n", PageName(page).c_str(), ratio, fresh);
    }
    return 0;
}
