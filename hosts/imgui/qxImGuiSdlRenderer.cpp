#include "hosts/imgui/qxImGuiSdlRenderer.hpp"

#include <SDL.h>

namespace qxImGui {

// The back buffer's 0x00RRGGBB words are SDL's RGB888; without blending
// and with nearest scaling every pixel is shown as it is.
ImTextureID TSdlRendererSink::Create(int Width, int Height) {
    SDL_Texture* texture =
        SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, Width, Height);
    if (!texture) throw EOutOfResources(String("SDL makes no panel texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

void TSdlRendererSink::Update(ImTextureID Texture, const TBitmap& Picture, const TRect& Area) {
    const SDL_Rect rect{Area.Left, Area.Top, Area.Width(), Area.Height()};
    SDL_UpdateTexture(static_cast<SDL_Texture*>(Texture), &rect, Picture.ScanLine(Area.Top) + Area.Left,
                      Picture.Width() * 4);
}

void TSdlRendererSink::Destroy(ImTextureID Texture) {
    SDL_DestroyTexture(static_cast<SDL_Texture*>(Texture));
}

}  // namespace qxImGui
