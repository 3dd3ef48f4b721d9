#include "ui/setup/settings_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSettings>

#include "archive/archive_location.h"

namespace ei::gui {

namespace {

const QString kAuthorKey = QStringLiteral("author");

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("settings"));
    setWindowTitle(QStringLiteral("设置"));
    const QString login = archive::loginName();
    const QString kept = archive::deskAuthor();
    author_ = new QLineEdit(kept.isEmpty() ? login : kept);
    author_->setObjectName(QStringLiteral("author"));
    author_->setPlaceholderText(login);
    author_->setToolTip(
        QStringLiteral("单机档案记录的存档人与审核人；空则用登录名 %1。服务器档案记录连接的用户。").arg(login));
    author_->setMinimumWidth(240);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("作者"), author_);
    form->addRow(buttons);
}

void SettingsDialog::keep() {
    const QString author = author_->text().simplified();
    QSettings settings;  // where the archive reads it
    if (author.isEmpty() || author == archive::loginName()) settings.remove(kAuthorKey);
    else settings.setValue(kAuthorKey, author);
}

void editSettings(QWidget& parent) {
    SettingsDialog dialog(&parent);
    if (dialog.exec() == QDialog::Accepted) dialog.keep();
}

}  // namespace ei::gui
