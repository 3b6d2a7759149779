/*
 * Offers one picture, encoded twice, to other X clients. Own stores the bytes and claims the
 * selection; Serve then drains events into Handle, which sends requests through Answer, Convert
 * and Put, property deletions to Continue, and losses to Disown or Forget. Large pictures live on
 * in FTransfers, keyed by requestor window and property, and advance only while Serve runs, so the
 * loop has to keep calling it.
 */
#include "platform/backends/x11/X11Clipboard.hpp"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "platform/Graphics.hpp"
#include "platform/backends/x11/XConnection.hpp"

namespace {

// Room for the ChangeProperty request's own header within one request.
constexpr long kRequestHeader = 64;
// How long taking the selection waits for the server's timestamp.
constexpr int kTimestampWaitMs = 1000;

const unsigned char* Bytes(const std::vector<std::uint8_t>& Data, std::size_t Offset) {
    return Data.data() + Offset;
}

}  // namespace

TX11Clipboard::TX11Clipboard(Display* Connection) : FDisplay(Connection) {
    WatchConnection(FDisplay, true);
    // Not the extended (BIG-REQUESTS) size: larger pictures go in INCR
    // steps that every requestor understands.
    FChunk = static_cast<std::size_t>(XMaxRequestSize(FDisplay) * 4 - kRequestHeader);
    FWindow = XCreateSimpleWindow(FDisplay, DefaultRootWindow(FDisplay), 0, 0, 1, 1, 0, 0, 0);
    // Property changes on our own window give us server timestamps.
    XSelectInput(FDisplay, FWindow, PropertyChangeMask);
    // The order has to match the fields of TAtoms, which is filled by position below.
    const char* names[] = {"CLIPBOARD", "TARGETS", "TIMESTAMP", "INCR", "image/png", "image/bmp", "QX_CLOCK"};
    Atom atoms[std::size(names)];
    XInternAtoms(FDisplay, const_cast<char**>(names), std::size(names), False, atoms);
    FAtoms = {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6]};
}

TX11Clipboard::~TX11Clipboard() {
    if (!Lost()) XDestroyWindow(FDisplay, FWindow);
    // Closing may still talk to the server, so the connection stays watched until afterwards;
    // forgotten earlier, a break here would go to the previous I/O error handler.
    XCloseDisplay(FDisplay);
    ForgetConnection(FDisplay);
}

bool TX11Clipboard::Lost() const {
    return ConnectionLost(FDisplay);
}

void TX11Clipboard::Own(const TBitmap& Picture) {
    if (Lost()) return;
    // New buffers rather than changed ones: transfers still running share the old bytes and finish
    // with the picture they began.
    FPng = std::make_shared<const std::vector<std::uint8_t>>(Picture.PngBytes());
    FBmp = std::make_shared<const std::vector<std::uint8_t>>(Picture.BmpBytes());
    FOwnedSince = ServerTime();
    XSetSelectionOwner(FDisplay, FAtoms.Clipboard, FWindow, FOwnedSince);
    // XSetSelectionOwner reports no result, and the server ignores a claim older than the last
    // change of owner, so asking back is how a refusal shows.
    FOwned = XGetSelectionOwner(FDisplay, FAtoms.Clipboard) == FWindow;
    if (!FOwned) Disown();
}

// Leaves FTransfers alone: each entry holds its own reference to the bytes, so a requestor halfway
// through still gets the rest.
void TX11Clipboard::Disown() {
    FOwned = false;
    FPng.reset();
    FBmp.reset();
}

// A zero-length append to our own window answers with a PropertyNotify that
// carries the server time, which the selection rules ask for instead of
// CurrentTime.
Time TX11Clipboard::ServerTime() {
    XChangeProperty(FDisplay, FWindow, FAtoms.Clock, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(FDisplay);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimestampWaitMs);
    XEvent event;
    while (!Lost()) {
        // Takes just this kind of event out of the queue; requests that arrive meanwhile stay
        // there for Serve.
        if (XCheckTypedWindowEvent(FDisplay, FWindow, PropertyNotify, &event)) return event.xproperty.time;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd fd{Fd(), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    // Reached on a timeout or a lost connection. Answer then accepts a request of any time, having
    // nothing to compare it with.
    return CurrentTime;
}

void TX11Clipboard::Serve() {
    while (!Lost() && XPending(FDisplay) > 0) {
        XEvent event;
        XNextEvent(FDisplay, &event);
        Handle(event);
    }
}

bool TX11Clipboard::FlushAndCheckQueued() {
    if (Lost()) return false;
    XFlush(FDisplay);
    // Counted after the flush, because Xlib can read events while it writes.
    return XEventsQueued(FDisplay, QueuedAlready) > 0;
}

void TX11Clipboard::Handle(XEvent& Event) {
    switch (Event.type) {
    case SelectionRequest:
        Answer(Event.xselectionrequest);
        break;
    case SelectionClear:
        if (Event.xselectionclear.window == FWindow && Event.xselectionclear.selection == FAtoms.Clipboard) Disown();
        break;
    case PropertyNotify:
        // Our own writes to a requestor's property are reported here too, as new values; acting on
        // those would send the next chunk before the last one was taken.
        if (Event.xproperty.state == PropertyDelete) Continue(Event.xproperty.window, Event.xproperty.atom);
        break;
    case DestroyNotify:
        Forget(Event.xdestroywindow.window);
        break;
    default:
        break;
    }
}

void TX11Clipboard::Answer(const XSelectionRequestEvent& Request) {
    // Old clients name no property: the target doubles as one.
    const Atom property = Request.property == None ? Request.target : Request.property;
    // A request from before we became owner is meant for someone else: owned since 5000, one
    // stamped 4900 is refused and one stamped 5000 is served.
    const bool current = Request.time == CurrentTime || FOwnedSince == CurrentTime || Request.time >= FOwnedSince;
    const bool ours = FOwned && Request.selection == FAtoms.Clipboard && Request.owner == FWindow && current;
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = FDisplay;
    reply.xselection.requestor = Request.requestor;
    reply.xselection.selection = Request.selection;
    reply.xselection.target = Request.target;
    // Convert writes the property before the notification goes out, so the data is there when the
    // requestor looks. It runs only while FOwned holds, which is what keeps FPng and FBmp non-null
    // for Put; None tells the requestor it was refused.
    reply.xselection.property = ours && Convert(Request.requestor, Request.target, property) ? property : None;
    reply.xselection.time = Request.time;
    XSendEvent(FDisplay, Request.requestor, False, NoEventMask, &reply);
}

bool TX11Clipboard::Convert(Window Requestor, Atom Target, Atom Property) {
    if (Target == FAtoms.Targets) {
        // Xlib takes format 32 data as an array of long, even where long has 64 bits, so these
        // must not become 32-bit integers.
        const long targets[] = {static_cast<long>(FAtoms.Targets), static_cast<long>(FAtoms.Timestamp),
                                static_cast<long>(FAtoms.Png), static_cast<long>(FAtoms.Bmp)};
        XChangeProperty(FDisplay, Requestor, Property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets), std::size(targets));
        return true;
    }
    if (Target == FAtoms.Timestamp) {
        const long time = static_cast<long>(FOwnedSince);
        XChangeProperty(FDisplay, Requestor, Property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    if (Target == FAtoms.Png || Target == FAtoms.Bmp) {
        Put(Requestor, Property, Target, Target == FAtoms.Png ? FPng : FBmp);
        return true;
    }
    return false;
}

void TX11Clipboard::Put(Window Requestor, Atom Property, Atom Type, const TBytes& Data) {
    // FChunk counts bytes, while Xlib gives the request limit in units of four: a limit of 65535
    // makes 65535 * 4 - 64 = 262076.
    if (Data->size() <= FChunk) {
        XChangeProperty(FDisplay, Requestor, Property, Type, 8, PropModeReplace, Bytes(*Data, 0),
                        static_cast<int>(Data->size()));
        return;
    }
    // INCR: announce the size; each deletion of the property by the
    // requestor asks for the next chunk, an empty one ends the transfer.
    std::erase_if(FTransfers, [&](const TTransfer& t) { return t.Requestor == Requestor && t.Property == Property; });
    // The window belongs to another program, so its events have to be asked for: property changes
    // drive Continue, and its destruction drives Forget.
    XSelectInput(FDisplay, Requestor, PropertyChangeMask | StructureNotifyMask);
    const long size = static_cast<long>(Data->size());
    XChangeProperty(FDisplay, Requestor, Property, FAtoms.Incr, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&size), 1);
    FTransfers.push_back({Requestor, Property, Type, Data, 0});
}

void TX11Clipboard::Continue(Window Requestor, Atom Property) {
    auto it = std::find_if(FTransfers.begin(), FTransfers.end(),
                           [&](const TTransfer& t) { return t.Requestor == Requestor && t.Property == Property; });
    // Deletions of unrelated properties on a watched window end up here as well.
    if (it == FTransfers.end()) return;
    // With chunks of 262076, a picture of 600000 bytes goes as 262076, 262076 and 75848, then 0.
    const std::size_t count = std::min(FChunk, it->Data->size() - it->Sent);
    XChangeProperty(FDisplay, Requestor, Property, it->Type, 8, PropModeReplace, Bytes(*it->Data, it->Sent),
                    static_cast<int>(count));
    it->Sent += count;
    // The entry outlives its last byte: one more deletion has to come before the empty chunk is
    // written and the transfer is over.
    if (count > 0) return;
    FTransfers.erase(it);
    const bool more = std::any_of(FTransfers.begin(), FTransfers.end(),
                                  [&](const TTransfer& t) { return t.Requestor == Requestor; });
    // The event mask covers the whole window, so it is cleared only once no other transfer to that
    // window needs it.
    if (!more) XSelectInput(FDisplay, Requestor, NoEventMask);
}

// The window is already gone, so there is no event mask to reset; dropping the entries releases
// their share of the bytes.
void TX11Clipboard::Forget(Window Requestor) {
    std::erase_if(FTransfers, [&](const TTransfer& t) { return t.Requestor == Requestor; });
}
