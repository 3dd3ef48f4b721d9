// eisheet: the design data sheet and the cost sheet on the desktop.
#include "app/eisheet_run.h"

int main(int argc, char** argv) { return ei::gui::runEisheet(argc, argv); }
