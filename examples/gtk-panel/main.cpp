// The library's controls inside a GTK 4 application: a window with a
// header bar, GTK's own scale and a panel of instruments read from
// panel.dfm. Each side drives the other: the scale turns the knob, and the
// knob (dragged, wheeled or keyed) sets the scale, the display and the gauge.
//
//   gtk-panel [--grab FILE.png]
//
// With --grab the window writes its picture once it is drawn and quits.

#include <gtk/gtk.h>

#include <iostream>
#include <string>
#include <utility>

#include "hosts/gtk/qxGtkPanel.hpp"
#include "indicators/qxSevenSegDisplay.hpp"
#include "inputs/qxKnob.hpp"
#include "meters/qxGauge.hpp"

namespace {

// The component of the panel's form named Name, as a T.
template <class T>
T* Part(GtkWidget* Panel, const char* Name) {
    auto* part = dynamic_cast<T*>(qx_gtk_panel_get_form(Panel)->FindComponent(Name));
    if (!part) throw EComponentError(String("panel.dfm holds no suitable ") + Name);
    return part;
}

struct TPanelWindow {
    GtkWidget* Scale = nullptr;
    GtkWidget* Panel = nullptr;
    TqxKnob* Knob = nullptr;
    TqxSevenSegDisplay* Display = nullptr;
    TqxGauge* Gauge = nullptr;
    std::string GrabFile;
};

// The knob's value on every side of it.
void KnobChanged(TPanelWindow& Shown) {
    const int level = Shown.Knob->Position();
    Shown.Display->SetValueInt(level);
    Shown.Gauge->SetPosition(level);
    gtk_range_set_value(GTK_RANGE(Shown.Scale), level);
}

// The panel read from panel.dfm, its parts found; false (said) when it cannot be.
bool MakePanel(TPanelWindow& Shown) {
    GError* error = nullptr;
    // The resource's event names bound to C++ handlers.
    Shown.Panel = qx_gtk_panel_new_from_resource(PANEL_DFM, [&Shown](const String& Handler) -> TNotifyEvent {
        if (Handler == "KnobChange") return [&Shown](TObject*) { KnobChanged(Shown); };
        return {};
    }, &error);
    if (!Shown.Panel) {
        std::cerr << "gtk-panel: " << error->message << std::endl;
        g_error_free(error);
        return false;
    }
    try {
        Shown.Knob = Part<TqxKnob>(Shown.Panel, "Knob");
        Shown.Display = Part<TqxSevenSegDisplay>(Shown.Panel, "Display");
        Shown.Gauge = Part<TqxGauge>(Shown.Panel, "Gauge");
        return true;
    } catch (const std::exception& e) {
        std::cerr << "gtk-panel: " << e.what() << std::endl;
        g_object_unref(g_object_ref_sink(std::exchange(Shown.Panel, nullptr)));
        return false;
    }
}

// The window as it is drawn now, to a PNG file.
bool Grab(GtkWidget* Window, const std::string& File) {
    GdkPaintable* paintable = gtk_widget_paintable_new(Window);
    GtkSnapshot* snapshot = gtk_snapshot_new();
    const int width = gtk_widget_get_width(Window);
    const int height = gtk_widget_get_height(Window);
    gdk_paintable_snapshot(paintable, snapshot, width, height);
    GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
    graphene_rect_t area;
    graphene_rect_init(&area, 0, 0, static_cast<float>(width), static_cast<float>(height));
    GdkTexture* texture = gsk_renderer_render_texture(gtk_native_get_renderer(GTK_NATIVE(Window)), node, &area);
    const bool saved = gdk_texture_save_to_png(texture, File.c_str());
    g_object_unref(texture);
    gsk_render_node_unref(node);
    g_object_unref(paintable);
    return saved;
}

void Activate(GtkApplication* App, TPanelWindow* Shown) {
    GtkWidget* window = gtk_application_window_new(App);
    GtkWidget* header = gtk_header_bar_new();
    gtk_header_bar_set_title_widget(GTK_HEADER_BAR(header), gtk_label_new("qxGlowpanel in GTK"));
    gtk_window_set_titlebar(GTK_WINDOW(window), header);

    // The knob's handler sets the scale: it is there first.
    Shown->Scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
    gtk_scale_set_draw_value(GTK_SCALE(Shown->Scale), TRUE);
    if (!MakePanel(*Shown)) {
        g_object_unref(g_object_ref_sink(Shown->Scale));
        gtk_window_destroy(GTK_WINDOW(window));
        g_application_quit(G_APPLICATION(App));
        return;
    }
    gtk_range_set_value(GTK_RANGE(Shown->Scale), Shown->Knob->Position());
    g_signal_connect(Shown->Scale, "value-changed", G_CALLBACK(+[](GtkRange* Range, TPanelWindow* Shown) {
        Shown->Knob->SetPosition(static_cast<int>(gtk_range_get_value(Range)));
    }), Shown);

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
    for (auto margin : {gtk_widget_set_margin_start, gtk_widget_set_margin_end, gtk_widget_set_margin_top,
                        gtk_widget_set_margin_bottom})
        margin(box, 12);
    gtk_box_append(GTK_BOX(box), gtk_label_new("Level"));
    gtk_box_append(GTK_BOX(box), Shown->Scale);
    gtk_box_append(GTK_BOX(box), Shown->Panel);
    gtk_window_set_child(GTK_WINDOW(window), box);
    gtk_window_present(GTK_WINDOW(window));

    if (!Shown->GrabFile.empty()) {
        // The scale moves the knob, which moves the rest; then the picture.
        gtk_range_set_value(GTK_RANGE(Shown->Scale), 70);
        g_timeout_add(200, G_SOURCE_FUNC(+[](GtkWidget* Window) {
            auto* shown = static_cast<TPanelWindow*>(g_object_get_data(G_OBJECT(Window), "shown"));
            if (!Grab(Window, shown->GrabFile)) std::cerr << "gtk-panel: cannot write " << shown->GrabFile << "\n";
            gtk_window_destroy(GTK_WINDOW(Window));
            return G_SOURCE_REMOVE;
        }), window);
        g_object_set_data(G_OBJECT(window), "shown", Shown);
    }
}

}  // namespace

int main(int argc, char** argv) {
    TPanelWindow shown;
    if (argc == 3 && std::string(argv[1]) == "--grab") {
        shown.GrabFile = argv[2];
    } else if (argc != 1) {
        std::cerr << "usage: gtk-panel [--grab FILE.png]\n";
        return 2;
    }
    GtkApplication* app = gtk_application_new("org.qxglowpanel.GtkPanel", G_APPLICATION_NON_UNIQUE);
    g_signal_connect(app, "activate", G_CALLBACK(Activate), &shown);
    // The program's arguments are its own, not GApplication's.
    const int status = g_application_run(G_APPLICATION(app), 0, nullptr);
    g_object_unref(app);
    return status != 0 || !shown.Panel ? 1 : 0;
}
