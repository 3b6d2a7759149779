#pragma once
// The desktop clipboard on X11: a connection and an unmapped window of our
// own own the CLIPBOARD selection and hand the picture to other programs as
// image/png or image/bmp (plus TARGETS and TIMESTAMP). Data larger than one
// X request goes in INCR steps, each sent when the requestor has taken the
// one before.

#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TBitmap;

class TX11Clipboard {
public:
    // Takes over Connection (an open display) and closes it at the end.
    explicit TX11Clipboard(Display* Connection);
    ~TX11Clipboard();
    TX11Clipboard(const TX11Clipboard&) = delete;
    TX11Clipboard& operator=(const TX11Clipboard&) = delete;

    int Fd() const { return ConnectionNumber(FDisplay); }
    bool Lost() const;
    // Takes the selection and offers Picture (encoded now: the caller's
    // bitmap may change or go away).
    void Own(const TBitmap& Picture);
    bool Owns() const { return FOwned; }
    // Answers everything that arrived: requests, INCR steps, the selection
    // taken by another program, requestor windows that went away.
    void Serve();
    // Sends queued requests; true when events are already waiting in Xlib's
    // queue, so the loop must not sleep on the socket.
    bool FlushAndCheckQueued();

private:
    using TBytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    struct TTransfer {
        Window Requestor;
        Atom Property;
        Atom Type;
        TBytes Data;
        std::size_t Sent;
    };
    struct TAtoms {
        Atom Clipboard, Targets, Timestamp, Incr, Png, Bmp, Clock;
    };

    void Handle(XEvent& Event);
    void Answer(const XSelectionRequestEvent& Request);
    bool Convert(Window Requestor, Atom Target, Atom Property);
    void Put(Window Requestor, Atom Property, Atom Type, const TBytes& Data);
    void Continue(Window Requestor, Atom Property);
    void Forget(Window Requestor);
    void Disown();
    Time ServerTime();

    Display* FDisplay;
    Window FWindow;
    TAtoms FAtoms{};
    std::size_t FChunk;
    bool FOwned = false;
    Time FOwnedSince = CurrentTime;
    TBytes FPng;
    TBytes FBmp;
    std::vector<TTransfer> FTransfers;
};
