// A window of its own (选型, 档案) that opens at the size it had last time,
// kept in the user's settings, and never larger than the screen.
#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace ei::gui {

// Gives `window` the size kept under `key`, else `first`, both cut to the
// screen's free area; from then on every size the user gives it is kept.
void rememberSize(QWidget& window, const QString& key, QSize first);

}  // namespace ei::gui
