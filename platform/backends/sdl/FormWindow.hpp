#pragma once
// One form in one SDL window: the back buffer goes into a streaming texture
// (only the changed area is uploaded) that is shown Scale times larger with
// sharp pixels. The window has the form's client size, is not resizable and,
// where the window manager honours it, has no maximise box.

#include <SDL.h>
#include <X11/Xlib.h>

#include "Forms.hpp"

class TFormWindow {
public:
    // Owner: a window to centre on and stay above (a modal box), or none.
    TFormWindow(TCustomForm* Form, int Scale, const TFormWindow* Owner);
    ~TFormWindow();
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    TCustomForm* Form() const { return FForm; }
    Uint32 Id() const { return SDL_GetWindowID(FWindow); }
    int Scale() const { return FScale; }
    // The X connection SDL uses.
    Display* XDisplay() const;

    void UpdateTitle();
    // Uploads Area of the back buffer (form coordinates) and shows the window.
    void Update(const TRect& Area);
    // Shows the last uploaded picture again (the window was exposed).
    void Redraw();
    // The display went away: SDL would wait forever for its answers, so the
    // window is left as it is.
    void Abandon() { FAbandoned = true; }

private:
    void CreateTexture();
    void ApplyBorderHints();
    TPoint Placement(const TFormWindow* Owner) const;

    TCustomForm* FForm;
    int FScale;
    int FWidth;
    int FHeight;
    SDL_Window* FWindow = nullptr;
    SDL_Renderer* FRenderer = nullptr;
    SDL_Texture* FTexture = nullptr;
    bool FAbandoned = false;
};
