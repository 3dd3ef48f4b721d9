// Qt's standard file dialogs for design files, filtered to *.eis, and for
// the order's PDF document.
#pragma once

#include <QString>
#include <QWidget>

namespace ei::gui {

// The chosen file; an empty text when the user cancels.
QString chooseFileToOpen(QWidget& parent);
QString chooseFileToSave(QWidget& parent, const QString& suggested);
QString chooseFileToExport(QWidget& parent, const QString& suggested);

}  // namespace ei::gui
