// Live data from another thread: a worker produces 8 channels at 10 kHz
// (sines with noise, or a WAV file's channels) and hands them to the loop's
// thread in batches through TThread::Queue. The loop shows them in an
// analog graph holding 100 000 samples, a VU meter and a seven-segment
// display of the level, and a digital graph of the channels above zero;
// the pictures are drawn 60 times a second whatever the data rate.
//
//   live-scope [FILE.wav]                       a window
//   live-scope --seconds N [--picture P.png] [FILE.wav]
//                                               headless for N seconds of real time: prints
//                                               the samples drawn and the CPU used, and
//                                               writes the form's last picture into P.png
//   live-scope --samples N [--picture P.png] [FILE.wav]
//                                               headless, N samples as fast as they come,
//                                               then one frame: always the same picture

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "graphs/qxAGraph.hpp"
#include "graphs/qxDGraph.hpp"
#include "indicators/qxSevenSegDisplay.hpp"
#include "meters/qxVumeter.hpp"
#include "package/qxGlowpanelReg.hpp"
#include "platform/ExtCtrls.hpp"
#include "platform/Forms.hpp"
#include "platform/backends/Runner.hpp"
#include "platform/backends/Window.hpp"

namespace {

constexpr int kChannels = 8;
constexpr int kRate = 10000;       // samples a second, each channel
constexpr int kBatch = kRate / 100;  // handed over every 10 ms
using TSample = std::array<double, kChannels>;

// Where the samples come from: sines with noise, or a WAV file's 16-bit
// channels (as many as it has, the rest silent), taken at 10 kHz.
class TSource {
public:
    explicit TSource(const std::string& WavFile) {
        if (!WavFile.empty()) ReadWav(WavFile);
    }
    TSample Next() {
        TSample sample{};
        if (!FWav.empty()) {
            const std::size_t frame = (FIndex * FWavRate / kRate) % (FWav.size() / FWavChannels);
            for (int c = 0; c < std::min(kChannels, FWavChannels); ++c)
                sample[c] = FWav[frame * FWavChannels + c] / 32768.0 * 50 + 50;
        } else {
            const double t = static_cast<double>(FIndex) / kRate;
            for (int c = 0; c < kChannels; ++c)
                sample[c] = 50 + 40 * std::sin(2 * std::numbers::pi * (c + 1) * t) + FNoise(FRandom);
        }
        ++FIndex;
        return sample;
    }

private:
    void ReadWav(const std::string& File) {
        std::ifstream in(File, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto u16 = [&](std::size_t At) { return std::uint16_t(std::uint8_t(bytes[At]) | std::uint8_t(bytes[At + 1]) << 8); };
        const auto u32 = [&](std::size_t At) { return std::uint32_t(u16(At) | std::uint32_t(u16(At + 2)) << 16); };
        if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
            throw Exception(File + ": not a WAV file");
        for (std::size_t at = 12; at + 8 <= bytes.size();) {
            const std::uint32_t size = u32(at + 4);
            const std::size_t body = at + 8;
            if (body + size > bytes.size()) break;
            if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
                if (u16(body) != 1 || u16(body + 14) != 16) throw Exception(File + ": only 16-bit PCM is read");
                FWavChannels = u16(body + 2);
                FWavRate = u32(body + 4);
            } else if (std::memcmp(&bytes[at], "data", 4) == 0 && FWavChannels > 0) {
                FWav.resize(size / 2);
                std::memcpy(FWav.data(), &bytes[body], FWav.size() * 2);
            }
            at = body + size + size % 2;
        }
        if (FWav.empty() || FWavChannels == 0 || FWavRate == 0) throw Exception(File + ": no 16-bit PCM samples");
    }

    std::uint64_t FIndex = 0;
    std::mt19937 FRandom{1};
    std::normal_distribution<double> FNoise{0, 2};
    std::vector<std::int16_t> FWav;
    int FWavChannels = 0;
    std::uint64_t FWavRate = 0;
};

class TScopeForm;

// Produces in real time and queues each batch for the form; a batch for a
// form that is gone is dropped.
class TProducer : public TThread {
public:
    // Limit: that many samples as fast as they come, then stop; 0: for
    // ever, at 10 kHz.
    TProducer(TScopeForm* Form, const std::string& WavFile, std::uint64_t Limit = 0)
        : FForm(Form), FSource(WavFile), FLimit(Limit) {}

protected:
    void Execute() override;

private:
    TScopeForm* FForm;
    TSource FSource;
    std::uint64_t FLimit;
};

class TScopeForm : public TForm {
public:
    explicit TScopeForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("Live scope");
        SetClientWidth(640);
        SetClientHeight(404);
        FGraph = Place(new TqxAGraph(this), "Graph", 8, 8, 560, 240);
        FGraph->SetValuePosition(qxAGraph::vpFullWidth);
        FGraph->SetTraces({qxAGraph::Trace1, qxAGraph::Trace2, qxAGraph::Trace3, qxAGraph::Trace4, qxAGraph::Trace5,
                           qxAGraph::Trace6, qxAGraph::Trace7, qxAGraph::Trace8});
        FGraph->SetMaxItems(100000);
        FBits = Place(new TqxDGraph(this), "Bits", 8, 256, 560, 140);
        FBits->SetNumTraces(kChannels);
        FBits->SetValuePosition(qxDGraph::vpFullWidth);
        FBits->SetMaxItems(2000);
        FMeter = Place(new TqxVuMeter(this), "Meter", 584, 8, 20, 196);
        FLevel = new TqxSevenSegDisplay(this);
        FLevel->SetName("Level");
        FLevel->SetParent(this);
        FLevel->SetDigitWidth(18);  // three digits of 18 x 24, sized by the display
        FLevel->SetDigitCount(3);
        FLevel->SetFillWithZero(false);
        FLevel->SetBounds(576, 212, 54, 24);
        // The pictures follow the data at 60 frames a second.
        auto* frames = new TTimer(this);
        frames->SetInterval(16);
        frames->OnTimer = [this](TObject*) { ShowFrame(); };
    }

    // The loop's thread: a batch of samples.
    void Take(const std::vector<TSample>& Batch) {
        for (const TSample& sample : Batch) {
            // Numbers straight in: painted once a frame, not per sample.
            FGraph->AddValues(sample, false);
            if (++FDecimate % 50 == 0) {
                std::array<bool, kChannels> above{};
                for (int c = 0; c < kChannels; ++c) above[c] = sample[c] > 50;
                FBits->AddValues(above, false);
            }
            FPeak = std::max(FPeak, std::max(sample[0], sample[1]));
        }
        FSamples += Batch.size();
        FChanged = true;
    }
    std::uint64_t Samples() const { return FSamples; }
    std::uint64_t Frames() const { return FFrames; }

    void ShowFrame() {
        if (!FChanged) return;
        FChanged = false;
        ++FFrames;
        FGraph->Paint();
        FBits->Paint();
        const int level = std::clamp(static_cast<int>(FPeak), 0, 100);
        FMeter->SetLeftValue(level);
        FMeter->SetRightValue(level);
        FLevel->SetValueInt(level);
        FPeak = 0;
    }

private:
    template <class T>
    T* Place(T* Control, const char* Name, int Left, int Top, int Width, int Height) {
        Control->SetName(Name);
        Control->SetParent(this);
        Control->SetBounds(Left, Top, Width, Height);
        return Control;
    }

    TqxAGraph* FGraph;
    TqxDGraph* FBits;
    TqxVuMeter* FMeter;
    TqxSevenSegDisplay* FLevel;
    double FPeak = 0;
    std::uint64_t FSamples = 0;
    std::uint64_t FFrames = 0;
    std::uint64_t FDecimate = 0;
    bool FChanged = false;
};

void TProducer::Execute() {
    using namespace std::chrono;
    auto next = steady_clock::now();
    for (std::uint64_t made = 0; !Terminated() && (FLimit == 0 || made < FLimit);) {
        std::vector<TSample> batch(FLimit == 0 ? kBatch : std::min<std::uint64_t>(kBatch, FLimit - made));
        for (TSample& sample : batch) sample = FSource.Next();
        made += batch.size();
        TScopeForm* form = FForm;
        Queue(this, [form, batch = std::move(batch)] { form->Take(batch); }, form);
        if (FLimit != 0) continue;
        next += milliseconds(1000 * kBatch / kRate);
        std::this_thread::sleep_until(next);
    }
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& T) { return T.tv_sec + T.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void ReportCpu(const TScopeForm& Form, double Seconds, double Cpu) {
    std::cout << "live-scope: " << Seconds << " s, " << Form.Samples() << " samples of " << kChannels
              << " channels, " << Form.Frames() << " frames drawn, CPU " << Cpu << " s (" << 100 * Cpu / Seconds
              << " % of one core)" << std::endl;
}

// Headless, the loop's work done as the window's loop does it: for Seconds
// of real time, or until Samples have been drawn (then one frame).
int RunHeadless(double Seconds, std::uint64_t Samples, const std::string& Picture, const std::string& WavFile) {
    TScopeForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    TProducer producer(form, WavFile, Samples);
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    producer.Start();
    if (Samples > 0) {
        while (form->Samples() < Samples) CheckSynchronize();
        form->ShowFrame();
        std::cout << "live-scope: " << form->Samples() << " samples of " << kChannels << " channels drawn" << std::endl;
    } else {
        while (elapsed() < Seconds) {
            CheckSynchronize();
            form->ShowFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        ReportCpu(*form, elapsed(), CpuSeconds() - cpuBefore);
    }
    producer.Terminate();
    producer.WaitFor();
    if (!Picture.empty()) PaintToBitmap(form)->SavePng(Picture);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterGlowpanelClasses();
    std::vector<char*> args(argv, argv + argc);
    std::string wav, picture;
    double seconds = 0;
    std::uint64_t samples = 0;
    try {
        // Takes this program's own options out; RunProgram reads the rest.
        for (std::size_t i = 1; i < args.size();) {
            const std::string arg = args[i];
            const bool valued = (arg == "--seconds" || arg == "--samples" || arg == "--picture") && i + 1 < args.size();
            if (valued && arg == "--seconds") seconds = std::stod(args[i + 1]);
            if (valued && arg == "--samples") samples = std::stoull(args[i + 1]);
            if (valued && arg == "--picture") picture = args[i + 1];
            if (!valued && arg.ends_with(".wav")) wav = arg;
            const std::size_t taken = valued ? 2 : arg.ends_with(".wav") ? 1 : 0;
            if (taken == 0) ++i;
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i + taken));
        }
        if (!wav.empty()) TSource check(wav);
        if (seconds > 0 || samples > 0) return RunHeadless(seconds, samples, picture, wav);
    } catch (const std::exception& e) {
        std::cerr << "live-scope: " << e.what() << std::endl;
        return 1;
    }
    TScopeForm* form = nullptr;
    std::unique_ptr<TProducer> producer;
    const TProgram program{"live-scope", "live-scope-screens",
                           [&] {
                               Application->CreateForm(form);
                               producer = std::make_unique<TProducer>(form, wav);
                               producer->Start();
                           },
                           OpenWindowBackend};
    return RunProgram(program, static_cast<int>(args.size()), args.data());
}
