#include "ui/forms/field_starts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

namespace ei::gui {

namespace {

// Seen before the field's own focus-out handling. A field that loses the
// focus only for a while (its list's drop-down, another window in front)
// keeps its place.
class StartOnFocusOut : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        QLineEdit* edit = qobject_cast<QLineEdit*>(watched);
        if (auto* list = qobject_cast<QComboBox*>(watched)) edit = list->lineEdit();
        if (edit) edit->setCursorPosition(0);
        return false;
    }
};

}  // namespace

void showStartWithoutFocus(QWidget& field) { field.installEventFilter(new StartOnFocusOut(&field)); }

FieldStartsShown::FieldStartsShown(QWidget& window) {
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->cursorPosition() == 0) continue;
        places_.push_back(
            {edit, edit->cursorPosition(), edit->selectionStart(), static_cast<int>(edit->selectedText().size())});
        edit->setCursorPosition(0);
    }
}

FieldStartsShown::~FieldStartsShown() {
    for (const Place& p : places_) {
        if (p.selectionLength == 0) p.edit->setCursorPosition(p.cursor);
        else if (p.cursor == p.selectionStart)
            p.edit->setSelection(p.selectionStart + p.selectionLength, -p.selectionLength);
        else p.edit->setSelection(p.selectionStart, p.selectionLength);
    }
}

}  // namespace ei::gui
