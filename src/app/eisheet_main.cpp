// eisheet: the design data sheet and the cost sheet on the desktop.
#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/eisheet_run.h"

namespace {

// One line per flag; data/man/eisheet.1 lists the same flags.
const char* const kHelp =
    "usage: eisheet [FILE]\n"
    "\n"
    "Shows the design data sheet of a small EI transformer and its cost sheet,\n"
    "filled from the design file FILE (.eis) when one is given.\n"
    "\n"
    "  FILE              the design file to open at start\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Keys, on either sheet: Enter, Ctrl+Return or F9 compute the sheet in front;\n"
    "Ctrl+P prints the design sheet; Ctrl+N new order, Ctrl+O open, Ctrl+S save\n"
    "(and store in the archive), Ctrl+Shift+S save as, Ctrl+E export PDF,\n"
    "Ctrl+Shift+P print the documents (打印文档), Ctrl+Shift+A the order archive,\n"
    "Ctrl+F the core explorer (选型), Ctrl+I the winding window (绕线窗口),\n"
    "Ctrl+Shift+W the winding card (绕线工艺单), Ctrl+R price again with the\n"
    "newest price list (重新计价), Ctrl+Shift+D the factory data (工厂资料).\n"
    "\n"
    "Environment: EI_ARCHIVE names the order archive (an SQLite file or\n"
    "postgresql://user@host:port/db) instead of the setting archive.\n"
    "\n"
    "Qt's own options, such as -platform NAME, are accepted as well.\n";

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // past a file-size limit a write fails with EFBIG, which the writers report
    // Answered before Qt starts, so that it works without a display.
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("eisheet " EI_VERSION);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0) {
            std::fprintf(stderr, "eisheet: unknown option %s\nusage: eisheet [FILE]\n", argv[i]);
            return 2;
        }
    }
    return ei::gui::runEisheet(argc, argv);
}
