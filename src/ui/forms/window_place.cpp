#include "ui/forms/window_place.h"

#include <QWidget>
#include <QWindow>

namespace ei::gui {

void takePlaceOf(QWidget& window, const QWidget& shown) {
    window.move(shown.pos());
    // A hidden window that the window manager placed before would be placed
    // anew when shown again: its native window is told that the place is the
    // program's.
    window.winId();
    if (QWindow* native = window.windowHandle()) native->setPosition(window.geometry().topLeft());
}

}  // namespace ei::gui
