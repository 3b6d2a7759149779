#include "GtkPanelSupport.hpp"

#include <gtest/gtest.h>

#include <gdk/x11/gdkx.h>

#include <cmath>
#include <utility>

#include "TestSupport.hpp"

namespace {

// Presses this far apart never make a double click (the tests' main sets it).
constexpr int kDoubleClickMs = 150;
// Room around the panel for drags past its edges.
constexpr int kMargin = 160;

// Turns the loop until Done or TimeoutMs pass.
bool TurnUntil(const std::function<bool()>& Done, int TimeoutMs) {
    const gint64 end = g_get_monotonic_time() + static_cast<gint64>(TimeoutMs) * 1000;
    while (!Done()) {
        if (g_get_monotonic_time() > end) return false;
        g_main_context_iteration(nullptr, FALSE);
        if (!g_main_context_pending(nullptr)) g_usleep(1000);
    }
    return true;
}

// What the X server sent so far is in GDK's hands, and handled: GTK holds
// input back until the window's frame clock flushes it, then resumes.
void Settle(GtkWindow* Window) {
    if (auto* display = GDK_X11_DISPLAY(gdk_display_get_default())) XSync(gdk_x11_display_get_xdisplay(display), False);
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
    GdkFrameClock* clock = Window ? gtk_widget_get_frame_clock(GTK_WIDGET(Window)) : nullptr;
    if (!clock) return;
    bool resumed = false;
    const gulong handler = g_signal_connect(clock, "resume-events", G_CALLBACK(+[](GdkFrameClock*, gpointer Resumed) {
        *static_cast<bool*>(Resumed) = true;
    }), &resumed);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_FLUSH_EVENTS);
    EXPECT_TRUE(TurnUntil([&] { return resumed; }, 1000)) << "no frame";
    g_signal_handler_disconnect(clock, handler);
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

std::string WindowId(GtkWindow* Window) {
    return std::to_string(gdk_x11_surface_get_xid(gtk_native_get_surface(GTK_NATIVE(Window))));
}

std::string XButton(const std::string& Name) {
    if (Name == "right") return "3";
    if (Name == "middle") return "2";
    return "1";
}

std::string XKey(const std::string& Name) {
    if (Name == "space") return "space";
    if (Name == "return") return "Return";
    if (Name == "left") return "Left";
    if (Name == "right") return "Right";
    if (Name == "up") return "Up";
    if (Name == "down") return "Down";
    if (Name == "home") return "Home";
    if (Name == "end") return "End";
    if (Name == "pgup") return "Prior";
    if (Name == "pgdn") return "Next";
    ADD_FAILURE() << "no X key for " << Name;
    return Name;
}

class TXdoPlayer : public TGesturePlayer {
public:
    explicit TXdoPlayer(const TPanelWindow& Shown) : FShown(Shown) {}
    void Down(int X, int Y, const std::string& Button) override {
        g_usleep((kDoubleClickMs + 10) * 1000);
        MoveTo(X, Y, {"mousedown", XButton(Button)});
    }
    void Up(int X, int Y, const std::string& Button) override { MoveTo(X, Y, {"mouseup", XButton(Button)}); }
    void Move(int X, int Y) override { MoveTo(X, Y, {}); }
    void Wheel(int X, int Y, int Notches, bool Shift) override {
        std::vector<std::string> turn;
        if (Shift) turn = {"keydown", "shift"};
        turn.insert(turn.end(), {"click", "--repeat", std::to_string(std::abs(Notches)), "--delay", "10",
                                 Notches > 0 ? "4" : "5"});
        if (Shift) turn.insert(turn.end(), {"keyup", "shift"});
        MoveTo(X, Y, turn);
    }
    void Key(const std::string& Name) override { XdoTool(FShown, {"key", XKey(Name)}); }
    void Settle() override { ::Settle(FShown.Window); }

private:
    void MoveTo(int X, int Y, const std::vector<std::string>& Then) {
        std::vector<std::string> arguments = WindowPoint(FShown, X, Y);
        arguments.insert(arguments.end(), Then.begin(), Then.end());
        XdoTool(FShown, arguments);
    }
    const TPanelWindow& FShown;
};

}  // namespace

TPanelWindow::TPanelWindow(TPanelWindow&& Other) noexcept
    : Window(std::exchange(Other.Window, nullptr)), Panel(Other.Panel), Before(Other.Before), After(Other.After) {}

TPanelWindow& TPanelWindow::operator=(TPanelWindow&& Other) noexcept {
    std::swap(Window, Other.Window);
    Panel = Other.Panel;
    Before = Other.Before;
    After = Other.After;
    return *this;
}

TPanelWindow::~TPanelWindow() {
    if (Window) gtk_window_destroy(Window);
    Settle(nullptr);
}

TPanelWindow ShowPanel(GtkWidget* Panel, bool Neighbours) {
    TPanelWindow shown;
    shown.Window = GTK_WINDOW(gtk_window_new());
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    gtk_widget_set_margin_start(box, kMargin);
    gtk_widget_set_margin_end(box, kMargin);
    gtk_widget_set_margin_top(box, kMargin);
    gtk_widget_set_margin_bottom(box, kMargin);
    if (Neighbours) gtk_box_append(GTK_BOX(box), shown.Before = gtk_entry_new());
    gtk_box_append(GTK_BOX(box), Panel);
    if (Neighbours) gtk_box_append(GTK_BOX(box), shown.After = gtk_entry_new());
    gtk_window_set_child(shown.Window, box);
    shown.Panel = Panel;
    // GTK focuses the first focusable widget on showing a window; as in the
    // other hosts' tests the focus comes by a click or Tab.
    gtk_widget_set_focusable(Panel, FALSE);
    gtk_window_present(shown.Window);
    EXPECT_TRUE(TurnUntil([&] { return gtk_widget_get_mapped(Panel); }, 5000));
    gtk_window_set_focus(shown.Window, nullptr);
    gtk_widget_set_focusable(Panel, TRUE);
    // Mapped on the server, then the keyboard's.
    RunTurning({"xdotool", "windowfocus", "--sync", WindowId(shown.Window)});
    EXPECT_TRUE(TurnUntil([&] { return gtk_window_is_active(shown.Window); }, 5000));
    RunGtkLoop(50);
    return shown;
}

std::unique_ptr<TBitmap> Grab(GtkWidget* Widget) {
    const int width = gtk_widget_get_width(Widget);
    const int height = gtk_widget_get_height(Widget);
    const int scale = gtk_widget_get_scale_factor(Widget);
    GdkPaintable* paintable = gtk_widget_paintable_new(Widget);
    GtkSnapshot* snapshot = gtk_snapshot_new();
    gtk_snapshot_scale(snapshot, static_cast<float>(scale), static_cast<float>(scale));
    gdk_paintable_snapshot(paintable, snapshot, width, height);
    GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width * scale, height * scale);
    if (node) {
        graphene_rect_t viewport;
        graphene_rect_init(&viewport, 0, 0, static_cast<float>(width * scale), static_cast<float>(height * scale));
        GdkTexture* texture = gsk_renderer_render_texture(gtk_native_get_renderer(gtk_widget_get_native(Widget)), node,
                                                          &viewport);
        gdk_texture_download(texture, reinterpret_cast<guchar*>(bitmap->ScanLine(0)),
                             static_cast<gsize>(bitmap->Width()) * 4);
        for (int y = 0; y < bitmap->Height(); ++y)
            for (int x = 0; x < bitmap->Width(); ++x) bitmap->ScanLine(y)[x] &= 0xFFFFFFu;
        g_object_unref(texture);
        gsk_render_node_unref(node);
    }
    g_object_unref(paintable);
    return bitmap;
}

GtkWidget* WatchedPanel(const std::string& Dfm, std::ostream& Out) {
    GError* error = nullptr;
    GtkWidget* panel = qx_gtk_panel_new_from_resource(Dfm.c_str(), PrintingBinder(Out), &error);
    EXPECT_NE(panel, nullptr) << (error ? error->message : "");
    g_clear_error(&error);
    return panel;
}

TCustomForm* FormOf(const TPanelWindow& Shown) {
    return qx_gtk_panel_get_form(Shown.Panel);
}

std::vector<std::string> WindowPoint(const TPanelWindow& Shown, int X, int Y) {
    double x = 0, y = 0, surfaceX = 0, surfaceY = 0;
    gtk_widget_translate_coordinates(Shown.Panel, GTK_WIDGET(Shown.Window), X + 0.5, Y + 0.5, &x, &y);
    gtk_native_get_surface_transform(GTK_NATIVE(Shown.Window), &surfaceX, &surfaceY);
    // The X server's pixels are the surface's device pixels.
    const int scale = gtk_widget_get_scale_factor(Shown.Panel);
    return {"mousemove", "--window", WindowId(Shown.Window),
            std::to_string(static_cast<int>(std::floor((x + surfaceX) * scale))),
            std::to_string(static_cast<int>(std::floor((y + surfaceY) * scale)))};
}

void XdoTool(const TPanelWindow& Shown, const std::vector<std::string>& Arguments) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), Arguments.begin(), Arguments.end());
    RunTurning(argv);
    Settle(Shown.Window);
}

void PlayInGtk(const TPanelWindow& Shown, const std::string& Script, std::ostream& Out) {
    TXdoPlayer player(Shown);
    PlayScript(player, FormOf(Shown), Script, Out);
}

std::string RunTurning(const std::vector<std::string>& Argv) {
    std::vector<const char*> argv;
    for (const std::string& argument : Argv) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    GError* error = nullptr;
    GSubprocess* process = g_subprocess_newv(argv.data(), G_SUBPROCESS_FLAGS_STDOUT_PIPE, &error);
    if (!process) {
        ADD_FAILURE() << Argv.front() << ": " << error->message;
        g_error_free(error);
        return {};
    }
    struct TResult {
        bool Done = false;
        GBytes* Output = nullptr;
    } result;
    g_subprocess_communicate_async(process, nullptr, nullptr, [](GObject* Process, GAsyncResult* Async, gpointer Data) {
        auto* result = static_cast<TResult*>(Data);
        g_subprocess_communicate_finish(G_SUBPROCESS(Process), Async, &result->Output, nullptr, nullptr);
        result->Done = true;
    }, &result);
    EXPECT_TRUE(TurnUntil([&] { return result.Done; }, 10000)) << Argv.front() << " did not end";
    std::string output;
    if (result.Output) {
        gsize size = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(result.Output, &size));
        output.assign(data, size);
        g_bytes_unref(result.Output);
    }
    EXPECT_TRUE(result.Done && g_subprocess_get_successful(process)) << Argv.front() << " failed";
    g_object_unref(process);
    return output;
}

void RunGtkLoop(int Ms) {
    bool done = false;
    g_timeout_add(static_cast<guint>(Ms), [](gpointer Done) {
        *static_cast<bool*>(Done) = true;
        return G_SOURCE_REMOVE;
    }, &done);
    while (!done) g_main_context_iteration(nullptr, TRUE);
}

GtkMessageDialog* OpenBox() {
    GList* windows = gtk_window_list_toplevels();
    GtkMessageDialog* box = nullptr;
    for (GList* window = windows; window; window = window->next)
        if (GTK_IS_MESSAGE_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data)))
            box = GTK_MESSAGE_DIALOG(window->data);
    g_list_free(windows);
    return box;
}
