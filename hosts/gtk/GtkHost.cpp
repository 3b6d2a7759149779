/*
 * Puts the platform's clock, timer, wake-ups, message box and clipboard on GLib and GTK. Install
 * makes the host the application's backend once; GLib then calls back into RunTimers and RunWoken
 * from the main loop. FTimer holds the id of the one pending timeout, zero when there is none.
 * Texture and ToUtf8 keep no state and also serve callers outside the host.
 */
#include "hosts/gtk/GtkHost.hpp"

#include <algorithm>
#include <iostream>
#include <memory>

#include "hosts/gtk/qxGtkPanel.hpp"

TGtkHost& TGtkHost::Install() {
    if (auto* host = dynamic_cast<TGtkHost*>(Application->Backend())) return *host;
    auto host = std::unique_ptr<TGtkHost>(new TGtkHost());
    // Taken before the move, which leaves the local pointer empty.
    TGtkHost& installed = *host;
    Application->SetBackend(std::move(host));
    return installed;
}

TGtkHost::TGtkHost() : FStart(g_get_monotonic_time()) {}

// The pending timeout holds a bare pointer to this host, so it must not outlive it.
TGtkHost::~TGtkHost() {
    StopTimer();
}

// Codes from 0x80 up become two bytes: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
std::string TGtkHost::ToUtf8(const String& Text) {
    std::string utf8;
    for (const char c : Text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

// The caller owns the returned reference. An area of 10 x 5 at Scale 2 gives 20 x 10 pixels, rows
// of 80 bytes and 800 bytes in all.
GdkTexture* TGtkHost::Texture(const TBitmap& Picture, const TRect& Area, int Scale) {
    const int width = static_cast<int>(Area.Right - Area.Left) * Scale;
    const int height = static_cast<int>(Area.Bottom - Area.Top) * Scale;
    const gsize size = static_cast<gsize>(width) * height * 4;
    auto* pixels = static_cast<std::uint32_t*>(g_malloc(size));
    CopyOpaque(Picture, Area, Scale, pixels, static_cast<std::size_t>(width));
    // The bytes take over the buffer and free it with g_free, hence g_malloc above.
    GBytes* bytes = g_bytes_new_take(pixels, size);
    // GDK_MEMORY_DEFAULT is the 32-bit words of the back buffer, alpha on top.
    GdkTexture* texture = gdk_memory_texture_new(width, height, GDK_MEMORY_DEFAULT, bytes, static_cast<gsize>(width) * 4);
    g_bytes_unref(bytes);
    return texture;
}

// Milliseconds on the main loop's own (monotonic) clock.
std::int64_t TGtkHost::Now() {
    return (g_get_monotonic_time() - FStart) / 1000;
}

// ---- the loop ------------------------------------------------------------------------------

void TGtkHost::StartTimer(std::int64_t Ms) {
    StopTimer();
    const auto interval = static_cast<guint>(std::min<std::int64_t>(Ms, G_MAXUINT));
    FTimer = g_timeout_add(interval, [](gpointer Host) {
        auto* host = static_cast<TGtkHost*>(Host);
        // Cleared first: this source ends by itself on return, and a StartTimer called from
        // RunTimers must not remove it, nor have its new id overwritten.
        host->FTimer = 0;
        host->RunTimers();
        return G_SOURCE_REMOVE;
    }, this);
}

void TGtkHost::StopTimer() {
    if (FTimer) g_source_remove(FTimer);
    FTimer = 0;
}

// g_idle_add is safe from any thread: it wakes the default main context.
void TGtkHost::PostWake() {
    // The host is looked up when the call runs, not captured, so one that is gone by then is not
    // touched.
    g_idle_add_full(G_PRIORITY_DEFAULT, [](gpointer) {
        if (auto* host = dynamic_cast<TGtkHost*>(Application->Backend())) host->RunWoken();
        return G_SOURCE_REMOVE;
    }, nullptr, nullptr);
}

void TGtkHost::Quit() {
    if (GApplication* application = g_application_get_default()) g_application_quit(application);
}

// ---- the message box and the clipboard ----------------------------------------------------

GtkWindow* TGtkHost::BoxParent() const {
    // The current panel's window comes first, then the first panel's; a panel not yet in a window
    // is passed over.
    for (THostedPanel* panel : {Current(), FirstPanel()}) {
        auto* shown = dynamic_cast<TGtkPanel*>(panel);
        GtkRoot* root = shown ? gtk_widget_get_root(shown->Widget()) : nullptr;
        if (root && GTK_IS_WINDOW(root)) return GTK_WINDOW(root);
    }
    return nullptr;
}

// Like the platform's own box: modal to the window, no timer firing and no
// panel taking input until it is closed; the main loop turns meanwhile.
void TGtkHost::ShowMessage(const String& Text) {
    if (!gdk_display_get_default()) {
        std::cerr << g_get_prgname() << ": " << Text << std::endl;
        return;
    }
    GtkWindow* parent = BoxParent();
    // The "%s" keeps percent signs in the message from being read as formats.
    GtkWidget* box = gtk_message_dialog_new(parent, parent ? GTK_DIALOG_MODAL : GtkDialogFlags(), GTK_MESSAGE_OTHER,
                                            GTK_BUTTONS_OK, "%s", ToUtf8(Text).c_str());
    gtk_window_set_modal(GTK_WINDOW(box), TRUE);
    if (const char* name = g_get_application_name()) gtk_window_set_title(GTK_WINDOW(box), name);
    bool closed = false;
    g_signal_connect_swapped(box, "response", G_CALLBACK(gtk_window_destroy), box);
    g_signal_connect(box, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer Closed) { *static_cast<bool*>(Closed) = true; }),
                     &closed);
    // The flag lives in this stack frame, which is sound because the loop ends only after
    // "destroy" has set it. Each turn blocks until there is something to do.
    RunModal([&] {
        gtk_window_present(GTK_WINDOW(box));
        while (!closed) g_main_context_iteration(nullptr, TRUE);
    });
}

void TGtkHost::ClipboardChanged(const TBitmap& Picture) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return;
    GdkTexture* texture = Texture(Picture, Bounds(0, 0, Picture.Width(), Picture.Height()), 1);
    gdk_clipboard_set_texture(gdk_display_get_clipboard(display), texture);
    g_object_unref(texture);
}
