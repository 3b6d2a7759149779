#pragma once
// The panels' textures for ImGui's OpenGL 3 backend (imgui_impl_opengl3):
// GL textures, an ImTextureID being the texture's name. Made, updated and
// freed with the program's GL context current.

#include "hosts/imgui/qxImGuiPanel.hpp"

namespace qxImGui {

class TOpenGL3Sink : public TTextureSink {
public:
    ImTextureID Create(int Width, int Height) override;
    void Update(ImTextureID Texture, const TBitmap& Picture, const TRect& Area) override;
    void Destroy(ImTextureID Texture) override;
};

}  // namespace qxImGui
