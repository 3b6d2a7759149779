// The Qt tests run in a real QApplication on Qt's offscreen platform: no
// display, the same widgets, painting and input as on a desktop.

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The offscreen platform says at every fixed-size window that it has no
// window manager to tell; the rest goes through.
const QtMessageHandler kQtDefault = qInstallMessageHandler(nullptr);

void QuietHandler(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Message.contains("does not support propagateSizeHints")) return;
    kQtDefault(Type, Context, Message);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    QApplication::setApplicationName("qt_tests");
    // A test that closes its last window must not end the loop of the next.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
