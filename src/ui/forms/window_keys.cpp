#include "ui/forms/window_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace ei::gui {

namespace {

// A field that accepts the shortcut-override of a key keeps the key from the
// window's shortcuts; refusing it for the window's own keys lets them act.
class WindowKeysFirst : public QObject {
public:
    explicit WindowKeysFirst(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : window_.actions()) {
            if (!action->isEnabled()) continue;
            for (const QKeySequence& keys : action->shortcuts()) {
                if (keys.matches(pressed) != QKeySequence::ExactMatch) continue;
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QWidget& window_;
};

// Sees Escape when it reaches the window itself, past every control that
// let it go.
class CloseOnEscape : public QObject {
public:
    explicit CloseOnEscape(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        window_.close();
        return true;
    }

private:
    QWidget& window_;
};

}  // namespace

void closeOnKeys(QWidget& window) {
    window.installEventFilter(new CloseOnEscape(window));
    // No control binds Ctrl+W: a shortcut, whatever has the focus.
    auto* close = new QAction(&window);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

void putWindowKeysFirst(QWidget& window) {
    auto* filter = new WindowKeysFirst(window);
    // An editable list hands the key to its line edit itself, past any filter
    // there: every control gets it.
    for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(filter);
}

}  // namespace ei::gui
