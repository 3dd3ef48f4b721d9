// Screenshots of both sheets as the window system shows them, for looking
// at the layout: the design sheet before and after a compute on its
// defaults, the cost sheet before and after its compute.
#pragma once

#include <QString>

namespace ei::gui {

class DesignWindow;

// Writes form1.png, form1_computed.png, form2.png and form2_computed.png
// into `dir`; returns 0 when all were written.
int takeScreenshots(DesignWindow& design, const QString& dir);

}  // namespace ei::gui
