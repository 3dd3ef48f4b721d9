// A window field takes only texts that keep the text rules: a key or a paste
// that would break one is refused, and a tooltip names the rule.
#pragma once

class QLineEdit;

namespace ei::gui {

void guardFieldText(QLineEdit& edit);

}  // namespace ei::gui
