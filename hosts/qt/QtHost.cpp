/*
 * Runs the platform's timers, wake calls, message boxes and clipboard from Qt's event loop.
 * Install makes the host when it is first needed and hands its ownership to Application; the end
 * of Qt's application object takes it away again. The timer's timeout leads to RunTimers and a
 * posted wake to RunWoken, both by way of FContext, so neither can arrive once the host is gone.
 */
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
        // Only a Qt host is taken away; a backend of another kind set since then stays.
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

// ---- the loop ------------------------------------------------------------------------------

void TQtHost::StartTimer(std::int64_t Ms) {
    // QTimer counts in int milliseconds: a longer wait is cut to INT_MAX, about 24.8 days, instead
    // of overflowing.
    FTimer->start(static_cast<int>(std::min<std::int64_t>(Ms, INT_MAX)));
}

void TQtHost::StopTimer() {
    FTimer->stop();
}

void TQtHost::PostWake() {
    // Queued even when called from the loop's own thread, so RunWoken starts from the event loop
    // and not inside the caller; other threads may post this way too.
    QMetaObject::invokeMethod(FContext.get(), [this] { RunWoken(); }, Qt::QueuedConnection);
}

void TQtHost::Quit() {
    QCoreApplication::quit();
}

// ---- the message box and the clipboard ----------------------------------------------------

QWidget* TQtHost::BoxParent() const {
    if (auto* current = dynamic_cast<QqxPanel*>(Current())) return current->window();
    if (QWidget* active = QApplication::activeWindow()) return active;
    auto* first = dynamic_cast<QqxPanel*>(FirstPanel());
    return first ? first->window() : nullptr;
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
    // With no parent window to block, the box has to block the whole application.
    box.setWindowModality(box.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    RunModal([&box] { box.exec(); });
}

void TQtHost::ClipboardChanged(const TBitmap& Picture) {
    QImage image(Picture.Width(), Picture.Height(), QImage::Format_RGB32);
    // The stride is counted in 32-bit words, hence bytesPerLine over 4.
    CopyOpaque(Picture, Bounds(0, 0, Picture.Width(), Picture.Height()), 1, reinterpret_cast<std::uint32_t*>(image.bits()),
               static_cast<std::size_t>(image.bytesPerLine()) / 4);
    QApplication::clipboard()->setImage(image);
}
