#include "ui/desktop/window_size.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/desktop/settings_store.h"

namespace ei::gui {

namespace {

// Keeps the size of a shown window whenever it changes.
class SizeKeeper : public QObject {
public:
    SizeKeeper(QWidget& window, QString key) : QObject(&window), window_(window), key_(std::move(key)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize && window_.isVisible())
            settingsStore().setValue(key_, window_.size());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QString key_;
};

}  // namespace

void rememberSize(QWidget& window, const QString& key, QSize first) {
    QSize size = settingsStore().value(key, first).toSize();
    if (!size.isValid()) size = first;
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        // Room for the window manager's frame and title bar.
        const QSize room = screen->availableSize() - QSize(16, 48);
        size = size.boundedTo(room).expandedTo(window.minimumSizeHint());
    }
    window.resize(size);
    window.installEventFilter(new SizeKeeper(window, key));
}

}  // namespace ei::gui
