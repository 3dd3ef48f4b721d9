// The sheets on a real X display under a window manager: a private Xvfb with
// openbox when both are installed (skipped with the reason otherwise), with
// the key bindings of an X11 desktop. Switching sheets keeps the window where
// it stood on the screen; the window is the desktop entry's, with its icon;
// the window's keys act in its fields.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWindow>

#include "support/gui_test_support.h"
#include "ui/setup/application_setup.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// Xvfb on a free display and openbox on it, ended with the test.
struct PrivateDisplay {
    pid_t server = -1;
    pid_t manager = -1;
    QString missing;  // why there is none
    QTemporaryDir dir;

    static pid_t spawn(const std::string& program, const std::vector<std::string>& args, int keepFd = -1) {
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid != 0) return pid;
        // A test that aborts (a sanitizer's finding) takes its display with
        // it, so nothing is left holding the test's output open.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd) close(fd);
        execv(program.c_str(), argv.data());
        _exit(127);
    }

    bool start() {
        const std::string xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb")).toStdString();
        const std::string openbox = QStandardPaths::findExecutable(QStringLiteral("openbox")).toStdString();
        if (xvfb.empty() || openbox.empty()) {
            missing = QStringLiteral("needs Xvfb and openbox (tools/install-deps.sh)");
            return false;
        }
        int fds[2];
        if (pipe(fds) != 0) return false;
        server = spawn(xvfb, {"-displayfd", std::to_string(fds[1]), "-screen", "0", "1366x768x24", "-nolisten", "tcp"},
                       fds[1]);
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            missing = QStringLiteral("Xvfb did not start");
            return false;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        // No session bus for the private display: Qt's look for one would
        // start libdbus's own launcher.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        const QString ready = dir.filePath(QStringLiteral("ready"));
        manager = spawn(openbox, {"--sm-disable", "--startup", "touch " + ready.toStdString()});
        for (int i = 0; i < 200 && !QFile::exists(ready); ++i) QThread::msleep(25);
        if (!QFile::exists(ready)) missing = QStringLiteral("openbox did not start");
        return missing.isEmpty();
    }

    ~PrivateDisplay() {
        for (pid_t pid : {manager, server}) {
            if (pid <= 0) continue;
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

PrivateDisplay* display = nullptr;

// Lets the window manager place and decorate what was just shown.
void settle() {
    for (int i = 0; i < 15; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void switchingSheetsKeepsThePlace();
    void windowIsTheDesktopEntrysWithItsIcon();
    void keysWinInFields_data();
    void keysWinInFields();

private:
    QTemporaryDir settings_;
};

void WindowManagerTest::initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    qputenv("EI_ARCHIVE", settings_.filePath(QStringLiteral("archive.sqlite")).toUtf8());
}

void WindowManagerTest::switchingSheetsKeepsThePlace() {
    if (!display->missing.isEmpty()) QSKIP(qPrintable(display->missing));
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    const QRect placed = w.frameGeometry();  // where the window manager put it
    for (int round = 0; round < 3; ++round) {
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
        CostWindow* cost = w.costWindow();
        QVERIFY(cost);
        QVERIFY(QTest::qWaitForWindowExposed(cost));
        settle();
        QCOMPARE(cost->frameGeometry().topLeft(), placed.topLeft());
        QTest::mouseClick(cost, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        settle();
        QCOMPARE(w.frameGeometry(), placed);
    }
}

// A taskbar finds the entry by the class of WM_CLASS and shows the icon the
// window carries.
void WindowManagerTest::windowIsTheDesktopEntrysWithItsIcon() {
    if (!display->missing.isEmpty()) QSKIP(qPrintable(display->missing));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (xprop.isEmpty()) QSKIP("needs xprop (x11-utils, tools/install-deps.sh)");
    QFile entry(QStringLiteral(DATA_DIR "/org.eicalc.eisheet.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QString wmClass;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("StartupWMClass="))) wmClass = line.mid(15);
    }
    QVERIFY(!wmClass.isEmpty());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.eicalc.eisheet"));

    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QProcess read;
    read.start(xprop, {QStringLiteral("-id"), QString::number(w.winId()), QStringLiteral("WM_CLASS"),
                       QStringLiteral("_NET_WM_ICON")});
    QVERIFY(read.waitForFinished());
    const QString shown = QString::fromUtf8(read.readAllStandardOutput());
    QVERIFY2(shown.contains(QStringLiteral(", \"%1\"").arg(wmClass)), qPrintable(shown.left(200)));
    QVERIFY2(shown.contains(QLatin1String("_NET_WM_ICON(CARDINAL) = ")), qPrintable(shown.left(200)));
}

void WindowManagerTest::keysWinInFields_data() {
    QTest::addColumn<bool>("onCost");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeySequence>("keys");
    const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_N),
                                   QKeySequence(Qt::CTRL | Qt::Key_O),
                                   QKeySequence(Qt::CTRL | Qt::Key_S),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                   QKeySequence(Qt::CTRL | Qt::Key_E),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
                                   QKeySequence(Qt::CTRL | Qt::Key_F),
                                   QKeySequence(Qt::CTRL | Qt::Key_I),
                                   QKeySequence(Qt::Key_Return),
                                   QKeySequence(Qt::Key_Enter),
                                   QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   QKeySequence(Qt::Key_F9),
                                   QKeySequence(Qt::CTRL | Qt::Key_P)};
    // A text box and an editable list of each sheet.
    for (const auto& [onCost, field] :
         {std::pair{false, "Text22"}, std::pair{false, "cboU1"}, std::pair{true, "txtY4"}, std::pair{true, "cboX9"}}) {
        for (const QKeySequence& k : keys)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(field), k.toString())))
                << onCost << QString::fromLatin1(field) << k;
    }
}

// The keys of the menu and of computing act with the cursor in a field,
// also where the field binds the key itself (Ctrl+E: end of line).
void WindowManagerTest::keysWinInFields() {
    QFETCH(bool, onCost);
    QFETCH(QString, field);
    QFETCH(QKeySequence, keys);
    if (!display->missing.isEmpty()) QSKIP(qPrintable(display->missing));
    RecordingDesktop desk;
    Desktop desktop = desk.desktop();
    desktop.chooseFileToOpen = [](QWidget&) { return QString(); };
    desktop.chooseFileToSave = [](QWidget&, const QString&) { return QString(); };
    desktop.chooseFileToExport = [](QWidget&, const QString&) { return QString(); };
    ei::Order wOrder;
    DesignWindow w(wOrder, desktop);
    w.show();
    if (onCost) w.showCostSheet();
    SheetForm& window = onCost ? static_cast<SheetForm&>(*w.costWindow()) : w;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAction* command = nullptr;
    for (QAction* a : window.actions()) {
        if (a->shortcuts().contains(keys)) command = a;
    }
    QVERIFY(command);
    QSignalSpy ran(command, &QAction::triggered);
    child(window, field)->setFocus();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && (focus == child(window, field) || focus->parentWidget() == child(window, field)));
    EveryDialog dialogs([](const QString&) { return QString(); });
    QTest::keyClick(focus, keys[0].key(), keys[0].keyboardModifiers());
    QCOMPARE(ran.size(), 1);
}

int main(int argc, char** argv) {
    PrivateDisplay privateDisplay;
    display = &privateDisplay;
    if (privateDisplay.start()) qputenv("QT_QPA_PLATFORM", "xcb");
    else qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_manager_tests.moc"
