// The modal warning the windows show when a command cannot be done.
#pragma once

#include <QString>

class QWidget;

namespace ei::gui {

// A modal warning over `parent`; returns when the user has closed it.
void warn(QWidget* parent, const QString& title, const QString& message);

}  // namespace ei::gui
