// 导出 PDF… on the sheets: the command (Ctrl+E) that a window offers, for its
// keys and its menus.
#pragma once

#include <functional>

class QAction;
class QWidget;

namespace ei::gui {

// An action "导出 PDF…" with Ctrl+E, added to `window` so that the key works
// while the window is active; `trigger` runs on it.
QAction* exportPdfAction(QWidget& window, std::function<void()> trigger);

}  // namespace ei::gui
