#pragma once
// The platform's host inside Qt's event loop: the backend the first panel
// installs. Timers run on one single-shot QTimer set to the next due time
// (no polling: an idle program sleeps); a change made from code outside
// the loop's steps posts one call that paints it. While a message box is
// up no platform timer fires and no panel takes input, as in the
// platform's own window.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/Forms.hpp"

class QqxPanel;

class TQtHost : public TBackend {
public:
    // The application's Qt host, installed as its backend the first time.
    static TQtHost& Install();
    ~TQtHost() override;

    void Attach(QqxPanel* Panel, TCustomForm* Form);
    void Detach(QqxPanel* Panel);
    // A message box is up: panels take no input.
    bool Modal() const { return FModal > 0; }
    // The panel whose input is being handled (the message box's parent).
    void SetCurrent(QqxPanel* Panel) { FCurrent = Panel; }

    std::int64_t Now() override;
    void FormShown(TCustomForm* Form) override;
    void FormHidden(TCustomForm* Form) override;
    void FormDestroyed(TCustomForm* Form) override;
    void CaptionChanged(TCustomForm* Form) override;
    void Present(TCustomForm* Form, const TRect& Area) override;
    void ShowMessage(const String& Text) override;
    void ClipboardChanged(const TBitmap& Picture) override;
    void Wake() override;
    void Quit() override;

    // Sets the timer to the next due time (after every step of the loop).
    void Reschedule();

    // Captions and messages hold 8-bit (Latin-1) characters.
    static QString ToQString(const String& Text);

private:
    TQtHost();
    QqxPanel* PanelOf(const TCustomForm* Form) const;
    QWidget* BoxParent() const;
    void RunTimers();
    void RunWoken();

    struct TShown {
        QqxPanel* Panel;
        TCustomForm* Form;
    };
    std::vector<TShown> FShown;
    // Qt objects go with Qt's application object.
    std::unique_ptr<QObject> FContext;
    QTimer* FTimer = nullptr;
    QElapsedTimer FClock;
    QPointer<QqxPanel> FCurrent;
    int FModal = 0;
    // Wake may come from another thread (queued calls).
    std::atomic<bool> FWakePosted = false;
};
