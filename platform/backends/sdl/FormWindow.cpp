/*
 * Creates and drives the SDL window behind one form: the constructor sizes, places and shows it,
 * and Update then copies a changed part of the form's back buffer into the window surface and
 * sends it to the display. FWidth and FHeight keep the size in form pixels last given to the
 * window, and Update compares them with the back buffer to notice a resize. Sizes handed to SDL
 * are form pixels times FScale.
 */
#include "platform/backends/sdl/FormWindow.hpp"

#include <algorithm>

#include "platform/SysUtils.hpp"
#include "platform/backends/sdl/DesktopSession.hpp"

namespace {

// Call this straight after the SDL call that failed, since SDL_GetError gives the latest error.
[[noreturn]] void Fail(const char* What) {
    throw Exception(String("cannot ") + What + ": " + SDL_GetError());
}

}  // namespace

// The sizes are set before the body because Placement reads them; a form without width or height
// still gets one pixel.
TFormWindow::TFormWindow(TCustomForm* Form, int Scale, const TFormWindow* Owner, TDesktopSession& Session)
    : FForm(Form), FScale(Scale), FWidth(std::max(1, Form->ClientWidth())), FHeight(std::max(1, Form->ClientHeight())) {
    const TPoint at = Placement(Owner);
    // Created hidden so that the frame hints and the modal owner are in place before the window
    // first appears.
    FWindow = SDL_CreateWindow(Latin1ToUtf8(Form->Caption()).c_str(), at.X, at.Y, FWidth * FScale, FHeight * FScale,
                               SDL_WINDOW_HIDDEN);
    if (!FWindow) Fail("create a window");
    Session.HintFixedSize(FWindow, Form->BorderIcons());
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
        // An owner at x 100, 800 wide, and a form 200 wide at scale 2 give 100 + (800 - 400) / 2 =
        // 300.
        return {x + (w - FWidth * FScale) / 2, y + (h - FHeight * FScale) / 2};
    }
    // The form's own position where the window fits on the screen there.
    SDL_Rect screen;
    // Left and Top count as screen pixels; only the size is scaled.
    const SDL_Rect wanted{FForm->Left(), FForm->Top(), FWidth * FScale, FHeight * FScale};
    SDL_Rect inside;
    // The intersection equals the wanted rectangle only if the whole window lies in the usable
    // area of display 0; otherwise it is centred.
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

void TFormWindow::UpdateTitle() {
    SDL_SetWindowTitle(FWindow, Latin1ToUtf8(FForm->Caption()).c_str());
}

void TFormWindow::Update(const TRect& Area) {
    const TBitmap* buffer = FForm->BackBuffer();
    TRect area = Area;
    if (buffer->Width() != FWidth || buffer->Height() != FHeight) {
        // The form changed its size: so does the window.
        FWidth = std::max(1, buffer->Width());
        FHeight = std::max(1, buffer->Height());
        // Resizing invalidates the window surface, so it is fetched only afterwards and the whole
        // form is copied again.
        SDL_SetWindowSize(FWindow, FWidth * FScale, FHeight * FScale);
        area = FForm->ClientRect();
    }
    // Keeps CopyScaled from reading outside the back buffer.
    area = IntersectRect(area, TRect{0, 0, buffer->Width(), buffer->Height()});
    if (area.IsEmpty()) return;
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
    for (int y = Area.Top; y < Area.Bottom && y * FScale < Target->h; ++y) {
        const std::uint32_t* source = buffer->ScanLine(y) + Area.Left;
        // At scale 3, x 0 to 2 take the first source pixel and x 3 to 5 the second.
        for (int x = 0; x < width; ++x) FRow[static_cast<std::size_t>(x)] = source[x / FScale];
        // The surface can be smaller than the scaled area, so columns and rows are cut at its
        // edges.
        const int columns = std::min(width, Target->w - Area.Left * FScale);
        for (int repeat = 0; repeat < FScale && y * FScale + repeat < Target->h; ++repeat) {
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
