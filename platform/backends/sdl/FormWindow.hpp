#pragma once
// One form in one SDL window: the changed area of the back buffer is copied
// into the window's surface, each pixel as a Scale x Scale block, and only
// that area is sent to the display. The window has the form's client size,
// is not resizable and, where the window manager honours it, has no
// maximise box.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Forms.hpp"

class TDesktopSession;

class TFormWindow {
public:
    // Owner: a window to centre on and stay above (a modal box), or none.
    // Session gives the window its frame before it is shown.
    TFormWindow(TCustomForm* Form, int Scale, const TFormWindow* Owner, TDesktopSession& Session);
    ~TFormWindow();
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    TCustomForm* Form() const { return FForm; }
    Uint32 Id() const { return SDL_GetWindowID(FWindow); }
    SDL_Window* Handle() const { return FWindow; }
    int Scale() const { return FScale; }
    // The top-left corner of the window on the screen.
    TPoint ScreenOrigin() const;

    void UpdateTitle();
    // Shows Area of the back buffer (form coordinates).
    void Update(const TRect& Area);
    // Shows the whole picture again (the window was exposed).
    void Redraw();
    // The display went away: SDL would wait forever for its answers, so the
    // window is left as it is.
    void Abandon() { FAbandoned = true; }

private:
    void CopyScaled(const TRect& Area, SDL_Surface* Surface);
    TPoint Placement(const TFormWindow* Owner) const;

    TCustomForm* FForm;
    int FScale;
    int FWidth;
    int FHeight;
    SDL_Window* FWindow = nullptr;
    // One scaled row of the back buffer on its way to the surface.
    std::vector<std::uint32_t> FRow;
    bool FAbandoned = false;
};
