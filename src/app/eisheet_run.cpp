#include "app/eisheet_run.h"

#include <QApplication>

#include "ui/design_window.h"
#include "ui/form_builder.h"
#include "ui/sheet_locale.h"

namespace ei::gui {

int runEisheet(int& argc, char** argv, const std::function<void(DesignWindow&)>& beforeShow) {
    QApplication app(argc, argv);
    // Qt's own texts (dialog buttons) in the sheets' language, in the sans face.
    installQtTranslation(app);
    QApplication::setFont(fontFor(FontRole::Base));
    // Where QSettings keeps the setting `archive` and the archive's own folder.
    QApplication::setOrganizationName(QStringLiteral("eicalc"));
    QApplication::setApplicationName(QStringLiteral("eisheet"));
    DesignWindow design;
    if (beforeShow) beforeShow(design);
    design.show();
    return QApplication::exec();
}

}  // namespace ei::gui
