// Printing through the system's printer: the listing of a design as one
// document, and the image of a window scaled to the page.
#pragma once

#include <QString>
#include <QStringList>

#include "paper/print_result.h"

class QPrinter;
class QWidget;

namespace ei::gui {

// Prints the lines as one document, one line of text each, in a fixed-pitch
// CJK font; new pages as needed. Uses `printer` when given (tests print to a
// PDF file that way), otherwise the system's default printer.
PrintResult printListing(const QStringList& lines, QPrinter* printer = nullptr);

// Prints the image of `window` as it looks (fields, captions, ruled lines,
// colours), also when the window is hidden, scaled to the page with its
// aspect ratio kept.
PrintResult printWindowImage(QWidget& window, QPrinter* printer = nullptr);

}  // namespace ei::gui
