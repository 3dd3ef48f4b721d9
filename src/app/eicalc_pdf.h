// eicalc's --pdf: the run's sheets painted from their layout tables and
// records, without widgets, and written as the window's PDF document.
#pragma once

#include <iosfwd>

#include "app/eicalc_run.h"

namespace ei::gui {

// Starts Qt on the offscreen platform when no application runs yet (unless
// QT_QPA_PLATFORM names another), then writes the document.
bool writeRunPdf(const RunDocument& document, std::ostream& err);

}  // namespace ei::gui
