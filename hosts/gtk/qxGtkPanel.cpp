/*
 * Shows a platform form as a GTK widget and feeds the widget's input to the form. The GObject at
 * the end of the code is a thin shell: its vfuncs and controller callbacks fetch the C++ panel
 * through PanelOf and do nothing when there is none. Painting runs the other way: the form reports
 * changed areas, the panel keeps them as textures and queues a draw, and Snapshot puts them on
 * screen. Size or scale changes drop those textures, and the next snapshot rebuilds them from the
 * back buffer. Dispose deletes the C++ panel.
 */
#include "hosts/gtk/qxGtkPanel.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "hosts/gtk/GtkHost.hpp"
#include "package/qxGlowpanelReg.hpp"

namespace {

using K = TInputEvent::TKind;

// Enough changed areas over the whole picture: it is made whole again.
constexpr std::size_t kMostPatches = 16;

// Buttons beyond these three, such as the side buttons of a mouse, give no value, and Press and
// Release then deliver nothing.
std::optional<TMouseButton> PlatformButton(guint Button) {
    switch (Button) {
    case GDK_BUTTON_PRIMARY: return TMouseButton::mbLeft;
    case GDK_BUTTON_SECONDARY: return TMouseButton::mbRight;
    case GDK_BUTTON_MIDDLE: return TMouseButton::mbMiddle;
    default: return std::nullopt;
    }
}

// Only the three modifier keys are taken over; the button bits that State may also carry are left
// out.
TShiftState Modifiers(GdkModifierType State) {
    TShiftState shift;
    if (State & GDK_SHIFT_MASK) shift.Include(TShiftStateItem::ssShift);
    if (State & GDK_CONTROL_MASK) shift.Include(TShiftStateItem::ssCtrl);
    if (State & GDK_ALT_MASK) shift.Include(TShiftStateItem::ssAlt);
    return shift;
}

// The virtual key of the keys the controls handle; none for the others.
std::optional<int> VirtualKey(guint Keyval) {
    // Tab is missing on purpose of the flow: Key returns false for it, GTK turns it into a focus
    // move, and it arrives in MoveFocus.
    switch (Keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return vk::Return;
    case GDK_KEY_space: return vk::Space;
    case GDK_KEY_Page_Up: return vk::Prior;
    case GDK_KEY_Page_Down: return vk::Next;
    case GDK_KEY_End: return vk::End;
    case GDK_KEY_Home: return vk::Home;
    case GDK_KEY_Left: return vk::Left;
    case GDK_KEY_Up: return vk::Up;
    case GDK_KEY_Right: return vk::Right;
    case GDK_KEY_Down: return vk::Down;
    default: return std::nullopt;
    }
}

// GDK's positions pass through single-precision floats on X11: the
// pointer on pixel 125 may come as 124.999992. Less than this is such noise.
constexpr double kFloatNoise = 1e-3;

// Whole form pixels, rounded down (also left of or above the panel while
// the mouse is held).
int FormCoordinate(double Position) {
    // A plain cast would round toward zero and put -0.4 on pixel 0; floor gives -1. With the noise
    // added, 124.999992 becomes 125.000992 and so pixel 125.
    return static_cast<int>(std::floor(Position + kFloatNoise));
}

// Graphene wants a width and a height, not the far edges: Left 10, Top 20, Right 40, Bottom 30
// becomes 30 x 10 at (10, 20).
graphene_rect_t Rect(const TRect& Area) {
    graphene_rect_t rect;
    graphene_rect_init(&rect, static_cast<float>(Area.Left), static_cast<float>(Area.Top),
                       static_cast<float>(Area.Right - Area.Left), static_cast<float>(Area.Bottom - Area.Top));
    return rect;
}

}  // namespace

// ---- the C++ half --------------------------------------------------------------------------

TGtkPanel::TGtkPanel(GtkWidget* Widget, TCustomForm* Form, bool OwnsForm)
    : THostedPanel(Form, OwnsForm), FWidget(Widget) {
    // Scale and size are known before the panel is opened, and Install has put the GTK host in
    // place by the time Open runs.
    FScale = gtk_widget_get_scale_factor(Widget);
    FollowFormSize();
    Open(TGtkHost::Install());
}

TGtkPanel::~TGtkPanel() {
    DropPicture();
}

// Snapshot and FormPresented rely on this check before they use the form and its back buffer, as a
// texture needs a size above zero.
bool TGtkPanel::Showing() const {
    return Form() && Form()->Visible() && Form()->ClientWidth() > 0 && Form()->ClientHeight() > 0;
}

// The whole picture and its patches go together. Patches are added only while FWhole is set, so an
// empty FWhole also means an empty FPatches.
void TGtkPanel::DropPicture() {
    g_clear_object(&FWhole);
    for (const TPatch& patch : FPatches) g_object_unref(patch.Texture);
    FPatches.clear();
}

void TGtkPanel::FollowFormSize() {
    const int width = Form() ? Form()->ClientWidth() : 0;
    const int height = Form() ? Form()->ClientHeight() : 0;
    // An unchanged size keeps the picture, so this is cheap enough to call on every present. A new
    // size makes the old textures useless and needs a new layout from GTK; without a form the size
    // is 0 x 0.
    if (width == FWidth && height == FHeight) return;
    FWidth = width;
    FHeight = height;
    DropPicture();
    gtk_widget_queue_resize(FWidget);
}

void TGtkPanel::Measure(GtkOrientation Orientation, int* Size) const {
    *Size = Orientation == GTK_ORIENTATION_HORIZONTAL ? FWidth : FHeight;
}

void TGtkPanel::ScaleChanged() {
    // Textures hold FScale device pixels per form pixel, so those made at the old scale no longer
    // fit the screen's pixels.
    FScale = gtk_widget_get_scale_factor(FWidget);
    DropPicture();
    gtk_widget_queue_draw(FWidget);
}

void TGtkPanel::FormPresented(const TRect& Area) {
    // Comes first so that a resized form drops its old picture before a patch of the new size
    // could be laid over it.
    FollowFormSize();
    if (!Showing()) return;
    // Without a whole picture the next snapshot makes one of all of it.
    const TRect area = IntersectRect(Area, Bounds(0, 0, FWidth, FHeight));
    // The area is copied now, while the back buffer holds it. Sixteen patches are kept; the next
    // change drops them all with the whole picture, and the following snapshot copies the form
    // once. This bounds both the memory held and the textures drawn per frame.
    if (FWhole && !area.IsEmpty()) {
        if (FPatches.size() < kMostPatches) {
            FPatches.push_back({TGtkHost::Texture(*Form()->BackBuffer(), area, FScale), area});
        } else {
            DropPicture();
        }
    }
    gtk_widget_queue_draw(FWidget);
}

// No area comes with a state change, so the full picture is dropped, even when the size stayed the
// same.
void TGtkPanel::FormStateChanged() {
    FollowFormSize();
    DropPicture();
    gtk_widget_queue_draw(FWidget);
}

// No form: no size and no picture.
void TGtkPanel::FormCleared() {
    FormStateChanged();
}

// Each texture has Scale device pixels per form pixel and is drawn at its
// form size: one texture pixel on each device pixel, nothing smoothed.
void TGtkPanel::Snapshot(GtkSnapshot* Snapshot) {
    if (!Showing()) return;
    // Made only when a draw needs it, so several drops between two frames cost one copy. The back
    // buffer already contains what earlier patches showed.
    if (!FWhole) FWhole = TGtkHost::Texture(*Form()->BackBuffer(), Bounds(0, 0, FWidth, FHeight), FScale);
    const graphene_rect_t whole = Rect(Bounds(0, 0, FWidth, FHeight));
    gtk_snapshot_append_texture(Snapshot, FWhole, &whole);
    // Oldest first: where patches overlap, the newest must end up on top.
    for (const TPatch& patch : FPatches) {
        const graphene_rect_t area = Rect(patch.Area);
        gtk_snapshot_append_texture(Snapshot, patch.Texture, &area);
    }
}

// ---- input ---------------------------------------------------------------------------------

void TGtkPanel::Press(int Button, int Presses, double X, double Y, GdkModifierType State) {
    // Kept for Scroll, and therefore stored before the returns below.
    FPointerX = X;
    FPointerY = Y;
    // A click gives the panel the focus, before the press reaches the form.
    if (!gtk_widget_has_focus(FWidget)) gtk_widget_grab_focus(FWidget);
    // A button the platform does not know has still given the panel the focus, but goes no
    // further.
    const std::optional<TMouseButton> button = PlatformButton(static_cast<guint>(Button));
    if (!button) return;
    TShiftState shift = Modifiers(State);
    // As the platform's window: the second press of each pair is a double click.
    if (Presses >= 2 && Presses % 2 == 0) shift.Include(TShiftStateItem::ssDouble);
    DeliverButton(K::MouseDown, *button, FormCoordinate(X), FormCoordinate(Y), shift);
}

void TGtkPanel::Release(int Button, double X, double Y, GdkModifierType State) {
    FPointerX = X;
    FPointerY = Y;
    const std::optional<TMouseButton> button = PlatformButton(static_cast<guint>(Button));
    if (button) DeliverButton(K::MouseUp, *button, FormCoordinate(X), FormCoordinate(Y), Modifiers(State));
}

// The motion controller reports moves with no button held, the drag
// gesture those with one: each move reaches the form once.
void TGtkPanel::Move(double X, double Y, GdkModifierType State, bool Dragging) {
    FPointerX = X;
    FPointerY = Y;
    // Passes only when Dragging agrees with whether the form holds a button. With the left button
    // held, the drag gesture's move is delivered and the motion controller's report of the same
    // move is dropped; with none held it is the reverse. The pointer position is stored either
    // way.
    if (Dragging != !Held().Empty()) return;
    TInputEvent event = At(K::MouseMove, FormCoordinate(X), FormCoordinate(Y));
    event.Shift = event.Shift + Modifiers(State);
    Deliver(event);
}

// Dy counts notches (parts of one from a fine wheel), positive toward the user.
void TGtkPanel::Scroll(double Dy, GdkModifierType State) {
    // The sign turns: a notch toward the user, Dy 1, gives -WHEEL_DELTA. A quarter notch away, Dy
    // -0.25, gives a quarter of WHEEL_DELTA, rounded to a whole number.
    const auto delta = static_cast<int>(std::lround(-Dy * WHEEL_DELTA));
    DeliverWheel(delta, FormCoordinate(FPointerX), FormCoordinate(FPointerY), Modifiers(State));
}

// The result tells GTK whether the key is used up. A mapped key counts as used whenever there is a
// form, whatever the form does with it; others go on to GTK's own handling.
bool TGtkPanel::Key(guint Keyval, GdkModifierType State) {
    const std::optional<int> key = VirtualKey(Keyval);
    if (!key || !Form()) return false;
    DeliverKey(*key, Modifiers(State));
    return true;
}

void TGtkPanel::Focus(bool In) {
    // FTabbing is set only during the grab in MoveFocus. Focus gained by a click finds it empty,
    // so both Tab arguments are false.
    DeliverFocus(In, In && FTabbing, FTabbing == GTK_DIR_TAB_BACKWARD);
}

bool TGtkPanel::MoveFocus(GtkDirectionType Direction) {
    const bool tab = Direction == GTK_DIR_TAB_FORWARD || Direction == GTK_DIR_TAB_BACKWARD;
    // The focus is already inside: Tab goes to the form, and a false result lets GTK carry the
    // focus on to the next widget. Arrow directions return false at once.
    if (gtk_widget_is_focus(FWidget)) return tab && DeliverTab(Direction == GTK_DIR_TAB_FORWARD);
    if (!Showing()) return false;
    // The grab runs Focus(true) through the focus controller, which reads FTabbing. It must be set
    // before and cleared after, or a later click would look like Tab.
    if (tab) FTabbing = Direction;
    gtk_widget_grab_focus(FWidget);
    FTabbing.reset();
    return true;
}

// Asks the pointer device itself which buttons are down, instead of waiting for release events. A
// widget without a surface has nothing to ask and keeps its state.
void TGtkPanel::ReleaseButtonsLetGo() {
    GtkNative* native = gtk_widget_get_native(FWidget);
    GdkSurface* surface = native ? gtk_native_get_surface(native) : nullptr;
    if (!surface) return;
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(FWidget)));
    double x = 0, y = 0, nativeX = 0, nativeY = 0;
    GdkModifierType state = GdkModifierType(0);
    gdk_surface_get_device_position(surface, pointer, &x, &y, &state);
    // The device position is relative to the surface, whose origin can differ from the window
    // widget's, for example by the shadow around it. Surface x 130 with an offset of 26 is x 104
    // in the window, which is then translated to the panel.
    gtk_native_get_surface_transform(native, &nativeX, &nativeY);
    gtk_widget_translate_coordinates(GTK_WIDGET(native), FWidget, x - nativeX, y - nativeY, &x, &y);
    // Answers whether a button is still down. GDK numbers the middle button 2 and the right one 3;
    // left breaks out to the last return, so every path gives a value.
    ReleaseHeld([state](TMouseButton Button) {
        switch (Button) {
        case TMouseButton::mbRight: return (state & GDK_BUTTON3_MASK) != 0;
        case TMouseButton::mbMiddle: return (state & GDK_BUTTON2_MASK) != 0;
        case TMouseButton::mbLeft: break;
        }
        return (state & GDK_BUTTON1_MASK) != 0;
    }, FormCoordinate(x), FormCoordinate(y), Modifiers(state));
}

// ---- the GObject ---------------------------------------------------------------------------

struct _QxGtkPanel {
    // Must stay the first member: GObject casts between the widget and its parent type by address.
    GtkWidget parent_instance;
    // Null until NewPanel has built the panel and again from dispose on, while callbacks can still
    // arrive; users of PanelOf must check it.
    TGtkPanel* Panel;
};

G_DEFINE_FINAL_TYPE(QxGtkPanel, qx_gtk_panel, GTK_TYPE_WIDGET)

G_DEFINE_QUARK(qx-gtk-panel-error-quark, qx_gtk_panel_error)

namespace {

TGtkPanel* PanelOf(gpointer Widget) {
    return QX_GTK_PANEL(Widget)->Panel;
}

GdkModifierType State(GtkEventController* Controller) {
    return gtk_event_controller_get_current_event_state(Controller);
}

// The gesture listens to every button, so the one pressed has to be read from it.
void Pressed(GtkGestureClick* Click, int Presses, double X, double Y, gpointer Widget) {
    auto* single = GTK_GESTURE_SINGLE(Click);
    if (TGtkPanel* panel = PanelOf(Widget))
        panel->Press(static_cast<int>(gtk_gesture_single_get_current_button(single)), Presses, X, Y,
                     State(GTK_EVENT_CONTROLLER(Click)));
}

// Where the drag's pointer is now, in the widget's coordinates.
bool DragPoint(GtkGestureDrag* Drag, double* X, double* Y) {
    auto* gesture = GTK_GESTURE(Drag);
    return gtk_gesture_get_point(gesture, gtk_gesture_single_get_current_sequence(GTK_GESTURE_SINGLE(Drag)), X, Y);
}

// The signal's own numbers are offsets from the start of the drag, so they are ignored and the
// present point is read instead.
void DragUpdated(GtkGestureDrag* Drag, double, double, gpointer Widget) {
    double x = 0, y = 0;
    TGtkPanel* panel = PanelOf(Widget);
    if (panel && DragPoint(Drag, &x, &y)) panel->Move(x, y, State(GTK_EVENT_CONTROLLER(Drag)), true);
}

// Releases come from here, not from the click gesture; a press and release without a move between
// them also begins and ends a drag.
void DragEnded(GtkGestureDrag* Drag, double, double, gpointer Widget) {
    double x = 0, y = 0;
    TGtkPanel* panel = PanelOf(Widget);
    if (panel && DragPoint(Drag, &x, &y))
        panel->Release(static_cast<int>(gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(Drag))), x, y,
                       State(GTK_EVENT_CONTROLLER(Drag)));
}

void Moved(GtkEventControllerMotion* Motion, double X, double Y, gpointer Widget) {
    if (TGtkPanel* panel = PanelOf(Widget)) panel->Move(X, Y, State(GTK_EVENT_CONTROLLER(Motion)), false);
}

// TRUE stops the event here, so a scrolled window around the panel does not turn along with the
// form.
gboolean Scrolled(GtkEventControllerScroll* Scroll, double, double Dy, gpointer Widget) {
    if (TGtkPanel* panel = PanelOf(Widget)) panel->Scroll(Dy, State(GTK_EVENT_CONTROLLER(Scroll)));
    return TRUE;
}

gboolean KeyPressed(GtkEventControllerKey*, guint Keyval, guint, GdkModifierType State, gpointer Widget) {
    TGtkPanel* panel = PanelOf(Widget);
    return panel && panel->Key(Keyval, State);
}

void FocusEntered(GtkEventControllerFocus*, gpointer Widget) {
    if (TGtkPanel* panel = PanelOf(Widget)) panel->Focus(true);
}

void FocusLeft(GtkEventControllerFocus*, gpointer Widget) {
    if (TGtkPanel* panel = PanelOf(Widget)) panel->Focus(false);
}

void ScaleFactorChanged(GObject* Widget, GParamSpec*, gpointer) {
    if (TGtkPanel* panel = PanelOf(Widget)) panel->ScaleChanged();
}

// The widget takes ownership of the controller. The pointer handed back is borrowed, with its type
// kept, just for connecting signals.
template <class TController>
TController* Controller(GtkWidget* Widget, TController* Made) {
    gtk_widget_add_controller(Widget, GTK_EVENT_CONTROLLER(Made));
    return Made;
}

// The widget's controllers: every mouse button through the click gesture
// (presses) and the drag gesture (moves while held, release), the motion
// controller for moves without a button, the scroll controller and keys.
void AddControllers(GtkWidget* Widget) {
    GtkGesture* click = Controller(Widget, gtk_gesture_click_new());
    // Zero means any button; the gesture's default is the primary one only.
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(click), 0);
    g_signal_connect(click, "pressed", G_CALLBACK(Pressed), Widget);
    GtkGesture* drag = Controller(Widget, gtk_gesture_drag_new());
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(drag), 0);
    g_signal_connect(drag, "drag-update", G_CALLBACK(DragUpdated), Widget);
    g_signal_connect(drag, "drag-end", G_CALLBACK(DragEnded), Widget);
    GtkEventController* motion = Controller(Widget, gtk_event_controller_motion_new());
    g_signal_connect(motion, "motion", G_CALLBACK(Moved), Widget);
    GtkEventController* scroll = Controller(Widget, gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_VERTICAL));
    g_signal_connect(scroll, "scroll", G_CALLBACK(Scrolled), Widget);
    GtkEventController* key = Controller(Widget, gtk_event_controller_key_new());
    g_signal_connect(key, "key-pressed", G_CALLBACK(KeyPressed), Widget);
    GtkEventController* focus = Controller(Widget, gtk_event_controller_focus_new());
    g_signal_connect(focus, "enter", G_CALLBACK(FocusEntered), Widget);
    g_signal_connect(focus, "leave", G_CALLBACK(FocusLeft), Widget);
}

}  // namespace

// GObject may dispose an object more than once. The pointer is nulled before the delete runs, so
// callbacks during it find no panel and a second call deletes null. The parent's dispose comes
// last, as the panel still refers to the widget.
static void qx_gtk_panel_dispose(GObject* Object) {
    QxGtkPanel* self = QX_GTK_PANEL(Object);
    delete std::exchange(self->Panel, nullptr);
    G_OBJECT_CLASS(qx_gtk_panel_parent_class)->dispose(Object);
}

static void qx_gtk_panel_snapshot(GtkWidget* Widget, GtkSnapshot* Snapshot) {
    if (TGtkPanel* panel = PanelOf(Widget)) panel->Snapshot(Snapshot);
}

// Minimum and natural size are equal, so the panel asks for exactly the form's size, or 0 without
// a panel. The baselines of -1 tell GTK there is none.
static void qx_gtk_panel_measure(GtkWidget* Widget, GtkOrientation Orientation, int, int* Minimum, int* Natural,
                                 int* MinimumBaseline, int* NaturalBaseline) {
    *Minimum = 0;
    if (TGtkPanel* panel = PanelOf(Widget)) panel->Measure(Orientation, Minimum);
    *Natural = *Minimum;
    *MinimumBaseline = *NaturalBaseline = -1;
}

static gboolean qx_gtk_panel_focus(GtkWidget* Widget, GtkDirectionType Direction) {
    TGtkPanel* panel = PanelOf(Widget);
    return panel && panel->MoveFocus(Direction);
}

static void qx_gtk_panel_class_init(QxGtkPanelClass* Class) {
    G_OBJECT_CLASS(Class)->dispose = qx_gtk_panel_dispose;
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(Class);
    widget->snapshot = qx_gtk_panel_snapshot;
    widget->measure = qx_gtk_panel_measure;
    widget->focus = qx_gtk_panel_focus;
}

// Runs inside g_object_new, before NewPanel has set Panel.
static void qx_gtk_panel_init(QxGtkPanel* Self) {
    GtkWidget* widget = GTK_WIDGET(Self);
    gtk_widget_set_focusable(widget, TRUE);
    // The form's size, at the top left of what the panel is given.
    gtk_widget_set_halign(widget, GTK_ALIGN_START);
    gtk_widget_set_valign(widget, GTK_ALIGN_START);
    AddControllers(widget);
    g_signal_connect(widget, "notify::scale-factor", G_CALLBACK(ScaleFactorChanged), nullptr);
}

// ---- the API -------------------------------------------------------------------------------

namespace {

GtkWidget* NewPanel(TCustomForm* Form, bool OwnsForm) {
    // Floating, for the parent that takes it.
    auto* widget = GTK_WIDGET(g_object_new(QX_TYPE_GTK_PANEL, nullptr));
    try {
        // Panel is assigned only once the constructor has succeeded. If it throws, the floating
        // reference is sunk and dropped, which destroys the widget with Panel still null.
        QX_GTK_PANEL(widget)->Panel = new TGtkPanel(widget, Form, OwnsForm);
    } catch (...) {
        g_object_unref(g_object_ref_sink(widget));
        throw;
    }
    return widget;
}

}  // namespace

// Only EInvalidOperation becomes a warning and NULL; other exceptions pass through to the caller.
GtkWidget* qx_gtk_panel_new(TCustomForm* Form) {
    g_return_val_if_fail(Form != nullptr, nullptr);
    try {
        return NewPanel(Form, false);
    } catch (const EInvalidOperation& e) {
        g_critical("qx_gtk_panel_new: %s", e.Message().c_str());
        return nullptr;
    }
}

GtkWidget* qx_gtk_panel_new_from_resource(const char* DfmPath, GError** Error) {
    return qx_gtk_panel_new_from_resource(DfmPath, TResourceBinder(), Error);
}

GtkWidget* qx_gtk_panel_new_from_resource(const char* DfmPath, const TResourceBinder& Bind, GError** Error) {
    g_return_val_if_fail(DfmPath != nullptr, nullptr);
    g_return_val_if_fail(Error == nullptr || *Error == nullptr, nullptr);
    // Comes before the read, which has to find the classes the resource names.
    RegisterGlowpanelClasses();
    try {
        std::unique_ptr<TForm> form = ReadHostedForm(DfmPath, Bind);
        GtkWidget* panel = NewPanel(form.get(), true);
        // Given up only after NewPanel has returned; from here on the panel owns the form.
        form.release();
        return panel;
    } catch (const EReadError& e) {
        // Does nothing when the caller passed a null Error; the NULL result still tells of the
        // failure.
        g_set_error_literal(Error, QX_GTK_PANEL_ERROR, QX_GTK_PANEL_ERROR_RESOURCE, e.Message().c_str());
        return nullptr;
    }
}

TCustomForm* qx_gtk_panel_get_form(GtkWidget* Panel) {
    g_return_val_if_fail(QX_IS_GTK_PANEL(Panel), nullptr);
    TGtkPanel* panel = PanelOf(Panel);
    return panel ? panel->Form() : nullptr;
}
