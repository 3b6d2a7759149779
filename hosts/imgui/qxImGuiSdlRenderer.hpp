#pragma once
// The panels' textures for ImGui's SDL renderer backend
// (imgui_impl_sdlrenderer): SDL textures, an ImTextureID being an
// SDL_Texture*.

#include "hosts/imgui/qxImGuiPanel.hpp"

struct SDL_Renderer;

namespace qxImGui {

class TSdlRendererSink : public TTextureSink {
public:
    // The renderer stays the program's and must outlive the textures.
    explicit TSdlRendererSink(SDL_Renderer* Renderer) : FRenderer(Renderer) {}
    // Raises EOutOfResources with SDL's reason when SDL makes no texture.
    ImTextureID Create(int Width, int Height) override;
    void Update(ImTextureID Texture, const TBitmap& Picture, const TRect& Area) override;
    void Destroy(ImTextureID Texture) override;

private:
    SDL_Renderer* FRenderer;
};

}  // namespace qxImGui
