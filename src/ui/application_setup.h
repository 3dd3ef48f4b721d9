// The program's own setup of its QApplication.
#pragma once

class QApplication;

namespace ei::gui {

// Qt's own texts in the sheets' language, dialogs and menus in the sans face,
// and the names under which QSettings keeps the recent files and the setting
// `archive`.
void setUpApplication(QApplication& app);

}  // namespace ei::gui
