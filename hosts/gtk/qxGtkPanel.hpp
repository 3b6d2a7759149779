#pragma once
// QxGtkPanel: a form of the platform inside a GTK 4 widget tree.
//
// The first panel makes GLib's main loop the platform's: input, timers,
// painting, the message box and the clipboard go through GTK, and the
// program never calls Application->Run(); Application->Terminate() quits
// the default GApplication. Each form is shown in one panel of its client
// size; a failure in a handler, a timer or a paint is shown in a message
// box and never reaches GTK. Forms and panels belong to the thread of the
// main loop.

#include <gtk/gtk.h>

#include "platform/Hosting.hpp"

#define QX_TYPE_GTK_PANEL (qx_gtk_panel_get_type())
G_DECLARE_FINAL_TYPE(QxGtkPanel, qx_gtk_panel, QX, GTK_PANEL, GtkWidget)

// The error domain of qx_gtk_panel_new_from_resource.
#define QX_GTK_PANEL_ERROR (qx_gtk_panel_error_quark())
GQuark qx_gtk_panel_error_quark(void);
typedef enum {
    QX_GTK_PANEL_ERROR_RESOURCE,  // the resource cannot be read or is not a form
} QxGtkPanelError;

// Shows Form, which stays its owner's: freed first, it leaves the panel
// empty. NULL (with a critical warning) for a form another panel shows.
GtkWidget* qx_gtk_panel_new(TCustomForm* Form);
// Reads a form resource whose root is a plain TForm (every class of the
// library registered) into a form the panel owns. A bad resource sets
// Error ("FILE:LINE: message"; a missing file names the file), returns
// NULL and leaves no form and no widget behind.
GtkWidget* qx_gtk_panel_new_from_resource(const char* DfmPath, GError** Error);
// The same with the resource's event bindings (OnChange = KnobChange)
// handed to Bind for their handlers.
GtkWidget* qx_gtk_panel_new_from_resource(const char* DfmPath, const TResourceBinder& Bind, GError** Error);
// The form shown; NULL once it was freed.
TCustomForm* qx_gtk_panel_get_form(GtkWidget* Panel);
