#include "app/eisheet_run.h"

#include <QApplication>

#include "ui/design_window.h"

namespace ei::gui {

int runEisheet(int& argc, char** argv, const std::function<void(DesignWindow&)>& beforeShow) {
    QApplication app(argc, argv);
    DesignWindow design;
    if (beforeShow) beforeShow(design);
    design.show();
    return QApplication::exec();
}

}  // namespace ei::gui
