#pragma once
// What the Qt tests share: a panel in a window of its own, its picture as
// the platform's bitmap and script lines played as Qt input (the rest is
// every host's: HostedPanels.hpp).

#include <QLineEdit>
#include <QWidget>

#include <iosfwd>
#include <memory>
#include <string>

#include "HostedPanels.hpp"
#include "hosts/qt/qxQtPanel.hpp"
#include "platform/Controls.hpp"
#include "platform/Graphics.hpp"

// A top-level window with the panel, shown and exposed; with Neighbours a
// line edit before and one after it in the focus chain.
struct TPanelWindow {
    std::unique_ptr<QWidget> Window;
    QqxPanel* Panel = nullptr;
    QLineEdit* Before = nullptr;
    QLineEdit* After = nullptr;
};
TPanelWindow ShowPanel(QqxPanel* Panel, bool Neighbours = false);

// What the widget shows, one word per device pixel as the back buffer holds them.
std::unique_ptr<TBitmap> Grab(QWidget* Widget);

// A panel read from a resource whose every event binding prints
// "event HANDLER SENDER" to Out, as formview's do.
QqxPanel* WatchedPanel(const std::string& Dfm, std::ostream& Out);

// The panel's point (logical pixels) in the middle of form pixel (X, Y).
QPoint PanelPoint(const QWidget* Panel, int X, int Y);

// Plays script lines (down, up, move, click, drag, wheel, key, get) on the
// panel through Qt's input at form coordinates, printing what formview's
// headless run prints.
void PlayInQt(QqxPanel* Panel, const std::string& Script, std::ostream& Out);

// Lets Qt's loop run for Ms milliseconds.
void RunQtLoop(int Ms);
