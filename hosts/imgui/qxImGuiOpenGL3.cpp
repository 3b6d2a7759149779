/*
 * Makes, fills and frees the GL textures that panels are drawn from. An ImTextureID holds the
 * texture's integer name rather than a pointer to anything, packed by Create and unpacked by Name.
 * Create and Update put back the texture binding and the unpack settings they change, because the
 * program's own renderer shares the GL context.
 */
#include "hosts/imgui/qxImGuiOpenGL3.hpp"

#include <GL/gl.h>

#include <cstdint>

namespace qxImGui {

namespace {

GLuint Name(ImTextureID Texture) {
    return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(Texture));
}

// Binds Texture while it lives, then the one bound before.
class TBound {
public:
    explicit TBound(GLuint Texture) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &FPrevious);
        glBindTexture(GL_TEXTURE_2D, Texture);
    }
    ~TBound() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(FPrevious)); }
    TBound(const TBound&) = delete;
    TBound& operator=(const TBound&) = delete;

private:
    GLint FPrevious = 0;
};

}  // namespace

// The back buffer's 0x00RRGGBB words are BGRA bytes; kept as RGB, the
// unused byte is no transparency, and nearest filtering keeps pixels sharp.
ImTextureID TOpenGL3Sink::Create(int Width, int Height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (texture == 0) throw EOutOfResources("OpenGL makes no panel texture");
    const TBound bound(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No pixels are given, so the texture's contents are undefined until Update has filled them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, Width, Height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

void TOpenGL3Sink::Update(ImTextureID Texture, const TBitmap& Picture, const TRect& Area) {
    const TBound bound(Name(Texture));
    GLint rowLength = 0;
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // GL steps by the full picture width between rows: for a 30 pixel wide Area in a 200 pixel
    // wide picture it reads 30 words and skips 170. With a row length of 0 it would step by Area's
    // own width and the rows would come out sheared.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, Picture.Width());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, Area.Left, Area.Top, Area.Width(), Area.Height(), GL_BGRA, GL_UNSIGNED_BYTE,
                    Picture.ScanLine(Area.Top) + Area.Left);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void TOpenGL3Sink::Destroy(ImTextureID Texture) {
    const GLuint texture = Name(Texture);
    glDeleteTextures(1, &texture);
}

}  // namespace qxImGui
