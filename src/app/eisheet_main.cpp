// eisheet: the design data sheet and the cost sheet on the desktop.
//
//   eisheet [--screenshot DIR]
//
// --screenshot writes pictures of both sheets into DIR and ends.
#include <QApplication>
#include <QTextStream>

#include "sheets/qt/design_window.h"
#include "sheets/qt/screenshot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    ei::gui::DesignWindow design;
    if (const qsizetype at = args.indexOf(QStringLiteral("--screenshot")); at >= 0) {
        if (at + 1 >= args.size()) {
            QTextStream(stderr) << "usage: eisheet [--screenshot DIR]\n";
            return 2;
        }
        return ei::gui::takeScreenshots(design, args.at(at + 1));
    }
    design.show();
    return QApplication::exec();
}
