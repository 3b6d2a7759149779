#pragma once
// What the GTK tests share: a panel in a window of its own on the tests'
// Xvfb, its picture as the platform's bitmap, real input through xdotool,
// other programs run while GLib's loop turns, and the loop run for a time
// (the rest is every host's: HostedPanels.hpp).

#include <gtk/gtk.h>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "HostedPanels.hpp"
#include "hosts/gtk/qxGtkPanel.hpp"
#include "platform/Graphics.hpp"

// A top-level window with the panel well inside it (room for drags past
// its edges), shown, drawn and active (the keyboard's), with no widget
// focused; with Neighbours an entry before and one after it in the focus
// chain.
struct TPanelWindow {
    TPanelWindow() = default;
    TPanelWindow(TPanelWindow&& Other) noexcept;
    TPanelWindow& operator=(TPanelWindow&& Other) noexcept;
    ~TPanelWindow();
    GtkWindow* Window = nullptr;
    GtkWidget* Panel = nullptr;
    GtkWidget* Before = nullptr;
    GtkWidget* After = nullptr;
};
TPanelWindow ShowPanel(GtkWidget* Panel, bool Neighbours = false);

// What the widget shows at its scale factor, one word per device pixel
// as the back buffer holds them.
std::unique_ptr<TBitmap> Grab(GtkWidget* Widget);

// A panel read from a resource whose every event binding prints
// "event HANDLER SENDER" to Out, as formview's do.
GtkWidget* WatchedPanel(const std::string& Dfm, std::ostream& Out);

// Plays script lines on the panel through real X input (xdotool), printing
// what formview's headless run prints.
void PlayInGtk(const TPanelWindow& Shown, const std::string& Script, std::ostream& Out);

// Runs xdotool with Arguments against the window, the loop turning meanwhile,
// then lets GTK take in what it sent.
void XdoTool(const TPanelWindow& Shown, const std::vector<std::string>& Arguments);

// xdotool's move to the middle of form pixel (X, Y) of the panel, in its
// window's X coordinates (device pixels).
std::vector<std::string> WindowPoint(const TPanelWindow& Shown, int X, int Y);

// Runs a program to its end with GLib's loop turning; its standard output.
std::string RunTurning(const std::vector<std::string>& Argv);

// Lets GLib's loop run for Ms milliseconds.
void RunGtkLoop(int Ms);

// The message dialog up now, or none.
GtkMessageDialog* OpenBox();

// The form of a panel.
TCustomForm* FormOf(const TPanelWindow& Shown);
