// The OpenGL 3 sink on Mesa's software GL under a private X server
// (ctest runs this under xvfb-run): every docs/panels panel, drawn through
// imgui_impl_opengl3 and read back with glReadPixels, is the headless
// picture; a change shows after uploading only its area.

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <SDL.h>
#include <imgui_impl_opengl3.h>

#include <sstream>
#include <vector>

#include "HostedPanels.hpp"
#include "ImGuiRig.hpp"
#include "TestSupport.hpp"
#include "hosts/imgui/qxImGuiOpenGL3.hpp"
#include "meters/qxGauge.hpp"

namespace {

// Counts what the sink uploads.
class TCountingSink : public qxImGui::TOpenGL3Sink {
public:
    // Notes the area and then hands the call on to the real sink, so the texture is still updated
    // and the picture read back stays true.
    void Update(ImTextureID Texture, const TBitmap& Picture, const TRect& Area) override {
        Uploaded.push_back(Area);
        TOpenGL3Sink::Update(Texture, Picture, Area);
    }
    std::vector<TRect> Uploaded;
};

// Owns the SDL window, the GL context and the ImGui context for one test. The constructor only
// records in Skip why no context could be had, so a test has to check Skip before it calls Frame.
class ImGuiOpenGL3 : public ::testing::Test {
protected:
    static constexpr int kSize = 600;
    ImGuiOpenGL3() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Skip = std::string("no display for OpenGL: ") + SDL_GetError();
            return;
        }
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        Window = SDL_CreateWindow("gl", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        Context = Window ? SDL_GL_CreateContext(Window) : nullptr;
        if (!Context) {
            Skip = std::string("no OpenGL 3 context: ") + SDL_GetError();
            return;
        }
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(kSize, kSize);
        io.DeltaTime = 1.0f;
        ImGui_ImplOpenGL3_Init("#version 130");
        qxImGui::Init(Sink);
    }
    ~ImGuiOpenGL3() override {
        // Context is null after either early return in the constructor, and then ImGui was never
        // set up. Otherwise the teardown runs in reverse: the sink and the backend go while the GL
        // context they use still exists.
        if (Context) {
            qxImGui::Shutdown();
            ImGui_ImplOpenGL3_Shutdown();
            ImGui::DestroyContext();
            SDL_GL_DeleteContext(Context);
        }
        if (Window) SDL_DestroyWindow(Window);
        SDL_Quit();
    }

    // A frame of Form's panel; its picture read back from the framebuffer.
    std::unique_ptr<TBitmap> Frame(TCustomForm* Form) {
        // The order matters: the backend and ImGui must have begun their frame before
        // qxImGui::NewFrame, and that comes before the panel.
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        qxImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("gl", nullptr, ImGuiWindowFlags_NoDecoration);
        qxImGui::Panel("panel", Form);
        // Refers to the last item submitted, so it has to directly follow Panel and come before
        // End.
        const ImVec2 origin = ImGui::GetItemRectMin();
        ImGui::End();
        ImGui::Render();
        glViewport(0, 0, kSize, kSize);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        const int width = Form->ClientWidth(), height = Form->ClientHeight();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        // A pixel takes 4 bytes, so with this alignment rows follow each other without padding, as
        // the vector expects.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // GL's rows count from the bottom.
        glReadPixels(static_cast<int>(origin.x), kSize - static_cast<int>(origin.y) - height, width, height, GL_BGRA,
                     GL_UNSIGNED_BYTE, pixels.data());
        auto picture = std::make_unique<TBitmap>();
        picture->SetSize(width, height);
        // Turns the rows over: with a height of 100, row 0 of the picture comes from row 99 of the
        // pixels. The mask drops the alpha byte.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture->ScanLine(y)[x] = pixels[static_cast<std::size_t>(height - 1 - y) * width + x] & 0xFFFFFFu;
        return picture;
    }

    std::string Skip;
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
    TCountingSink Sink;
};

}  // namespace

TEST_F(ImGuiOpenGL3, EveryDocsPanelIsTheHeadlessPicture) {
    if (!Skip.empty()) GTEST_SKIP() << Skip;
    for (const std::string& dfm : DocsPanels()) {
        SCOPED_TRACE(dfm);
        std::ostringstream events;
        const std::unique_ptr<TForm> form = WatchedForm(dfm, events);
        // The panel starts inside the window's padding; a form that did not fit would be clipped
        // and could not be read back whole.
        ASSERT_LE(form->ClientWidth(), kSize - 20);
        ASSERT_LE(form->ClientHeight(), kSize - 20);
        EXPECT_TRUE(SamePixels(*Frame(form.get()), *HeadlessPanelShot(dfm)));
    }
}

TEST_F(ImGuiOpenGL3, AChangeUploadsOnlyItsArea) {
    if (!Skip.empty()) GTEST_SKIP() << Skip;
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* gauge = new TqxGauge(&form);
    gauge->SetParent(&form);
    gauge->SetBounds(16, 40, 168, 17);
    Frame(&form);
    // Forgets what the first frame uploaded, so that only the areas of the position change are
    // checked.
    Sink.Uploaded.clear();
    gauge->SetPosition(60);
    const std::unique_ptr<TBitmap> shown = Frame(&form);
    ASSERT_FALSE(Sink.Uploaded.empty());
    // The gauge covers x from 16 to 16 + 168 = 184 and y from 40 to 40 + 17 = 57, in the form's
    // coordinates.
    for (const TRect& area : Sink.Uploaded) {
        EXPECT_GE(area.Left, 16);
        EXPECT_GE(area.Top, 40);
        EXPECT_LE(area.Right, 184);
        EXPECT_LE(area.Bottom, 57);
    }
    EXPECT_TRUE(SamePixels(*shown, *PaintToBitmap(&form)));
}
