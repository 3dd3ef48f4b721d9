// The window's keys before a field's own: the keys of the menu and of the
// commands act while the cursor is in a field that binds the same key
// (a line edit's Ctrl+E, for one); the field keeps its other keys.
#pragma once

class QWidget;

namespace ei::gui {

// Gives the keys of `window`'s actions precedence over those of every
// field inside it, also of actions added later.
void putWindowKeysFirst(QWidget& window);

}  // namespace ei::gui
