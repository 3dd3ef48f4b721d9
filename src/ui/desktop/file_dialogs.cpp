#include "ui/desktop/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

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

ChangedFileAnswer askAboutChangedFile(QWidget& parent, const QString& path) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("保存"),
                    QStringLiteral("%1 在打开或上次保存之后已被别的程序改过：\n%2\n覆盖它，别处的修改就没有了。")
                        .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(path)),
                    QMessageBox::NoButton, &parent);
    box.setObjectName(QStringLiteral("changedFile"));
    QPushButton* asNew = box.addButton(QStringLiteral("保存为新文件…"), QMessageBox::AcceptRole);
    QPushButton* over = box.addButton(QStringLiteral("覆盖"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(asNew);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == asNew) return ChangedFileAnswer::SaveAsNew;
    return box.clickedButton() == over ? ChangedFileAnswer::Overwrite : ChangedFileAnswer::Cancel;
}

}  // namespace ei::gui
