// The services of the window system, the printer and the clock on which a
// press is shown and printed. The Qt windows implement them; tests and the
// command-line runner replace them with scripted fakes.
#pragma once

#include <string>

namespace ei {

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Draws one line on the design sheet's surface at the print position and
    // moves the position to the start of the next line.
    virtual void sheetPrint(const std::string& line) = 0;
    // Removes every surface line; the print position returns to the top left.
    virtual void clearSurface() = 0;
    // Later surface lines use this size [pt].
    virtual void setSurfaceFontSize(int points) = 0;
    // Appends one line to the current document of the default printer.
    virtual void printerPrint(const std::string& line) = 0;
    // Closes the current printer document and sends it to the printer.
    virtual void endPrinterDocument() = 0;
    // Today's date in the long date form of the system's locale.
    virtual std::string longDate() = 0;
};

}  // namespace ei
