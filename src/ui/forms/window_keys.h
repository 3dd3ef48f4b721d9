// The window's keys before a field's own: the keys of the menu and of the
// commands act while the cursor is in a field that binds the same key
// (a line edit's Ctrl+E, for one); the field keeps its other keys.
#pragma once

class QWidget;

namespace ei::gui {

// Gives the keys of `window`'s actions precedence over those of every
// field inside it, also of actions added later.
void putWindowKeysFirst(QWidget& window);

// Escape and Ctrl+W close a window of its own (a tool window) as its close
// button does; Escape once no control inside took it (a cell editor takes
// it to drop its edit, a list to close its drop-down).
void closeOnKeys(QWidget& window);

}  // namespace ei::gui
