#pragma once
// The platform's host inside GLib's main loop: the backend the first panel
// installs. Timers run on one GLib timeout set to the next due time (no
// polling: an idle program sleeps); a wake-up from any thread is one idle
// call on the main context. While a message box is up no platform timer
// fires and no panel takes input, as in the platform's own window.

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Hosting.hpp"

// The C++ half of a QxGtkPanel.
class TGtkPanel : public THostedPanel {
public:
    TGtkPanel(GtkWidget* Widget, TCustomForm* Form, bool OwnsForm);
    ~TGtkPanel() override;
    GtkWidget* Widget() const { return FWidget; }

    void Snapshot(GtkSnapshot* Snapshot);
    void Measure(GtkOrientation Orientation, int* Size) const;
    // The surface's scale factor changed: the picture is made again.
    void ScaleChanged();
    // Input from the widget's controllers (widget coordinates).
    void Press(int Button, int Presses, double X, double Y, GdkModifierType State);
    void Release(int Button, double X, double Y, GdkModifierType State);
    void Move(double X, double Y, GdkModifierType State, bool Dragging);
    void Scroll(double Dy, GdkModifierType State);
    bool Key(guint Keyval, GdkModifierType State);
    void Focus(bool In);
    // GtkWidget's focus vfunc: Tab into, through and out of the form.
    bool MoveFocus(GtkDirectionType Direction);

private:
    void FormPresented(const TRect& Area) override;
    void FormStateChanged() override;
    void FormCleared() override;
    void ReleaseButtonsLetGo() override;
    void FollowFormSize();
    void DropPicture();
    bool Showing() const;

    GtkWidget* FWidget;
    int FWidth = 0;
    int FHeight = 0;
    int FScale = 1;
    // The picture: the whole form once, then a texture for each changed
    // area drawn over it, until there are enough to make it whole again.
    GdkTexture* FWhole = nullptr;
    struct TPatch {
        GdkTexture* Texture;
        TRect Area;
    };
    std::vector<TPatch> FPatches;
    // Where the pointer was last seen (wheel turns come without it).
    double FPointerX = 0;
    double FPointerY = 0;
    // Set while the focus comes in by Tab.
    std::optional<GtkDirectionType> FTabbing;
};

class TGtkHost : public TToolkitHost {
public:
    // The application's GTK host, installed as its backend the first time.
    static TGtkHost& Install();
    ~TGtkHost() override;

    std::int64_t Now() override;
    void ShowMessage(const String& Text) override;
    void ClipboardChanged(const TBitmap& Picture) override;
    void Quit() override;

    // Captions and messages hold 8-bit (Latin-1) characters.
    static std::string ToUtf8(const String& Text);
    // Area of Picture as a texture, each pixel a Scale x Scale block.
    static GdkTexture* Texture(const TBitmap& Picture, const TRect& Area, int Scale);

protected:
    void PostWake() override;
    void StartTimer(std::int64_t Ms) override;
    void StopTimer() override;

private:
    TGtkHost();
    GtkWindow* BoxParent() const;

    gint64 FStart;
    guint FTimer = 0;
};
