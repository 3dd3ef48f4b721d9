// The user's settings of the windows, kept in ~/.config/eicalc/eisheet.conf:
// the recent files, the sizes of the windows of their own and the setting
// `archive`.
#pragma once

#include <QSettings>

namespace ei::gui {

// Names the application so that QSettings() opens the same store (and the
// program's data folder is named after it too).
void nameSettingsStore();

// The store, whether or not the application was named.
QSettings settingsStore();

}  // namespace ei::gui
