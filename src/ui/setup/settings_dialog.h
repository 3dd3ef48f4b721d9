// 设置: the program's settings kept for the user. 作者 is the name a desk's
// SQLite archive records as who stored a version and took a step; empty, the
// login name (a server records the connection's own user).
#pragma once

#include <QDialog>

class QLineEdit;

namespace ei::gui {

class SettingsDialog : public QDialog {
public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    // Keeps what the fields hold; an author that is the login name or empty
    // leaves the setting out, so that the login name stays the default.
    void keep();

private:
    QLineEdit* author_;
};

// Shows the dialog over `parent` and keeps the settings on 确定.
void editSettings(QWidget& parent);

}  // namespace ei::gui
