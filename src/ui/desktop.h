// What the sheets hand to the desktop: the printer and the end of the program.
// The system's own by default; tests route them elsewhere.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include "ui/printing.h"

namespace ei::gui {

struct Desktop {
    std::function<PrintResult(const QStringList&)> printListing = [](const QStringList& lines) {
        return gui::printListing(lines);
    };
    std::function<PrintResult(QWidget&)> printWindowImage = [](QWidget& window) {
        return gui::printWindowImage(window);
    };
    std::function<void()> quit = [] { QCoreApplication::exit(0); };
};

}  // namespace ei::gui
