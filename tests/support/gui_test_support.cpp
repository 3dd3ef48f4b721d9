/*
 * Window tests drive controls by object name, using simulated keys and clicks, and read back what
 * is shown. Modal dialogs block the code that opens them, so the dialog helpers are created
 * beforehand and answer from a timer that runs inside the dialog's own event loop. Printing and
 * quitting are replaced by recording closures. The command-line calculator can be run on the same
 * sheet lines, its output split into sections for comparison with the window.
 */
#include "support/gui_test_support.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include "language/sheet_locale.h"

namespace ei::gui::test {

QWidget* child(QWidget& window, const QString& name) {
    QWidget* found = window.findChild<QWidget*>(name);
    // qFail records the failure but does not leave the function, so null is still returned for an
    // unknown name.
    if (!found) QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(name)), __FILE__, __LINE__);
    return found;
}

QString shownText(QWidget& window, const QString& name) {
    QWidget* w = child(window, name);
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    // A marker instead of an empty text, so that a wrong kind of control can't pass for an empty
    // field.
    return QStringLiteral("<not a text field>");
}

void type(QWidget& window, const QString& name, const QString& text) {
    QWidget* w = child(window, name);
    QWidget* target = w;
    // Keys go to the line edit inside the list, so the list must be editable.
    if (auto* list = qobject_cast<QComboBox*>(w)) target = list->lineEdit();
    target->setFocus();
    // Selects the old text so that the first character typed replaces it. With an empty text
    // nothing is typed, hence the Delete key.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(target, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // Chinese comes through the input method, as a committed text.
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(target, &commit);
        }
    }
}

void click(QWidget& window, const QString& name) {
    QWidget* w = child(window, name);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

QString checkedOption(QWidget& window, const QString& group) {
    for (auto* radio : child(window, group)->findChildren<QRadioButton*>()) {
        if (radio->isChecked()) return radio->objectName();
    }
    return {};
}

QStringList misplaced(QWidget& window, const QSet<QString>& allowedPairs) {
    QList<QWidget*> placed;
    for (QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Unnamed controls and those wholly outside the window are left out; one partly outside is
        // kept and reported below.
        if (!c->objectName().isEmpty() && window.rect().intersects(c->geometry())) placed << c;
    }
    QStringList found;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const QString a = placed[i]->objectName();
        if (!window.rect().contains(placed[i]->geometry())) found << a + " leaves the window";
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            const QString b = placed[j]->objectName();
            // Each pair is visited once, in child order, so an allowed pair is looked up both ways
            // round.
            if (allowedPairs.contains(a + "+" + b) || allowedPairs.contains(b + "+" + a)) continue;
            if (placed[i]->geometry().intersects(placed[j]->geometry())) found << a + " overlaps " + b;
        }
    }
    // Without a minimum, a window that placed almost nothing would pass as free of overlaps.
    if (placed.size() < 50) found << QStringLiteral("only %1 controls placed").arg(placed.size());
    return found;
}

NextDialog::NextDialog(const char* className, std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
    // Looks for the dialog on every turn of the event loop until it opens.
    timer_.setInterval(0);
    // Only the pointer className is kept, so the text must outlive the timer; a string literal
    // does.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, className] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->inherits(className)) return;
        // Stopped before the handler runs, since the handler may start an event loop in which the
        // timer would fire again.
        timer_.stop();
        seen_ = true;
        handle_(dialog);
    });
    timer_.start();
}

Answer::Answer(int button)
    : dialog("QMessageBox", [this, button](QWidget* w) {
          auto* box = static_cast<QMessageBox*>(w);
          // Read before the click, which closes the box. The button asked for must be one the box
          // has.
          text = box->text();
          box->button(static_cast<QMessageBox::StandardButton>(button))->click();
      }) {}

WarningCatcher::WarningCatcher()
    : dialog("QMessageBox", [this](QWidget* w) {
          auto* box = static_cast<QMessageBox*>(w);
          text = box->text();
          title = box->windowTitle();
          box->accept();
      }) {}

EveryDialog::EveryDialog(std::function<QString(const QString&)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The timer is never stopped here, so a series of dialogs is answered one after another.
        // With no dialog open, both casts give null and the turn does nothing.
        if (auto* prompt = qobject_cast<QInputDialog*>(dialog)) {
            prompts << prompt->labelText();
            const QString text = answer_(prompt->labelText());
            // An empty answer stands for cancelling the prompt.
            if (text.isEmpty()) {
                prompt->reject();
                return;
            }
            QTest::keyClicks(prompt->findChild<QLineEdit*>(), text);
            prompt->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            warnings << box->windowTitle() + QStringLiteral(": ") + box->text();
            box->accept();
        }
    });
    timer_.start();
}

Desktop RecordingDesktop::desktop() {
    Desktop d;
    // The closures keep a pointer to this recorder, so it must outlive the Desktop. The answer is
    // read at each call and can be changed between calls.
    d.printListing = [this](const QStringList& lines) {
        listings.push_back(lines);
        return answer;
    };
    d.printWindowImage = [this](QWidget& window) {
        printedWindows.push_back(&window);
        // Noted at the time of printing, because the window may be hidden or shown later.
        printedWhileVisible.push_back(window.isVisible());
        return answer;
    };
    d.quit = [this] { ++quits; };
    return d;
}

EicalcOutput runEicalc(const QStringList& sheetLines, const QStringList& options) {
    QTemporaryFile sheet;
    if (!sheet.open()) return {};
    sheet.write(sheetLines.join(QLatin1Char('\n')).toUtf8());
    sheet.write("\n");
    // The other process reads the file by name, so buffered text has to be on disk before it
    // starts.
    sheet.flush();
    QProcess eicalc;
    eicalc.start(QStringLiteral(EICALC_PATH), QStringList(options) << sheet.fileName());
    // Waits without a time limit. A failed start, a failed wait or a non-zero exit code gives an
    // empty result.
    if (!eicalc.waitForFinished(-1) || eicalc.exitCode() != 0) return {};
    EicalcOutput out;
    QString section;
    for (const QString& line : QString::fromUtf8(eicalc.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            // Creates the entry, so a section without lines is present but empty.
            out[section];
        } else if (!line.isEmpty() || section == QLatin1String("listing")) {
            // Empty lines are kept only in the listing, where they are part of the layout.
            out[section] << line;
        }
    }
    // Splitting after the final line break yields one empty piece too many; at most one is
    // removed.
    if (!out[QStringLiteral("listing")].isEmpty() && out[QStringLiteral("listing")].last().isEmpty())
        out[QStringLiteral("listing")].removeLast();
    return out;
}

std::map<QString, QString> entries(const QStringList& lines) {
    std::map<QString, QString> map;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without an equals sign or without a name are skipped. "a=b=c" gives a the text
        // "b=c", and a repeated name keeps its last text.
        if (eq > 0) map[line.left(eq)] = line.mid(eq + 1);
    }
    return map;
}

QString longDate() { return sheetLongDate(QDate::currentDate()); }

}  // namespace ei::gui::test
