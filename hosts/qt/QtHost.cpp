#include "hosts/qt/QtHost.hpp"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>

#include <algorithm>
#include <climits>
#include <iostream>

#include "hosts/qt/qxQtPanel.hpp"

TQtHost& TQtHost::Install() {
    if (auto* host = dynamic_cast<TQtHost*>(Application->Backend())) return *host;
    auto host = std::unique_ptr<TQtHost>(new TQtHost());
    TQtHost& installed = *host;
    Application->SetBackend(std::move(host));
    // The platform outlives Qt's application object: the host goes with it.
    QObject::connect(QApplication::instance(), &QObject::destroyed, installed.FContext.get(), [] {
        if (dynamic_cast<TQtHost*>(Application->Backend())) Application->SetBackend(nullptr);
    });
    return installed;
}

TQtHost::TQtHost() : FContext(std::make_unique<QObject>()), FTimer(new QTimer(FContext.get())) {
    FClock.start();
    FTimer->setSingleShot(true);
    // Coarse timers may fire up to 5 % early; the platform's never do.
    FTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(FTimer, &QTimer::timeout, FContext.get(), [this] { RunTimers(); });
}

TQtHost::~TQtHost() {
    FTimer->stop();
}

QString TQtHost::ToQString(const String& Text) {
    return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::int64_t TQtHost::Now() {
    return FClock.elapsed();
}

// ---- panels --------------------------------------------------------------------------------

void TQtHost::Attach(QqxPanel* Panel, TCustomForm* Form) {
    if (PanelOf(Form)) throw EInvalidOperation("The form " + Form->Name() + " is shown in another panel already");
    FShown.push_back({Panel, Form});
    Form->SetHosted(true);
}

void TQtHost::Detach(QqxPanel* Panel) {
    for (const TShown& shown : FShown)
        if (shown.Panel == Panel && shown.Form) shown.Form->SetHosted(false);
    std::erase_if(FShown, [Panel](const TShown& shown) { return shown.Panel == Panel; });
}

QqxPanel* TQtHost::PanelOf(const TCustomForm* Form) const {
    for (const TShown& shown : FShown)
        if (shown.Form == Form) return shown.Panel;
    return nullptr;
}

void TQtHost::FormShown(TCustomForm* Form) {
    if (QqxPanel* panel = PanelOf(Form)) panel->FormStateChanged();
}

void TQtHost::FormHidden(TCustomForm* Form) {
    if (QqxPanel* panel = PanelOf(Form)) panel->FormStateChanged();
}

void TQtHost::CaptionChanged(TCustomForm* Form) {
    if (QqxPanel* panel = PanelOf(Form)) panel->FormStateChanged();
}

void TQtHost::FormDestroyed(TCustomForm* Form) {
    QqxPanel* panel = PanelOf(Form);
    std::erase_if(FShown, [Form](const TShown& shown) { return shown.Form == Form; });
    if (panel) panel->FormGone();
}

void TQtHost::Present(TCustomForm* Form, const TRect& Area) {
    if (QqxPanel* panel = PanelOf(Form)) panel->FormPresented(Area);
}

// ---- the loop ------------------------------------------------------------------------------

void TQtHost::Reschedule() {
    const std::int64_t timeout = Application->NextTimeout();
    if (timeout < 0 || Modal()) {
        FTimer->stop();
        return;
    }
    FTimer->start(static_cast<int>(std::min<std::int64_t>(timeout, INT_MAX)));
}

void TQtHost::RunTimers() {
    if (!Modal()) Application->RunDueTimers();
    Reschedule();
}

void TQtHost::Wake() {
    if (FWakePosted.exchange(true)) return;
    QMetaObject::invokeMethod(FContext.get(), [this] { RunWoken(); }, Qt::QueuedConnection);
}

void TQtHost::RunWoken() {
    FWakePosted = false;
    // No handler runs under a message box: the calls wait for it to close.
    if (!Modal()) Application->RunQueuedCalls();
    Application->PaintPending();
    Reschedule();
}

void TQtHost::Quit() {
    QCoreApplication::quit();
}

// ---- the message box and the clipboard ----------------------------------------------------

QWidget* TQtHost::BoxParent() const {
    if (FCurrent) return FCurrent->window();
    if (QWidget* active = QApplication::activeWindow()) return active;
    return FShown.empty() ? nullptr : FShown.front().Panel->window();
}

// Like the platform's own box: modal to the window, no timer firing and no
// panel taking input until it is closed.
void TQtHost::ShowMessage(const String& Text) {
    if (QCoreApplication::closingDown()) {
        std::cerr << QCoreApplication::applicationName().toStdString() << ": " << Text << std::endl;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), ToQString(Text), QMessageBox::Ok,
                    BoxParent());
    box.setWindowModality(box.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    ++FModal;
    FTimer->stop();
    box.exec();
    --FModal;
    // Once the handler that showed the box is done.
    for (const TShown& shown : FShown)
        QMetaObject::invokeMethod(shown.Panel, &QqxPanel::ReleaseButtonsLetGo, Qt::QueuedConnection);
    // What other threads queued meanwhile runs now.
    Wake();
    Reschedule();
}

void TQtHost::ClipboardChanged(const TBitmap& Picture) {
    QImage image(Picture.Width(), Picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < Picture.Height(); ++y) {
        const std::uint32_t* source = Picture.ScanLine(y);
        auto* target = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < Picture.Width(); ++x) target[x] = 0xFF000000u | source[x];
    }
    QApplication::clipboard()->setImage(image);
}
