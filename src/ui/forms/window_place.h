// Where a sheet window appears when it takes the place of the other one.
#pragma once

class QWidget;

namespace ei::gui {

// Puts `window` where `shown` stands on the screen. The place is the
// program's own, so that a window manager keeps it when the window is shown
// again instead of placing it anew.
void takePlaceOf(QWidget& window, const QWidget& shown);

}  // namespace ei::gui
