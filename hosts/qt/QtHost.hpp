#pragma once
// The platform's host inside Qt's event loop: the backend the first panel
// installs. Timers run on one single-shot QTimer set to the next due time
// (no polling: an idle program sleeps); a change made from code outside
// the loop's steps posts one call that paints it. While a message box is
// up no platform timer fires and no panel takes input, as in the
// platform's own window.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

#include "platform/Hosting.hpp"

class QWidget;

class TQtHost : public TToolkitHost {
public:
    // The application's Qt host, installed as its backend the first time.
    static TQtHost& Install();
    ~TQtHost() override;

    std::int64_t Now() override;
    void ShowMessage(const String& Text) override;
    void ClipboardChanged(const TBitmap& Picture) override;
    void Quit() override;

    // Captions and messages hold 8-bit (Latin-1) characters.
    static QString ToQString(const String& Text);

protected:
    void PostWake() override;
    void StartTimer(std::int64_t Ms) override;
    void StopTimer() override;

private:
    TQtHost();
    QWidget* BoxParent() const;

    // Qt objects go with Qt's application object.
    std::unique_ptr<QObject> FContext;
    QTimer* FTimer = nullptr;
    QElapsedTimer FClock;
};
