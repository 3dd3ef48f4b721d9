#include "app/eisheet_run.h"

#include <cstdio>

#include <QApplication>

#include "archive/desk_data_sets.h"
#include "order/order.h"
#include "ui/order/file_commands.h"
#include "ui/setup/application_setup.h"
#include "ui/sheets/design_window.h"

namespace ei::gui {

int runEisheet(int& argc, char** argv, const std::function<void(DesignWindow&)>& beforeShow) {
    QApplication app(argc, argv);
    setUpApplication(app);
    // Qt has taken its own options out; what is left is at most the file.
    if (argc > 2) {
        std::fputs("eisheet: more than one file given\nusage: eisheet [FILE]\n", stderr);
        return 2;
    }
    archive::DeskDataSets dataSets;  // those of the archive the windows use
    // The open order: the windows show it and send it their commands.
    Order order;
    order.keepDataSetsIn(&dataSets);
    DesignWindow design(order);
    // A file that cannot be opened has been reported; the default sheets stay.
    if (argc == 2) design.files().load(QString::fromLocal8Bit(argv[1]));
    if (beforeShow) beforeShow(design);
    design.show();
    return QApplication::exec();
}

}  // namespace ei::gui
