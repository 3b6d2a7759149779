/*
 * Keeps one SDL window showing the back buffer of one form. The constructor creates the window
 * hidden, sets its hints and owner, and only then shows it and draws the first picture. Later
 * pictures go through Update, which follows a changed buffer size, clips the area, lets CopyScaled
 * write it into the window surface and sends that rectangle to the screen. FWidth and FHeight
 * count form pixels; times FScale they are window pixels.
 */
#include "platform/backends/sdl/FormWindow.hpp"

#include <SDL_syswm.h>

#include <algorithm>

namespace {

// _MOTIF_WM_HINTS: the window manager draws only the frame parts and offers
// only the functions named here.
struct TMotifHints {
    // Xlib takes 32-bit property items as an array of long, also where long has 64 bits, so each
    // field must stay the size of a long.
    unsigned long Flags, Functions, Decorations;
    long InputMode;
    unsigned long State;
};
constexpr unsigned long kHintFunctions = 1, kHintDecorations = 2;
constexpr unsigned long kFuncMove = 4, kFuncMinimize = 8, kFuncClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32;

// Captions hold 8-bit (Latin-1) characters; window titles are UTF-8.
String Utf8(const String& Latin1) {
    String out;
    // Reading the bytes as unsigned char keeps those from 0x80 up positive where char is signed;
    // the comparison and the shift depend on it.
    for (const unsigned char c : Latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Two bytes carry the eight bits: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The X11 side of an SDL window; none on another video driver.
bool X11Info(SDL_Window* Window, SDL_SysWMinfo& Info) {
    // SDL fills Info only when the caller has first stored the SDL version it was compiled with.
    SDL_VERSION(&Info.version);
    return SDL_GetWindowWMInfo(Window, &Info) && Info.subsystem == SDL_SYSWM_X11;
}

[[noreturn]] void Fail(const char* What) {
    throw Exception(String("cannot ") + What + ": " + SDL_GetError());
}

}  // namespace

TFormWindow::TFormWindow(TCustomForm* Form, int Scale, const TFormWindow* Owner)
    : FForm(Form), FScale(Scale), FWidth(std::max(1, Form->ClientWidth())), FHeight(std::max(1, Form->ClientHeight())) {
    // Placement reads FWidth and FHeight, so both must be set by now; they are at least 1, even
    // for a form without a client area.
    const TPoint at = Placement(Owner);
    FWindow = SDL_CreateWindow(Utf8(Form->Caption()).c_str(), at.X, at.Y, FWidth * FScale, FHeight * FScale,
                               SDL_WINDOW_HIDDEN);
    if (!FWindow) Fail("create a window");
    ApplyBorderHints();
    if (Owner) SDL_SetWindowModalFor(FWindow, Owner->FWindow);
    SDL_ShowWindow(FWindow);
    Update(Form->ClientRect());
}

TFormWindow::~TFormWindow() {
    if (!FAbandoned) SDL_DestroyWindow(FWindow);
}

TPoint TFormWindow::Placement(const TFormWindow* Owner) const {
    if (Owner) {
        int x, y, w, h;
        SDL_GetWindowPosition(Owner->FWindow, &x, &y);
        SDL_GetWindowSize(Owner->FWindow, &w, &h);
        // Centres in screen pixels: an owner at x = 100 that is 600 wide and a window 200 wide
        // give 100 + 400 / 2 = 300.
        return {x + (w - FWidth * FScale) / 2, y + (h - FHeight * FScale) / 2};
    }
    // The form's own position where the window fits on the screen there.
    SDL_Rect screen;
    const SDL_Rect wanted{FForm->Left(), FForm->Top(), FWidth * FScale, FHeight * FScale};
    SDL_Rect inside;
    // The intersection equals the wanted rectangle only when all of it lies in the usable area of
    // the first display. If it sticks out, or the bounds are unknown, the window is centred.
    if (SDL_GetDisplayUsableBounds(0, &screen) == 0 && SDL_IntersectRect(&screen, &wanted, &inside) &&
        SDL_RectEquals(&inside, &wanted))
        return {wanted.x, wanted.y};
    return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
}

TPoint TFormWindow::ScreenOrigin() const {
    TPoint origin;
    SDL_GetWindowPosition(FWindow, &origin.X, &origin.Y);
    return origin;
}

Display* TFormWindow::XDisplay() const {
    SDL_SysWMinfo info;
    return X11Info(FWindow, info) ? info.info.x11.display : nullptr;
}

Window TFormWindow::XWindow() const {
    SDL_SysWMinfo info;
    return X11Info(FWindow, info) ? info.info.x11.window : 0;
}

void TFormWindow::ApplyBorderHints() {
    SDL_SysWMinfo info;
    if (!X11Info(FWindow, info)) return;
    const TBorderIcons icons = FForm->BorderIcons();
    // Moving and closing are offered for every form, the minimise box only if the form asks for
    // it. No bit for resizing or maximising is set.
    TMotifHints hints{kHintFunctions | kHintDecorations, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle, 0, 0};
    if (icons.Contains(TBorderIcon::biSystemMenu)) hints.Decorations |= kDecorMenu;
    if (icons.Contains(TBorderIcon::biMinimize)) {
        hints.Functions |= kFuncMinimize;
        hints.Decorations |= kDecorMinimize;
    }
    Display* display = info.info.x11.display;
    const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // 32 is the item size in bits, and the last argument counts items, not bytes: five longs.
    XChangeProperty(display, info.info.x11.window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hints), sizeof hints / sizeof(long));
}

void TFormWindow::UpdateTitle() {
    SDL_SetWindowTitle(FWindow, Utf8(FForm->Caption()).c_str());
}

void TFormWindow::Update(const TRect& Area) {
    const TBitmap* buffer = FForm->BackBuffer();
    TRect area = Area;
    if (buffer->Width() != FWidth || buffer->Height() != FHeight) {
        // The form changed its size: so does the window.
        FWidth = std::max(1, buffer->Width());
        FHeight = std::max(1, buffer->Height());
        SDL_SetWindowSize(FWindow, FWidth * FScale, FHeight * FScale);
        // A resize makes the old window surface invalid, so the whole form is copied, not just the
        // area asked for.
        area = FForm->ClientRect();
    }
    // CopyScaled reads the buffer without checking its bounds, so the area must be clipped to the
    // buffer here.
    area = IntersectRect(area, TRect{0, 0, buffer->Width(), buffer->Height()});
    if (area.IsEmpty()) return;
    // Fetched anew on each call, because a surface from before a resize must not be used again.
    SDL_Surface* surface = SDL_GetWindowSurface(FWindow);
    if (!surface) Fail("draw in a window");
    CopyScaled(area, surface);
    const SDL_Rect shown{area.Left * FScale, area.Top * FScale, (area.Right - area.Left) * FScale,
                         (area.Bottom - area.Top) * FScale};
    SDL_UpdateWindowSurfaceRects(FWindow, &shown, 1);
}

// Nearest scaling by a whole number is exact: each form pixel becomes a
// Scale x Scale block. The surface may have another pixel format than the
// back buffer's 0x00RRGGBB words; SDL converts each row.
void TFormWindow::CopyScaled(const TRect& Area, SDL_Surface* Target) {
    const TBitmap* buffer = FForm->BackBuffer();
    const int width = (Area.Right - Area.Left) * FScale;
    FRow.resize(static_cast<std::size_t>(width));
    if (SDL_MUSTLOCK(Target)) SDL_LockSurface(Target);
    const int bytesPerPixel = Target->format->BytesPerPixel;
    // The tests against the height and width of Target keep the writes inside a surface that is
    // smaller than the scaled picture.
    for (int y = Area.Top; y < Area.Bottom && y * FScale < Target->h; ++y) {
        const std::uint32_t* source = buffer->ScanLine(y) + Area.Left;
        // With a scale of 3, x = 0 to 2 read source[0] and x = 3 to 5 read source[1]. The widened
        // row is built once and then written FScale times.
        for (int x = 0; x < width; ++x) FRow[static_cast<std::size_t>(x)] = source[x / FScale];
        const int columns = std::min(width, Target->w - Area.Left * FScale);
        for (int repeat = 0; repeat < FScale && y * FScale + repeat < Target->h; ++repeat) {
            // Pitch is the length of a surface row in bytes and may include padding, so rows are
            // stepped by it. With Left = 10, a scale of 2 and 4 bytes per pixel, writing starts 80
            // bytes into the row.
            auto* target = static_cast<std::uint8_t*>(Target->pixels) + (y * FScale + repeat) * Target->pitch +
                           Area.Left * FScale * bytesPerPixel;
            SDL_ConvertPixels(columns, 1, SDL_PIXELFORMAT_RGB888, FRow.data(), width * 4, Target->format->format,
                              target, Target->pitch);
        }
    }
    if (SDL_MUSTLOCK(Target)) SDL_UnlockSurface(Target);
}

void TFormWindow::Redraw() {
    Update(FForm->ClientRect());
}
