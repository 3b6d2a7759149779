// The demo's main form in a Qt window: every page works as in the
// platform's own window, on Qt's loop.
//
//   qt-demo [--shots DIR]
//
// With --shots it writes what the panel shows of each page (DIR/NAME.png,
// named after the sheet) and quits.

#include <QApplication>
#include <QDir>

#include <iostream>

#include "demo/frmMain.hpp"
#include "hosts/qt/qxQtPanel.hpp"
#include "package/qxGlowpanelReg.hpp"

namespace {

// Each page selected in turn, as the panel shows it.
bool WritePages(QqxPanel& Panel, TPageControl* Pages, const QString& Directory) {
    QDir().mkpath(Directory);
    for (int p = 0; p < Pages->PageCount(); ++p) {
        TTabSheet* sheet = Pages->Pages(p);
        Pages->SetActivePage(sheet);
        QCoreApplication::processEvents();
        const QString file = Directory + "/" + QString::fromStdString(sheet->Name()) + ".png";
        if (!Panel.grab().save(file)) {
            std::cerr << "qt-demo: cannot write " << file.toStdString() << std::endl;
            return false;
        }
        std::cout << "wrote " << file.toStdString() << "\n";
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool shots = arguments.size() == 3 && arguments[1] == "--shots";
    if (arguments.size() != 1 && !shots) {
        std::cerr << "usage: qt-demo [--shots DIR]\n";
        return 2;
    }
    try {
        RegisterGlowpanelClasses();
        Application->CreateForm(fmMain);
        QqxPanel panel(fmMain);
        panel.show();
        if (shots) return WritePages(panel, fmMain->PageControl1, arguments[2]) ? 0 : 1;
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::cerr << "qt-demo: " << e.what() << std::endl;
        return 1;
    }
}
