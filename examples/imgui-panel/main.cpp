// The library's analog graph inside a Dear ImGui program (SDL2 with ImGui's
// SDL and SDL renderer backends): one ImGui window with ImGui's own sliders
// for the signal's frequency and noise beside a panel with the graph, which
// a worker thread feeds live through TThread::Queue. The loop sleeps until
// an event, a wake or the panel's next timer.
//
//   imgui-panel                    a window
//   imgui-panel --picture P.png    no window: 2000 samples of fixed settings,
//                                  drawn by SDL's software renderer into P.png

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iostream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "graphs/qxAGraph.hpp"
#include "hosts/imgui/qxImGuiPanel.hpp"
#include "hosts/imgui/qxImGuiSdlRenderer.hpp"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 300;
constexpr int kRate = 1000;  // samples a second
constexpr int kBatch = 20;   // handed over every 20 ms

// What the sliders set and the worker reads.
struct TSettings {
    std::atomic<float> Frequency{2.0f};
    std::atomic<float> Noise{0.1f};
};

class TScopeForm : public TForm {
public:
    TScopeForm() : TForm(nullptr) {
        SetClientWidth(460);
        SetClientHeight(240);
        FGraph = new TqxAGraph(this);
        FGraph->SetParent(this);
        FGraph->SetBounds(0, 0, 460, 240);
        FGraph->SetTraces({qxAGraph::Trace1, qxAGraph::Trace2});
        FGraph->SetMaxItems(kRate * 2);
    }
    // On the loop's thread: a batch of two channels.
    void Take(const std::vector<std::array<double, 2>>& Batch) {
        for (const auto& sample : Batch) FGraph->AddValues(sample, false);
        FGraph->Paint();
        FTaken += Batch.size();
    }
    std::size_t Taken() const { return FTaken; }

private:
    TqxAGraph* FGraph;
    std::size_t FTaken = 0;
};

// Makes samples of the settings; Realtime paces them at kRate, else they
// come as fast as they are made, Limit of them.
class TWorker : public TThread {
public:
    TWorker(TScopeForm* Form, const TSettings& Settings, bool Realtime, std::size_t Limit)
        : FForm(Form), FSettings(Settings), FRealtime(Realtime), FLimit(Limit) {}

protected:
    void Execute() override {
        std::uint32_t noise = 1;
        for (std::size_t made = 0; !Terminated() && (FLimit == 0 || made < FLimit); made += kBatch) {
            std::vector<std::array<double, 2>> batch;
            for (int i = 0; i < kBatch; ++i) {
                const double t = static_cast<double>(made + i) / kRate;
                noise = noise * 1664525u + 1013904223u;  // the same noise every run
                const double jitter = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 100 * FSettings.Noise;
                const double wave = std::sin(2 * std::numbers::pi * FSettings.Frequency * t);
                batch.push_back({50 + 40 * wave + jitter, 50 + 20 * wave * wave});
            }
            TThread::Queue(this, [form = FForm, batch] { form->Take(batch); }, FForm);
            if (FRealtime) std::this_thread::sleep_for(std::chrono::milliseconds(1000 * kBatch / kRate));
        }
    }

private:
    TScopeForm* FForm;
    const TSettings& FSettings;
    bool FRealtime;
    std::size_t FLimit;
};

// One ImGui frame: the sliders beside the panel.
void DrawFrame(TScopeForm& Form, TSettings& Settings) {
    ImGui::NewFrame();
    qxImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(kWidth - 20, kHeight - 20));
    ImGui::Begin("Live signal", nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::BeginGroup();
    float frequency = Settings.Frequency;
    ImGui::PushItemWidth(180);
    if (ImGui::SliderFloat("Hz", &frequency, 0.5f, 10.0f, "%.1f")) Settings.Frequency = frequency;
    float noise = Settings.Noise;
    if (ImGui::SliderFloat("noise", &noise, 0.0f, 1.0f, "%.2f")) Settings.Noise = noise;
    ImGui::PopItemWidth();
    ImGui::Text("%zu samples", Form.Taken());
    ImGui::EndGroup();
    ImGui::SameLine();
    qxImGui::Panel("scope", &Form);
    ImGui::End();
    ImGui::Render();
}

void Render(SDL_Renderer* Renderer) {
    SDL_SetRenderDrawColor(Renderer, 30, 30, 34, 255);
    SDL_RenderClear(Renderer);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

// A fixed picture: no window, a known number of samples, two frames.
int WritePicture(const char* File) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ImGui::GetIO().DisplaySize = ImVec2(kWidth, kHeight);
    ImGui::GetIO().DeltaTime = 1.0f / 60;
    ImGui_ImplSDLRenderer_Init(renderer);
    qxImGui::TSdlRendererSink sink(renderer);
    qxImGui::Init(sink);
    {
        TSettings settings;
        TScopeForm form;
        TWorker worker(&form, settings, false, 2000);
        worker.Start();
        worker.WaitFor();
        for (int frame = 0; frame < 2; ++frame) {
            ImGui_ImplSDLRenderer_NewFrame();
            DrawFrame(form, settings);
            Render(renderer);
        }
        TBitmap picture;
        picture.SetSize(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(picture.ScanLine(y), static_cast<const char*>(surface->pixels) + y * surface->pitch, kWidth * 4);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) picture.ScanLine(y)[x] &= 0xFFFFFFu;
        picture.SavePng(File);
    }
    qxImGui::Shutdown();
    ImGui_ImplSDLRenderer_Shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return 0;
}

int RunWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::cerr << "imgui-panel: cannot open a window (" << SDL_GetError() << ")\n";
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("qxGlowpanel in Dear ImGui", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::cerr << "imgui-panel: cannot open a window (" << SDL_GetError() << ")\n";
        return 1;
    }
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
    qxImGui::TSdlRendererSink sink(renderer);
    qxImGui::Init(sink);
    // A call queued by the worker ends the wait for events.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    qxImGui::SetWakeHandler([wakeEvent] {
        SDL_Event event{};
        event.type = wakeEvent;
        SDL_PushEvent(&event);
    });
    {
        TSettings settings;
        TScopeForm form;
        TWorker worker(&form, settings, true, 0);
        worker.Start();
        for (bool done = false; !done;) {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, qxImGui::NextTimeout())) {
                do {
                    ImGui_ImplSDL2_ProcessEvent(&event);
                    done = done || event.type == SDL_QUIT;
                } while (SDL_PollEvent(&event));
            }
            ImGui_ImplSDLRenderer_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            DrawFrame(form, settings);
            Render(renderer);
            SDL_RenderPresent(renderer);
        }
        worker.Terminate();
        worker.WaitFor();
    }
    qxImGui::Shutdown();
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 1 && !(argc == 3 && std::strcmp(argv[1], "--picture") == 0)) {
        std::cerr << "usage: imgui-panel [--picture FILE.png]\n";
        return 2;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    int status = 1;
    try {
        status = argc == 3 ? WritePicture(argv[2]) : RunWindow();
    } catch (const std::exception& e) {
        std::cerr << "imgui-panel: " << e.what() << "\n";
    }
    ImGui::DestroyContext();
    return status;
}
