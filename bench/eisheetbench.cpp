// Figures of the design sheet window, each printed beside its aim:
//
// - start: time from the start of a fresh process to the design sheet on
//   screen. The benchmark starts itself again as a child that runs eisheet's
//   own startup (runEisheet) and notes when the sheet has been painted for the
//   first time; the parent notes the time just before it starts the child.
// - press: one compute press in the window with the repaint of every field it
//   changed: compute() and the event processing after it, on the default
//   sheet, on a sheet with all seven secondaries and with the listing going
//   to a printer that only records it.
// - design file: opening a saved order (read, checked, both sheets filled)
//   with the repaint after it, and saving it (text, temporary file, fsync,
//   rename), each aimed under 20 ms.
// - pdf: 导出 PDF of the order after a press and a priced cost sheet (three
//   pages: the design sheet, the listing, the cost sheet), to a file.
// - memory: peak resident size (ru_maxrss, VmHWM) after startup and after the
//   presses.
//
//   eisheetbench [--starts N] [--presses N] [--exports N] [--files N]
//
// Without QT_QPA_PLATFORM and without a display it runs on Qt's offscreen
// platform. Nothing here asserts a time.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "app/eisheet_run.h"
#include "sheets/design_sheet.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

extern char** environ;

namespace {

using namespace ei;
using ei::gui::DesignWindow;

constexpr double kStartAimMs = 300;
constexpr double kPressAimMs = 5;
constexpr double kFileAimMs = 20;
constexpr double kPeakAimMb = 80;
constexpr double kPdfAimMs = 500;
constexpr const char* kChildFlag = "--startup-child";

// Milliseconds on the system's monotonic clock, the same in parent and child.
double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Processor time of the calling thread [ms]: a press runs on this thread
// only, and this figure leaves out the time the machine ran something else.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Memory {
    long maxRssKb = 0;  // getrusage
    long hwmKb = 0;     // VmHWM of /proc/self/status
};

// Processor time of this process so far, all threads, user and system [ms].
double cpuMs() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Memory peakMemory() {
    Memory m;
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) m.maxRssKb = usage.ru_maxrss;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) m.hwmKb = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return m;
}

double mb(long kb) { return static_cast<double>(kb) / 1024.0; }

struct Summary {
    double min = 0, median = 0, p90 = 0, p99 = 0, max = 0;
};

// Nearest-rank percentiles.
Summary summarise(std::vector<double> v) {
    Summary s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    const auto rank = [&](double p) {
        const auto k = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
        return v[std::clamp<std::size_t>(k, 1, v.size()) - 1];
    };
    s.min = v.front();
    s.median = rank(50);
    s.p90 = rank(90);
    s.p99 = rank(99);
    s.max = v.back();
    return s;
}

const char* verdict(double value, double aim) { return value <= aim ? "ok" : "MISSED"; }

// Counts the paint events of every widget while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Calls `done` once, after the event that first paints `window` has been
// handled (the whole sheet painted and flushed); notes the first expose.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, std::function<void()> done)
        : QObject(&window), window_(window), done_(std::move(done)) {
        qApp->installEventFilter(this);
    }
    double exposedAt = 0;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && exposedAt == 0 && window_.windowHandle() == watched &&
            window_.windowHandle()->isExposed())
            exposedAt = nowMs();
        if (event->type() == QEvent::Paint && watched == &window_ && !painted) {
            painted = true;
            QMetaObject::invokeMethod(this, done_, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    std::function<void()> done_;
};

// ---------------------------------------------------------------------------
// Start: the child

int startupChild(int argc, char** argv, double mainAt) {
    double builtAt = 0;
    FirstPaint* watch = nullptr;  // owned by the window
    // eisheet's startup without a file: the child's flag is not one.
    int withoutFile = std::min(argc, 1);
    return gui::runEisheet(withoutFile, argv, [&](DesignWindow& window) {
        builtAt = nowMs();
        watch = new FirstPaint(window, [&] {
            const double shownAt = nowMs();
            const double cpu = cpuMs();
            const Memory m = peakMemory();
            std::printf("started main=%.3f built=%.3f exposed=%.3f shown=%.3f cpu=%.3f maxrss=%ld hwm=%ld\n", mainAt,
                        builtAt, watch->exposedAt, shownAt, cpu, m.maxRssKb, m.hwmKb);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        QTimer::singleShot(30000, [] { QCoreApplication::exit(3); });  // never painted
    });
}

// ---------------------------------------------------------------------------
// Start: the parent

struct Start {
    double spawnAt = 0, mainAt = 0, builtAt = 0, exposedAt = 0, shownAt = 0, cpu = 0;
    long maxRssKb = 0, hwmKb = 0;
};

// Starts this benchmark again as a child that runs eisheet's startup; the
// child writes one line of figures on its standard output.
std::optional<Start> startChild() {
    // The child runs under its own path, as eisheet would (Qt names the
    // application after it).
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return std::nullopt;
    path.resize(static_cast<std::size_t>(length));
    std::string flag = kChildFlag;
    char* args[] = {path.data(), flag.data(), nullptr};

    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    Start s;
    pid_t pid = 0;
    s.spawnAt = nowMs();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const auto at = text.find("started ");
    if (at == std::string::npos) return std::nullopt;
    if (std::sscanf(text.c_str() + at, "started main=%lf built=%lf exposed=%lf shown=%lf cpu=%lf maxrss=%ld hwm=%ld",
                    &s.mainAt, &s.builtAt, &s.exposedAt, &s.shownAt, &s.cpu, &s.maxRssKb, &s.hwmKb) != 7)
        return std::nullopt;
    return s;
}

bool measureStarts(int count) {
    std::vector<double> toMain, mainToShown, total, mainToBuilt, builtToExposed, exposedToShown, cpu, rss, hwm;
    for (int i = 0; i < count; ++i) {
        const std::optional<Start> s = startChild();
        if (!s) {
            std::printf("start %d: the child did not show the sheet\n", i + 1);
            return false;
        }
        toMain.push_back(s->mainAt - s->spawnAt);
        mainToShown.push_back(s->shownAt - s->mainAt);
        total.push_back(s->shownAt - s->spawnAt);
        mainToBuilt.push_back(s->builtAt - s->mainAt);
        if (s->exposedAt > 0) {
            builtToExposed.push_back(s->exposedAt - s->builtAt);
            exposedToShown.push_back(s->shownAt - s->exposedAt);
        }
        cpu.push_back(s->cpu);
        rss.push_back(mb(s->maxRssKb));
        hwm.push_back(mb(s->hwmKb));
        if (i == 0) std::printf("  first start                       %8.1f ms\n", total.back());
    }
    std::printf("  %d fresh processes [ms]            min   median      max\n", count);
    const auto row = [](const char* name, const std::vector<double>& v) {
        if (v.empty()) return;
        const Summary s = summarise(v);
        std::printf("  %-30s %8.1f %8.1f %8.1f\n", name, s.min, s.median, s.max);
    };
    row("process start -> main", toMain);
    row("main -> window built", mainToBuilt);
    row("window built -> exposed", builtToExposed);
    row("exposed -> painted", exposedToShown);
    row("main -> sheet shown", mainToShown);
    row("process start -> sheet shown", total);
    row("processor time until shown", cpu);
    const Summary t = summarise(total);
    std::printf("  sheet shown, median %.1f ms, aim %.0f ms: %s\n", t.median, kStartAimMs,
                verdict(t.median, kStartAimMs));
    const Summary r = summarise(rss), h = summarise(hwm);
    std::printf("  peak memory at sheet shown: ru_maxrss %.1f MB, VmHWM %.1f MB (medians), aim %.0f MB: %s\n", r.median,
                h.median, kPeakAimMb, verdict(std::max(r.max, h.max), kPeakAimMb));
    return true;
}

// ---------------------------------------------------------------------------
// Presses

// The printer and the end of the program: counted, never done.
struct Recorder {
    int listings = 0;
    int images = 0;
    gui::Desktop desktop() {
        gui::Desktop d;
        d.printListing = [this](const QStringList&) {
            ++listings;
            return gui::PrintResult{};
        };
        d.printWindowImage = [this](QWidget&) {
            ++images;
            return gui::PrintResult{};
        };
        d.quit = [] {};
        return d;
    }
};

using Setup = std::function<void(DesignSheet&)>;

// Every field back to its default, then the case's own texts; the surface
// cleared and repainted. Not timed.
void resetSheet(DesignWindow& window, const Setup& setup) {
    DesignSheet& sheet = window.sheet();
    for (FieldId id = 0; id < sheet.fields().size(); ++id) {
        const FieldSpec& field = sheet.fieldSpec(id);
        if (field.kind == FieldKind::OptionGroup) sheet.select(id, field.defaultText);
        else sheet.setText(id, std::string(field.defaultText));
    }
    if (setup) setup(sheet);
    window.services().clearSurface();
    QCoreApplication::processEvents();
}

struct Press {
    double computed = 0;  // compute() with its field writes [ms]
    double total = 0;     // and the repaint after it [ms]
    double cpu = 0;       // processor time of both [ms]
};

Press timedPress(DesignWindow& window) {
    const double cpuStart = threadCpuMs();
    const double start = nowMs();
    window.compute();
    const double computedAt = nowMs();
    QCoreApplication::processEvents();
    const double end = nowMs();
    return {computedAt - start, end - start, threadCpuMs() - cpuStart};
}

// One press that is checked, not timed: it must end with "能绕下" and open no
// dialog (a dialog left open would stop the benchmark); counts the paints.
bool checkedPress(DesignWindow& window, const char* name, int& paints, int& laterPaints) {
    QString dialog;
    QTimer guard;
    guard.setInterval(0);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialog = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    guard.start();
    {
        PaintCounter counter;
        window.compute();
        guard.stop();
        QCoreApplication::processEvents();
        paints = counter.paints;
    }
    {
        PaintCounter counter;
        QCoreApplication::processEvents();
        laterPaints = counter.paints;
    }
    const bool fits = window.surfaceLines().contains(QStringLiteral("能绕下"));
    if (!dialog.isEmpty()) std::printf("  %s: the press opened a dialog (%s)\n", name, qPrintable(dialog));
    if (!fits) std::printf("  %s: the press did not end with the windings fitting\n", name);
    return dialog.isEmpty() && fits;
}

struct PressCase {
    const char* name;
    Setup setup;
    bool printsListing;
};

bool measurePresses(DesignWindow& window, Recorder& recorder, int presses) {
    const Setup sevenSecondaries = [](DesignSheet& sheet) {
        const char* voltages[] = {"12", "9", "6", "5", "15", "24", "3.0"};
        const char* currents[] = {"0.5", "0.3", "0.2", "0.4", "0.1", "0.2", "0.3"};
        for (std::size_t k = 0; k < kSecondaryCount; ++k) {
            sheet.setText(kSecondaryFields[k].voltage, voltages[k]);
            sheet.setText(kSecondaryFields[k].current, currents[k]);
        }
    };
    const PressCase cases[] = {
        {"default sheet", {}, false},
        {"seven secondaries", sevenSecondaries, false},
        {"default sheet, listing printed", [](DesignSheet& sheet) { sheet.select(designOption("opt12")); }, true},
    };

    bool ok = true;
    std::printf("  %d presses each [ms]                 min   median      p90      p99      max   paints\n", presses);
    for (const PressCase& c : cases) {
        resetSheet(window, c.setup);
        const int listingsBefore = recorder.listings;
        int paints = 0, laterPaints = 0;
        if (!checkedPress(window, c.name, paints, laterPaints)) {
            ok = false;
            continue;
        }
        std::vector<double> times, computing, painting, cpu;
        for (int i = 0; i < presses; ++i) {
            resetSheet(window, c.setup);
            const Press p = timedPress(window);
            times.push_back(p.total);
            computing.push_back(p.computed);
            painting.push_back(p.total - p.computed);
            cpu.push_back(p.cpu);
        }
        const Summary s = summarise(times);
        std::printf("  %-32s %8.3f %8.3f %8.3f %8.3f %8.3f %8d\n", c.name, s.min, s.median, s.p90, s.p99, s.max,
                    paints);
        const Summary sc = summarise(computing), sp = summarise(painting), su = summarise(cpu);
        std::printf("    of which compute() %.3f ms, repaint %.3f ms; processor time %.3f ms (medians)\n", sc.median,
                    sp.median, su.median);
        if (laterPaints > 0) std::printf("  %s: %d paints came only after the press's events\n", c.name, laterPaints);
        const int expected = c.printsListing ? presses + 1 : 0;
        if (recorder.listings - listingsBefore != expected) {
            std::printf("  %s: %d listings recorded, %d expected\n", c.name, recorder.listings - listingsBefore,
                        expected);
            ok = false;
        }
        std::printf("  %s, median %.3f ms, aim %.0f ms: %s\n", c.name, s.median, kPressAimMs,
                    verdict(s.median, kPressAimMs));
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Design files

bool measureDesignFile(DesignWindow& window, int count) {
    const QString path = QDir::temp().filePath(QStringLiteral("eisheetbench-%1.eis").arg(getpid()));
    // Each save also stores a version: in an archive of its own, not the user's.
    const QTemporaryDir archive;
    qputenv("EI_ARCHIVE", archive.filePath(QStringLiteral("archive.sqlite")).toUtf8());
    // An order with every sheet filled: seven secondaries, computed, priced.
    resetSheet(window, [](DesignSheet& sheet) {
        sheet.setText(designField("Text3"), "王工");
        for (std::size_t k = 0; k < kSecondaryCount; ++k) {
            sheet.setText(kSecondaryFields[k].voltage, std::to_string(3 + 2 * k));
            sheet.setText(kSecondaryFields[k].current, "0.2");
        }
    });
    window.compute();
    window.costSheetWindow().compute();
    std::vector<double> saves, opens;
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) {
        double start = nowMs();
        ok = window.files().saveTo(path);
        saves.push_back(nowMs() - start);
        start = nowMs();
        ok = ok && window.files().load(path);
        QCoreApplication::processEvents();
        opens.push_back(nowMs() - start);
    }
    QFile::remove(path);
    if (!ok) {
        std::printf("  the design file could not be saved or opened again\n");
        return false;
    }
    std::printf("  %d times each [ms]                   min   median      max\n", count);
    const Summary open = summarise(opens), save = summarise(saves);
    std::printf("  %-32s %8.3f %8.3f %8.3f\n", "open and show", open.min, open.median, open.max);
    std::printf("  %-32s %8.3f %8.3f %8.3f\n", "save (file and archive)", save.min, save.median, save.max);
    std::printf("  open and show, median %.3f ms, aim %.0f ms: %s\n", open.median, kFileAimMs,
                verdict(open.median, kFileAimMs));
    std::printf("  save, median %.3f ms, aim %.0f ms: %s\n", save.median, kFileAimMs, verdict(save.median, kFileAimMs));
    return true;
}

// Shows the window and waits until it has been painted.
bool showAndWait(DesignWindow& window) {
    bool shown = false;
    auto* watch = new FirstPaint(window, [&] { shown = true; });
    window.show();
    const double deadline = nowMs() + 30000;
    while (!shown && nowMs() < deadline) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    delete watch;
    return shown;
}

// The order's PDF, written `count` times after one press and a priced cost
// sheet; the window stays where it was.
bool measurePdf(DesignWindow& window, int count) {
    resetSheet(window, {});
    window.compute();
    window.showCostSheet();
    window.costWindow()->compute();
    window.showDesignSheet();
    QCoreApplication::processEvents();
    const QString path = QDir::temp().filePath(QStringLiteral("eisheetbench-%1.pdf").arg(getpid()));
    std::vector<double> times, cpu;
    qint64 size = 0;
    for (int i = 0; i < count; ++i) {
        const double cpuStart = threadCpuMs();
        const double start = nowMs();
        const gui::PrintResult result = window.writePdf(path);
        times.push_back(nowMs() - start);
        cpu.push_back(threadCpuMs() - cpuStart);
        if (!result.ok) {
            std::printf("  the PDF was not written: %s\n", qPrintable(result.message));
            return false;
        }
        size = QFile(path).size();
    }
    QFile::remove(path);
    const Summary s = summarise(times), c = summarise(cpu);
    std::printf("  %d exports [ms]                     min   median      max\n", count);
    std::printf("  %-32s %8.1f %8.1f %8.1f\n", "three pages to a file", s.min, s.median, s.max);
    std::printf("    processor time %.1f ms (median), file %.0f kB\n", c.median, static_cast<double>(size) / 1024.0);
    std::printf("  PDF export, median %.1f ms, aim %.0f ms: %s\n", s.median, kPdfAimMs, verdict(s.median, kPdfAimMs));
    return true;
}

int parseCount(int argc, char** argv, const char* flag, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

void printMemory(const char* when) {
    const Memory m = peakMemory();
    std::printf("  peak memory %s: ru_maxrss %.1f MB, VmHWM %.1f MB, aim %.0f MB: %s\n", when, mb(m.maxRssKb),
                mb(m.hwmKb), kPeakAimMb, verdict(mb(std::max(m.maxRssKb, m.hwmKb)), kPeakAimMb));
}

}  // namespace

int main(int argc, char** argv) {
    const double mainAt = nowMs();
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return startupChild(argc, argv, mainAt);

    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int starts = parseCount(argc, argv, "--starts", 10);
    const int presses = parseCount(argc, argv, "--presses", 300);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("eisheetbench, platform %s\n", platform ? platform : "(Qt's default)");

    std::printf("start to design sheet shown\n");
    bool ok = measureStarts(starts);

    std::printf("compute press with repaint\n");
    QApplication app(argc, argv);
    Recorder recorder;
    ei::Order windowOrder;
    DesignWindow window(windowOrder, recorder.desktop());
    if (!showAndWait(window)) {
        std::printf("  the window was never painted\n");
        return 1;
    }
    printMemory("in this process after startup");
    double first = nowMs();
    window.compute();
    QCoreApplication::processEvents();
    first = nowMs() - first;
    std::printf("  first press in this process %.3f ms\n", first);
    ok = measurePresses(window, recorder, presses) && ok;
    std::printf("PDF export\n");
    ok = measurePdf(window, parseCount(argc, argv, "--exports", 20)) && ok;
    printMemory("after the presses");
    std::printf("design file\n");
    ok = measureDesignFile(window, parseCount(argc, argv, "--files", 50)) && ok;
    std::fflush(stdout);
    return ok ? 0 : 1;
}
