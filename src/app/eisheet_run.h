// The program eisheet: the design sheet with its defaults, or with the design
// file named on the command line, shown until the program ends.
#pragma once

#include <functional>

namespace ei::gui {

class DesignWindow;

// `beforeShow` gets the built window just before it is shown.
int runEisheet(int& argc, char** argv, const std::function<void(DesignWindow&)>& beforeShow = {});

}  // namespace ei::gui
