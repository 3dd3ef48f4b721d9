// The program's own setup of its QApplication.
#pragma once

class QApplication;

namespace ei::gui {

// Qt's own texts in the sheets' language, dialogs and menus in the sans face,
// the names under which QSettings keeps the recent files and the setting
// `archive`, and the desktop entry's name and icon for the windows.
void setUpApplication(QApplication& app);

}  // namespace ei::gui
