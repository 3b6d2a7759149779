#pragma once
// What the SDL backend needs of the desktop beneath SDL's video driver, for
// one protocol: the descriptors the loop sleeps on, a display that went
// away, a window destroyed from outside, the frame of a window of fixed
// size and the clipboard served to other programs. The session finds what
// it needs of a window (its native handle, its connection) from the
// SDL_Window itself, so that nothing of the protocol crosses into the
// backend.

#include <SDL.h>

#include <vector>

#include "platform/Forms.hpp"

class TDesktopSession {
public:
    virtual ~TDesktopSession() = default;

    // SDL's video driver for this desktop, set before SDL starts.
    virtual const char* VideoDriver() const = 0;
    // The desktop in messages ("display :1").
    virtual String Desktop() const = 0;

    // A window SDL created, before it is shown: the window manager offers
    // moving, closing and what Icons ask for, never a new size.
    virtual void HintFixedSize(SDL_Window* Window, const TBorderIcons& Icons) = 0;
    // A window shown, watched from now on for being destroyed from outside;
    // WindowGone once SDL destroyed it (or abandoned it).
    virtual void WindowShown(SDL_Window* Window) = 0;
    virtual void WindowGone(Uint32 WindowId) = 0;
    // A message of the protocol's own that SDL passed on (SDL_SYSWMEVENT).
    virtual void SystemEvent(const SDL_SysWMmsg& Message) = 0;

    // The connection to the desktop broke: SDL must not be asked anything
    // more of it.
    virtual bool DisplayLost() const = 0;
    virtual bool WindowDestroyedFromOutside() const = 0;

    // The descriptors the loop sleeps on besides its own (-1: none yet).
    virtual std::vector<int> Descriptors() const = 0;
    // Sends what is queued; true when events already wait in a queue of the
    // protocol's library, so the loop must not sleep on the descriptors.
    virtual bool FlushAndCheckQueued() = 0;
    // Answers everything that arrived for the session (clipboard requests).
    virtual void Serve() = 0;
    // Offers Picture on the clipboard (taken now: the caller's bitmap may
    // change or go away).
    virtual void OwnClipboard(const TBitmap& Picture) = 0;
};
