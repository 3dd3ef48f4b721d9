// Helpers for driving the sheet windows through their real widgets.
#pragma once

#include <functional>
#include <map>

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "ui/desktop/desktop.h"

namespace ei::gui::test {

// The named child of a window; fails the test when it is missing.
QWidget* child(QWidget& window, const QString& name);
// The text a text box or list shows.
QString shownText(QWidget& window, const QString& name);
// Types into a field as the user does: focus, select all, keys.
void type(QWidget& window, const QString& name, const QString& text);
// Clicks a widget (a button, an option, a caption) with the mouse.
void click(QWidget& window, const QString& name);
// The option of a group that shows as selected, by name; empty if none.
QString checkedOption(QWidget& window, const QString& group);

// The named controls of a window that lie outside its client area or cover
// one another, except for the pairs "a+b" allowed.
QStringList misplaced(QWidget& window, const QSet<QString>& allowedPairs);

// Handles the next modal dialog of a class (QInputDialog, QMessageBox) as
// soon as it opens, from inside its own event loop: `handle` gets the dialog
// and must close it.
class NextDialog {
public:
    NextDialog(const char* className, std::function<void(QWidget*)> handle);
    bool seen() const { return seen_; }

private:
    std::function<void(QWidget*)> handle_;
    QTimer timer_;
    bool seen_ = false;
};

// Accepts the next warning box and keeps its text.
struct WarningCatcher {
    WarningCatcher();
    QString text;
    QString title;
    NextDialog dialog;
};

// Answers the next question box with one of its buttons and keeps its text.
struct Answer {
    explicit Answer(int button);  // a QMessageBox::StandardButton
    QString text;
    NextDialog dialog;
};

// Handles every modal dialog while it lives, from inside its event loop: a
// number prompt gets the answer that `answer` gives for its text (typed and
// accepted; an empty answer cancels it), a warning box is accepted. The texts
// seen are kept, in order, until the caller takes them.
class EveryDialog {
public:
    explicit EveryDialog(std::function<QString(const QString& prompt)> answer);
    QStringList prompts;
    QStringList warnings;  // "title: text"

private:
    std::function<QString(const QString&)> answer_;
    QTimer timer_;
};

// The printer and the end of the program, recorded instead of done.
struct RecordingDesktop {
    std::vector<QStringList> listings;
    std::vector<QWidget*> printedWindows;
    std::vector<bool> printedWhileVisible;
    int quits = 0;
    PrintResult answer;  // what each print returns
    Desktop desktop();
};

// eicalc's output for a sheet file: section name to its lines.
using EicalcOutput = std::map<QString, QStringList>;
EicalcOutput runEicalc(const QStringList& sheetLines, const QStringList& options);
// name=text lines as a map.
std::map<QString, QString> entries(const QStringList& lines);

// Today's long date as the window services give it (the sheets' locale).
QString longDate();

}  // namespace ei::gui::test
