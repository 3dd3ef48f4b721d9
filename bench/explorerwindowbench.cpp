// The window 选型: time from the command (showExplorer) to table and chart
// filled and painted, aim under 100 ms; and the fill alone (sweep, model,
// chart) repeated. Offscreen platform unless told otherwise; no assertion.
//
//   explorerwindowbench [--screenshot FILE.png]   (the window with a row selected)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QTableView>

#include "ui/explorer/explorer_window.h"
#include "ui/sheets/design_window.h"

namespace {

double millisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void report(const char* name, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %7.2f ms  min %7.2f ms  max %7.2f ms  (%zu runs, aim < 100 ms)\n", name,
                times[times.size() / 2], times.front(), times.back(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ei::Order windowOrder;
    ei::gui::DesignWindow window(windowOrder);
    window.show();
    QApplication::processEvents();

    const double first = millisecondsOf([&] {
        window.showExplorer();
        window.explorer()->finishSweep();
        window.explorer()->repaint();
        QApplication::processEvents();
    });
    std::printf("%-34s %7.2f ms  (aim < 100 ms)\n", "first command to window painted", first);

    std::vector<double> again;
    for (int i = 0; i < 30; ++i) {
        again.push_back(millisecondsOf([&] {
            window.explorer()->resweep();
            window.explorer()->finishSweep();
            window.explorer()->repaint();
            QApplication::processEvents();
        }));
    }
    report("sweep, table and chart filled", again);

    if (argc == 3 && std::string_view(argv[1]) == "--screenshot") {
        ei::gui::ExplorerWindow& explorer = *window.explorer();
        for (int r = 0; r < explorer.model().rowCount(); ++r) {
            if (explorer.model().rows()[static_cast<std::size_t>(r)].automaticChoice) explorer.selectRow(r);
        }
        QApplication::processEvents();
        if (!explorer.grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
    }
    return 0;
}
