// eisheet: the design data sheet and the cost sheet on the desktop.
//
//   eisheet [--screenshot DIR]
//
// --screenshot writes pictures of both sheets into DIR and ends.
#include "sheets/qt/design_window.h"

int main(int argc, char** argv) { return ei::gui::runEisheet(argc, argv); }
