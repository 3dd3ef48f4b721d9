#include "ui/documents/file_dialogs.h"

#include <QFileDialog>

namespace ei::gui {

namespace {

QString filter() { return QStringLiteral("设计文件 (*.eis)"); }

}  // namespace

QString chooseFileToOpen(QWidget& parent) {
    return QFileDialog::getOpenFileName(&parent, QStringLiteral("打开设计文件"), QString(), filter());
}

QString chooseFileToSave(QWidget& parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(&parent, QStringLiteral("保存设计文件"), suggested, filter());
}

QString chooseFileToExport(QWidget& parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(&parent, QStringLiteral("导出 PDF"), suggested,
                                        QStringLiteral("PDF 文件 (*.pdf)"));
}

}  // namespace ei::gui
