// The questions and dialogs of the window 工厂资料: the system's own by
// default; tests answer them instead.
#pragma once

#include <functional>
#include <optional>

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace ei::gui {

QMessageBox::StandardButton askQuestion(QWidget& parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons);
// None when cancelled.
std::optional<QString> askText(QWidget& parent, const QString& title, const QString& label);
// Empty when cancelled.
QString chooseFolder(QWidget& parent, const QString& title);
void tellWarning(QWidget& parent, const QString& title, const QString& text);

struct FactoryDataDialogs {
    std::function<QMessageBox::StandardButton(QWidget&, const QString&, const QString&, QMessageBox::StandardButtons)>
        ask = askQuestion;
    std::function<std::optional<QString>(QWidget&, const QString&, const QString&)> text = askText;
    std::function<QString(QWidget&, const QString&)> folder = chooseFolder;
    std::function<void(QWidget&, const QString&, const QString&)> warn = tellWarning;
};

}  // namespace ei::gui
