// Qt's standard file dialogs for design files, filtered to *.eis, and for
// the order's PDF document; the question before saving over a file that
// another program changed.
#pragma once

#include <QString>
#include <QWidget>

namespace ei::gui {

// The chosen file; an empty text when the user cancels.
QString chooseFileToOpen(QWidget& parent);
QString chooseFileToSave(QWidget& parent, const QString& suggested);
QString chooseFileToExport(QWidget& parent, const QString& suggested);

// What to do with a file that another program changed since the order was
// opened from it or saved to it.
enum class ChangedFileAnswer { SaveAsNew, Overwrite, Cancel };
ChangedFileAnswer askAboutChangedFile(QWidget& parent, const QString& path);

}  // namespace ei::gui
