#include "platform/backends/x11/X11Session.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <utility>

#include "platform/backends/x11/X11Clipboard.hpp"
#include "platform/backends/x11/XConnection.hpp"

namespace {

// _MOTIF_WM_HINTS: the window manager draws only the frame parts and offers
// only the functions named here.
struct TMotifHints {
    unsigned long Flags, Functions, Decorations;
    long InputMode;
    unsigned long State;
};
constexpr unsigned long kHintFunctions = 1, kHintDecorations = 2;
constexpr unsigned long kFuncMove = 4, kFuncMinimize = 8, kFuncClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32;

TMotifHints FixedSizeHints(const TBorderIcons& Icons) {
    TMotifHints hints{kHintFunctions | kHintDecorations, kFuncMove | kFuncClose, kDecorBorder | kDecorTitle, 0, 0};
    if (Icons.Contains(TBorderIcon::biSystemMenu)) hints.Decorations |= kDecorMenu;
    if (Icons.Contains(TBorderIcon::biMinimize)) {
        hints.Functions |= kFuncMinimize;
        hints.Decorations |= kDecorMinimize;
    }
    return hints;
}

// The X11 side of an SDL window; none on another video driver.
bool X11Info(SDL_Window* Window, SDL_SysWMinfo& Info) {
    SDL_VERSION(&Info.version);
    return SDL_GetWindowWMInfo(Window, &Info) && Info.subsystem == SDL_SYSWM_X11;
}

class TX11Session : public TDesktopSession {
public:
    TX11Session(const char* Name, std::unique_ptr<TX11Clipboard> Clipboard)
        : FName(Name), FClipboard(std::move(Clipboard)) {}
    ~TX11Session() override;
    TX11Session(const TX11Session&) = delete;
    TX11Session& operator=(const TX11Session&) = delete;

    const char* VideoDriver() const override { return "x11"; }
    String Desktop() const override { return "display " + FName; }
    void HintFixedSize(SDL_Window* Window, const TBorderIcons& Icons) override;
    void WindowShown(SDL_Window* Window) override;
    void WindowGone(Uint32 WindowId) override;
    void SystemEvent(const SDL_SysWMmsg& Message) override;
    bool DisplayLost() const override;
    bool WindowDestroyedFromOutside() const override;
    std::vector<int> Descriptors() const override;
    bool FlushAndCheckQueued() override;
    void Serve() override { FClipboard->Serve(); }
    void OwnClipboard(const TBitmap& Picture) override { FClipboard->Own(Picture); }

private:
    String FName;
    std::unique_ptr<TX11Clipboard> FClipboard;
    Display* FDisplay = nullptr;  // SDL's connection, known once a window exists
    // SDL's windows by id and their X windows: a window is forgotten after
    // SDL destroyed it, when SDL can no longer tell its X window.
    std::vector<std::pair<Uint32, Window>> FWindows;
};

TX11Session::~TX11Session() {
    const bool lost = DisplayLost();
    FClipboard.reset();
    // Errors about windows destroyed from outside come back while they are
    // still expected.
    if (FDisplay && !lost) XSync(FDisplay, False);
    if (FDisplay) ForgetConnection(FDisplay);
}

void TX11Session::HintFixedSize(SDL_Window* Window, const TBorderIcons& Icons) {
    SDL_SysWMinfo info;
    if (!X11Info(Window, info)) return;
    const TMotifHints hints = FixedSizeHints(Icons);
    Display* display = info.info.x11.display;
    const Atom property = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, info.info.x11.window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&hints), sizeof hints / sizeof(long));
}

void TX11Session::WindowShown(SDL_Window* Window) {
    SDL_SysWMinfo info;
    if (!X11Info(Window, info)) return;
    if (!FDisplay) {
        FDisplay = info.info.x11.display;
        WatchConnection(FDisplay, false);
    }
    WatchWindow(FDisplay, info.info.x11.window);
    FWindows.emplace_back(SDL_GetWindowID(Window), info.info.x11.window);
}

void TX11Session::WindowGone(Uint32 WindowId) {
    const auto it =
        std::find_if(FWindows.begin(), FWindows.end(), [WindowId](const auto& w) { return w.first == WindowId; });
    if (it == FWindows.end()) return;
    ForgetWindow(FDisplay, it->second);
    FWindows.erase(it);
}

// X's DestroyNotify of a window destroyed from outside.
void TX11Session::SystemEvent(const SDL_SysWMmsg& Message) {
    if (!FDisplay || Message.subsystem != SDL_SYSWM_X11 || Message.msg.x11.event.type != DestroyNotify) return;
    WindowDestroyed(FDisplay, Message.msg.x11.event.xdestroywindow.window);
}

bool TX11Session::DisplayLost() const {
    return (FDisplay && ConnectionLost(FDisplay)) || FClipboard->Lost();
}

bool TX11Session::WindowDestroyedFromOutside() const {
    return FDisplay && AnyWindowDestroyed(FDisplay);
}

std::vector<int> TX11Session::Descriptors() const {
    return {FClipboard->Fd(), FDisplay ? ConnectionNumber(FDisplay) : -1};
}

// Xlib may already hold events it read while sending: the sockets would
// not wake the loop for those.
bool TX11Session::FlushAndCheckQueued() {
    if (FDisplay) {
        XFlush(FDisplay);
        if (XEventsQueued(FDisplay, QueuedAlready) > 0) return true;
    }
    return FClipboard->FlushAndCheckQueued();
}

}  // namespace

std::unique_ptr<TDesktopSession> OpenX11Session(const char* Name, String& Why) {
    Display* clipboard = XOpenDisplay(Name);
    if (!clipboard) {
        Why = String("cannot open display ") + Name;
        return nullptr;
    }
    return std::make_unique<TX11Session>(Name, std::make_unique<TX11Clipboard>(clipboard));
}
