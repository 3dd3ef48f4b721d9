// Design files in the windows: the unsaved-change question, opening (good
// files, bad files, drops, recent files, archived versions), saving with its
// version in the archive, the titles and the context menu of the sheets'
// background with its keys.
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "archive/order_archive.h"
#include "files/design_file.h"
#include "paper/winding_window_picture.h"
#include "support/gui_test_support.h"
#include "ui/card/card_window.h"
#include "ui/desktop/settings_store.h"
#include "ui/explorer/explorer_window.h"
#include "ui/factory_data/factory_data_window.h"
#include "ui/order/archive_commands.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "ui/sheets/sheet_menu.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The desktop of a test: file dialogs that answer what the test sets.
struct Files {
    QTemporaryDir dir;
    RecordingDesktop desk;
    QString toOpen;               // the open dialog's answer
    QString toSave;               // the save dialog's answer
    QStringList proposedExports;  // what the export dialog proposed, which the user cancels
    ChangedFileAnswer changedAnswer = ChangedFileAnswer::Cancel;
    QStringList askedChanged;  // the files asked about as changed by another program
    Desktop desktop() {
        Desktop d = desk.desktop();
        d.askAboutChangedFile = [this](QWidget&, const QString& path) {
            askedChanged << path;
            return changedAnswer;
        };
        d.chooseFileToOpen = [this](QWidget&) { return toOpen; };
        d.chooseFileToSave = [this](QWidget&, const QString&) { return toSave; };
        d.chooseFileToExport = [this](QWidget&, const QString& proposed) {
            proposedExports << proposed;
            return QString();
        };
        return d;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text and selection of both sheets, the surface and the order's state.
QStringList snapshot(DesignWindow& w) {
    QStringList all;
    for (const SheetRecord* record :
         {static_cast<const SheetRecord*>(&w.sheet()),
          w.costWindow() ? static_cast<const SheetRecord*>(&w.costWindow()->sheet()) : nullptr}) {
        if (!record) continue;
        for (FieldId id = 0; id < record->fields().size(); ++id) all << qs(record->text(id));
    }
    all << w.surfaceLines() << w.windowTitle() << w.files().path() << QString::number(w.files().isModified());
    return all;
}

// Every version in the archive at `path`, newest first.
std::vector<archive::ArchiveRow> storedVersions(const QString& path) {
    std::vector<archive::ArchiveRow> rows;
    QString error;
    const auto opened = archive::OrderArchive::open(*archive::parseArchiveLocation(path).location, error);
    if (!opened) QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    else if (const auto failed = opened->list({}, rows)) QTest::qFail(qPrintable(*failed), __FILE__, __LINE__);
    return rows;
}

DesignFileInfo fileInfo(const QString& path) {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    if (const auto error = readDesignFile(fileBytes(path).toStdString(), design, cost, info))
        QTest::qFail(error->message.c_str(), __FILE__, __LINE__);
    return info;
}

// Acts on the next popup menu as soon as it opens, from inside its event loop.
class NextMenu {
public:
    explicit NextMenu(std::function<void(QMenu&)> act) : act_(std::move(act)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            timer_.stop();
            act_(*menu);
        });
        timer_.start();
    }
    bool seen() const { return !timer_.isActive(); }

private:
    std::function<void(QMenu&)> act_;
    QTimer timer_;
};

QMenu* recentMenu(QMenu& menu) {
    for (QAction* a : menu.actions()) {
        if (a->menu() && a->text() == QStringLiteral("最近打开的文件")) return a->menu();
    }
    return nullptr;
}

QString defaultText(std::string_view field) {
    const DesignSheet fresh;
    return qs(fresh.text(*fresh.find(field)));
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void unsavedChangesAreAsked_data();
    void unsavedChangesAreAsked();
    void openThenComputeGivesEicalcsFields_data();
    void openThenComputeGivesEicalcsFields();
    void badFileLeavesSheetsUntouched_data();
    void badFileLeavesSheetsUntouched();
    void fileChangedByAnotherWindowIsAsked_data();
    void fileChangedByAnotherWindowIsAsked();
    void changedFileQuestionNamesTheFile_data();
    void changedFileQuestionNamesTheFile();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void recentFilesAreTheLastTen();
    void titlesShowFileAndChanges();
    void newOrderStartsAsAtStart();
    void rightClickShowsTheCommands();
    void eachKeyHasOneCommand();
    void menuOpensFromTheKeyboard_data();
    void menuOpensFromTheKeyboard();
    void toolWindowsCloseOnKeys_data();
    void toolWindowsCloseOnKeys();
    void exportProposesTheOrdersName();
    void saveAsNewOrderFromTheMenu();
    void savesAndStoresGoToTheArchive();
    void refusingArchiveStillSaves_data();
    void refusingArchiveStillSaves();
    void openingAVersionAsksFirst_data();
    void openingAVersionAsksFirst();
    void aVersionBreakingTheRulesOpensAndMustBeMended();

private:
    QTemporaryDir settings_;
    QString archive_;  // a fresh SQLite archive for each test
    int tests_ = 0;
};

void FileCommandsTest::initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void FileCommandsTest::init() {
    settingsStore().clear();
    archive_ = settings_.filePath(QStringLiteral("archive%1.sqlite").arg(++tests_));
    qputenv("EI_ARCHIVE", archive_.toUtf8());
}

void FileCommandsTest::unsavedChangesAreAsked_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("saveDialogCancelled");
    QTest::addColumn<bool>("done");
    for (const char* command : {"close design", "close cost", "exit", "exit on cost", "new", "open"}) {
        const QString c = QString::fromLatin1(command);
        QTest::newRow(qPrintable(c + ", save")) << c << int(QMessageBox::Save) << false << true;
        QTest::newRow(qPrintable(c + ", save, dialog cancelled")) << c << int(QMessageBox::Save) << true << false;
        QTest::newRow(qPrintable(c + ", discard")) << c << int(QMessageBox::Discard) << false << true;
        QTest::newRow(qPrintable(c + ", cancel")) << c << int(QMessageBox::Cancel) << false << false;
    }
}

void FileCommandsTest::unsavedChangesAreAsked() {
    QFETCH(QString, command);
    QFETCH(int, button);
    QFETCH(bool, saveDialogCancelled);
    QFETCH(bool, done);
    Files f;
    f.toOpen = f.path("other.eis");
    f.toSave = saveDialogCancelled ? QString() : f.path("saved.eis");
    writeFile(f.toOpen, "Text3=李工\n");
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    w.showCostSheet();
    CostWindow& cost = *w.costWindow();
    type(cost, "txtY4", "0.3");
    if (!command.contains(QLatin1String("cost"))) w.showDesignSheet();
    type(w, "Text3", "王工");
    QVERIFY(w.files().isModified());
    const QStringList before = snapshot(w);

    Answer answer(static_cast<QMessageBox::StandardButton>(button));
    bool ran = false;
    if (command == QLatin1String("close design")) ran = w.close();
    else if (command == QLatin1String("close cost")) ran = cost.close();
    else if (command == QLatin1String("exit")) click(w, "cmdexit");
    else if (command == QLatin1String("exit on cost")) click(cost, "cmdexit");
    else if (command == QLatin1String("new")) ran = w.files().newOrder();
    else ran = w.files().open();
    QVERIFY(answer.dialog.seen());
    QVERIFY2(answer.text.contains(QStringLiteral("未命名")), qPrintable(answer.text));

    const bool saved = button == QMessageBox::Save && !saveDialogCancelled;
    QCOMPARE(QFile::exists(f.path("saved.eis")), saved);
    if (saved) {
        DesignSheet design;
        CostSheet costSheet;
        DesignFileInfo info;
        QVERIFY(!readDesignFile(fileBytes(f.path("saved.eis")).toStdString(), design, costSheet, info));
        QCOMPARE(qs(design.text(designField("Text3"))), QStringLiteral("王工"));
        QCOMPARE(qs(costSheet.text(costField("txtY4"))), QStringLiteral("0.3"));
    }
    if (command.startsWith(QLatin1String("close")) || command.startsWith(QLatin1String("exit"))) {
        QCOMPARE(f.desk.quits, done ? 1 : 0);
        if (command.startsWith(QLatin1String("close"))) QCOMPARE(ran, done);
        QCOMPARE(w.isVisible() || cost.isVisible(), !done);
    } else {
        QCOMPARE(ran, done);
    }
    if (!done) {
        QCOMPARE(snapshot(w), before);  // 取消 leaves everything as it was
        return;
    }
    if (command == QLatin1String("new")) QCOMPARE(shownText(w, "Text3"), defaultText("Text3"));
    if (command == QLatin1String("open")) QCOMPARE(shownText(w, "Text3"), QStringLiteral("李工"));
    if (command == QLatin1String("new") || command == QLatin1String("open")) {
        QCOMPARE(shownText(cost, "txtY4"), QStringLiteral("0"));
        QVERIFY(!w.files().isModified());
    }
}

void FileCommandsTest::openThenComputeGivesEicalcsFields_data() {
    QTest::addColumn<QString>("design");
    for (const char* name : {"default", "four_secondaries", "hot_test", "aluminium", "no_fit", "large_core_listing"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void FileCommandsTest::openThenComputeGivesEicalcsFields() {
    QFETCH(QString, design);
    QFile sheet(QStringLiteral(GOLDEN_DIR "/") + design + QStringLiteral(".sheet"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(sheet.readAll()).split(QLatin1Char('\n'));
    lines << QStringLiteral("[cost]") << QStringLiteral("txtY4=0.3") << QStringLiteral("cboX9=1.7");
    const EicalcOutput expected = runEicalc(lines, {QStringLiteral("--date"), longDate(), QStringLiteral("--cost")});
    QVERIFY(!expected.empty());

    Files f;
    writeFile(f.path("order.eis"), lines.join(QLatin1Char('\n')).toUtf8());
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    QVERIFY(w.files().load(f.path("order.eis")));
    {
        EveryDialog dialogs([](const QString&) { return QString(); });
        click(w, "cmdcaculate");
        QVERIFY2(dialogs.prompts.isEmpty() && dialogs.warnings.isEmpty(),
                 qPrintable((dialogs.prompts + dialogs.warnings).join('\n')));
    }
    for (const auto& [name, text] : entries(expected.at("sheet"))) {
        QWidget* c = child(w, name);
        const QString shown = qobject_cast<QGroupBox*>(c) ? checkedOption(w, name) : shownText(w, name);
        QVERIFY2(shown == text, qPrintable(QStringLiteral("%1 shows “%2”, eicalc “%3”").arg(name, shown, text)));
    }
    QCOMPARE(w.surfaceLines(), expected.at("surface"));
    w.showCostSheet();
    click(*w.costWindow(), "cmdcaculate");
    for (const auto& [name, text] : entries(expected.at("cost"))) QCOMPARE(shownText(*w.costWindow(), name), text);
}

void FileCommandsTest::badFileLeavesSheetsUntouched_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::newRow("unknown field") << QByteArray("Text3=新\ntxtFoo=1\n");
    QTest::newRow("option not in its group") << QByteArray("Text3=新\nFrameS11=opt99\n");
    QTest::newRow("line without =") << QByteArray("Text3=新\n[cost]\ntxtY4 0.5\n");
    QTest::newRow("not UTF-8") << QByteArray("Text3=\xff\xfe\n");
    QTest::newRow("binary") << QByteArray("Text3=a\0b\n", 10);
    QTest::newRow("newer version") << QByteArray("# ei-design 6\nText3=新\n");
    QTest::newRow("over 1 MiB") << QByteArray("Text3=新\n") + QByteArray(1024 * 1024, '#');
    QTest::newRow("missing") << QByteArray();
}

void FileCommandsTest::badFileLeavesSheetsUntouched() {
    QFETCH(QByteArray, bytes);
    Files f;
    writeFile(f.path("good.eis"), "Text3=旧\n[cost]\ntxtY4=0.4\n");
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    QVERIFY(w.files().load(f.path("good.eis")));
    type(w, "Text4", "张");
    click(w, "cmdcaculate");
    const QStringList before = snapshot(w);
    QVERIFY(before.contains(QStringLiteral("0.4")) && !w.surfaceLines().isEmpty());

    const QString bad = f.path("bad.eis");
    if (!bytes.isEmpty()) writeFile(bad, bytes);
    WarningCatcher warning;
    QVERIFY(!w.files().load(bad));
    QVERIFY(warning.dialog.seen());
    QVERIFY2(warning.text.contains(QStringLiteral("bad.eis")), qPrintable(warning.text));
    QCOMPARE(snapshot(w), before);
}

void FileCommandsTest::fileChangedByAnotherWindowIsAsked_data() {
    QTest::addColumn<int>("answer");  // a ChangedFileAnswer
    QTest::addColumn<bool>("throughLink");
    for (const bool link : {false, true}) {
        const char* how = link ? ", opened through a link" : "";
        QTest::newRow(qPrintable(QStringLiteral("覆盖%1").arg(how))) << int(ChangedFileAnswer::Overwrite) << link;
        QTest::newRow(qPrintable(QStringLiteral("取消%1").arg(how))) << int(ChangedFileAnswer::Cancel) << link;
        QTest::newRow(qPrintable(QStringLiteral("保存为新文件%1").arg(how)))
            << int(ChangedFileAnswer::SaveAsNew) << link;
    }
}

// Two windows on one file: B saves, then A's save over B's text asks first,
// and only A's save does; a file only this window wrote is saved without a word.
void FileCommandsTest::fileChangedByAnotherWindowIsAsked() {
    QFETCH(int, answer);
    QFETCH(bool, throughLink);
    Files a, b;
    const QString file = a.path("order.eis");
    writeFile(file, "Text15=旧客户\n");
    QString opened = file;
    if (throughLink) {
        opened = a.path("link.eis");
        QVERIFY(QFile::link(file, opened));
    }
    a.changedAnswer = static_cast<ChangedFileAnswer>(answer);
    a.toSave = a.path("甲.eis");
    ei::Order waOrder, wbOrder;
    DesignWindow wa(waOrder, a.desktop()), wb(wbOrder, b.desktop());
    QVERIFY(wa.files().load(opened));
    QVERIFY(wb.files().load(opened));
    wb.sheet().setText(designField("Text15"), "乙窗口客户");
    QVERIFY(wb.files().save());
    QVERIFY(wb.files().save());  // its own last save: nothing to ask
    QCOMPARE(b.askedChanged, QStringList());
    QVERIFY(fileBytes(file).contains("Text15=乙窗口客户"));

    wa.sheet().setText(designField("Text15"), "甲窗口客户");
    const bool saved = wa.files().save();
    QCOMPARE(a.askedChanged, QStringList{QFileInfo(opened).absoluteFilePath()});
    switch (static_cast<ChangedFileAnswer>(answer)) {
        case ChangedFileAnswer::Overwrite:
            QVERIFY(saved);
            QVERIFY(fileBytes(file).contains("Text15=甲窗口客户"));
            QVERIFY(QFileInfo(opened).isSymLink() == throughLink);
            QVERIFY(wa.files().save());  // what it wrote itself is saved over without a word
            QCOMPARE(a.askedChanged.size(), 1);
            break;
        case ChangedFileAnswer::Cancel:
            QVERIFY(!saved);
            QVERIFY(fileBytes(file).contains("Text15=乙窗口客户"));
            QVERIFY(wa.files().isModified());
            QCOMPARE(shownText(wa, "Text15"), QStringLiteral("甲窗口客户"));
            QCOMPARE(wa.files().path(), QFileInfo(opened).absoluteFilePath());
            break;
        case ChangedFileAnswer::SaveAsNew:
            QVERIFY(saved);
            QVERIFY(fileBytes(file).contains("Text15=乙窗口客户"));
            QVERIFY(fileBytes(a.toSave).contains("Text15=甲窗口客户"));
            QCOMPARE(wa.files().path(), QFileInfo(a.toSave).absoluteFilePath());
            QVERIFY(!wa.files().isModified());
            break;
    }
}

void FileCommandsTest::changedFileQuestionNamesTheFile_data() {
    QTest::addColumn<QString>("button");  // clicked, or empty: Escape
    QTest::addColumn<int>("answer");      // a ChangedFileAnswer
    QTest::newRow("保存为新文件…") << "保存为新文件…" << int(ChangedFileAnswer::SaveAsNew);
    QTest::newRow("覆盖") << "覆盖" << int(ChangedFileAnswer::Overwrite);
    QTest::newRow("取消") << "取消" << int(ChangedFileAnswer::Cancel);
    QTest::newRow("Escape") << "" << int(ChangedFileAnswer::Cancel);
}

// The system's own question: it names the file, and Escape is 取消.
void FileCommandsTest::changedFileQuestionNamesTheFile() {
    QFETCH(QString, button);
    QFETCH(int, answer);
    QWidget parent;
    QString text;
    QStringList buttons;
    NextDialog question("QMessageBox", [&](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        text = box->text();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == button) return b->click();
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const ChangedFileAnswer given = askAboutChangedFile(parent, QStringLiteral("/tmp/订单/order.eis"));
    QVERIFY(question.seen());
    QCOMPARE(int(given), answer);
    QVERIFY2(text.contains(QStringLiteral("order.eis")) && text.contains(QStringLiteral("别的程序改过")),
             qPrintable(text));
    QCOMPARE(buttons.size(), 3);
}

void FileCommandsTest::failedSaveChangesNothing_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("the file-size limit stops the write") << "limit";
    QTest::newRow("a line break in a field") << "line break";
    QTest::newRow("a folder below a regular file") << "below a file";
}

void FileCommandsTest::failedSaveChangesNothing() {
    QFETCH(QString, cause);
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    QVERIFY(w.files().saveTo(f.path("order.eis")));
    const QByteArray old = fileBytes(f.path("order.eis"));
    QString target = f.path("order.eis");
    if (cause == QLatin1String("line break")) w.sheet().setText(designField("Text3"), "甲\n乙");
    else w.sheet().setText(designField("Text3"), std::string(4000, 'x'));
    if (cause == QLatin1String("below a file")) target = f.path("order.eis/new.eis");
    const QStringList before = snapshot(w);
    QVERIFY(w.files().isModified());

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (cause == QLatin1String("limit")) {
        rlimit small = saved;
        small.rlim_cur = static_cast<rlim_t>(old.size());
        setrlimit(RLIMIT_FSIZE, &small);
    }
    WarningCatcher warning;
    const bool ok = w.files().saveTo(target);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!ok);
    QVERIFY(warning.dialog.seen());
    QVERIFY2(warning.text.contains(QFileInfo(target).fileName()), qPrintable(warning.text));
    if (cause == QLatin1String("line break"))
        QVERIFY2(warning.text.contains(QStringLiteral("换行")), qPrintable(warning.text));
    QCOMPARE(fileBytes(f.path("order.eis")), old);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("order.eis")});  // no temporary left
    QCOMPARE(snapshot(w), before);
}

void FileCommandsTest::droppedFileOpens_data() {
    QTest::addColumn<QString>("target");  // empty: the window's background
    QTest::addColumn<bool>("onCost");
    QTest::addColumn<QString>("file");  // empty: a dragged text, not a file
    QTest::newRow("design sheet") << "" << false << "order.eis";
    QTest::newRow("cost sheet") << "" << true << "order.eis";
    QTest::newRow("option group") << "Frame1" << false << "order.eis";
    QTest::newRow("text field") << "Text4" << false << "order.EIS";
    QTest::newRow("text file on the background") << "" << false << "notes.txt";
    QTest::newRow("text file on 传真") << "Text22" << false << "notes.txt";
    QTest::newRow("text file on a list") << "cboU1" << false << "notes.txt";
    QTest::newRow("text file on an option group") << "FrameS11" << false << "notes.txt";
    QTest::newRow("text file on a cost field") << "txtY4" << true << "notes.txt";
    QTest::newRow("text on an option group") << "FrameS11" << false << "";
}

// A design file opens wherever it is dropped; another file is refused with
// its name and types nothing; a drop that is not a file keeps the group's rule.
void FileCommandsTest::droppedFileOpens() {
    QFETCH(QString, target);
    QFETCH(bool, onCost);
    QFETCH(QString, file);
    const bool opens = file.endsWith(QLatin1String(".eis"), Qt::CaseInsensitive);
    Files f;
    writeFile(f.path(file.isEmpty() ? QStringLiteral("unused") : file),
              "Text3=张工\nFrame1=opt16\nFrameS11=opt8\n[cost]\ntxtY4=0.7\n");
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    if (file.isEmpty()) w.sheet().select(designOption("opt8"));  // not the group's drop option
    if (onCost) w.showCostSheet();
    SheetForm& window = onCost ? static_cast<SheetForm&>(*w.costWindow()) : w;
    QWidget* at = target.isEmpty() ? &window : child(window, target);
    if (auto* list = qobject_cast<QComboBox*>(at)) at = list->lineEdit();
    const QPoint point = target.isEmpty() ? QPoint(10, 550) : QPoint(at->width() / 2, at->height() - 3);
    QMimeData data;
    if (file.isEmpty()) data.setText(QStringLiteral("opt8"));
    else {
        // As a file manager drags it: the address, also as text.
        data.setUrls({QUrl::fromLocalFile(f.path(file))});
        data.setText(QUrl::fromLocalFile(f.path(file)).toString());
    }
    const QStringList before = snapshot(w);
    WarningCatcher warning;
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(at, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(at, &drop);
    if (file.isEmpty()) {
        QCOMPARE(checkedOption(w, "FrameS11"), QStringLiteral("opt7"));
        return;
    }
    if (!opens) {
        QTRY_VERIFY(warning.dialog.seen());
        QVERIFY2(warning.text.contains(file), qPrintable(warning.text));
        QVERIFY(!drop.isAccepted());
        QCOMPARE(snapshot(w), before);
        return;
    }
    QCOMPARE(drop.dropAction(), Qt::CopyAction);  // the file stays where it is
    QTRY_COMPARE(shownText(w, "Text3"), QStringLiteral("张工"));
    QCOMPARE(checkedOption(w, "Frame1"), QStringLiteral("opt16"));  // the file's, not the group's drop option
    QCOMPARE(qs(w.costSheetWindow().sheet().text(costField("txtY4"))), QStringLiteral("0.7"));
    QCOMPARE(QFileInfo(w.files().path()).fileName(), file);
}

void FileCommandsTest::recentFilesAreTheLastTen() {
    Files f;
    QStringList paths;
    for (int i = 1; i <= 12; ++i) {
        paths.prepend(f.path(QStringLiteral("order%1.eis").arg(i)));
        writeFile(paths.front(), QStringLiteral("Text3=订单%1\n").arg(i).toUtf8());
    }
    {
        ei::Order wOrder;
        DesignWindow w(wOrder, f.desktop());
        for (qsizetype i = paths.size() - 1; i >= 0; --i) QVERIFY(w.files().load(paths[i]));
        QVERIFY(w.files().load(paths[3]));  // again: moves to the front, not listed twice
    }
    const QStringList expected = QStringList{paths[3]} + paths.mid(0, 3) + paths.mid(4, 6);
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());  // a new window reads the kept list
    w.show();
    QCOMPARE(w.files().recentFiles(), expected);

    const auto menu = w.menu().contextMenu(w);
    QMenu* recent = recentMenu(*menu);
    QVERIFY(recent);
    QStringList listed;
    for (QAction* a : recent->actions()) listed << a->data().toString();
    QCOMPARE(listed, expected);
    recent->actions().at(2)->trigger();
    QCOMPARE(shownText(w, "Text3"), QStringLiteral("订单11"));

    // A file that is gone: said first, and off the list, before the question
    // about the typed change that would keep the order in the sheets.
    QFile::remove(expected[5]);
    type(w, "Text4", "改了");
    QStringList boxes;
    NextDialog first("QMessageBox", [&](QWidget* dialog) {
        auto* box = static_cast<QMessageBox*>(dialog);
        boxes << box->text();
        box->done(QMessageBox::Cancel);
    });
    recentMenu(*w.menu().contextMenu(w))->actions().at(5)->trigger();
    QVERIFY(first.seen());
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(QStringLiteral("不存在")) && boxes[0].contains(QFileInfo(expected[5]).fileName()),
             qPrintable(boxes[0]));
    QCOMPARE(w.files().recentFiles().size(), 9);
    QVERIFY(!w.files().recentFiles().contains(expected[5]));
    QCOMPARE(shownText(w, "Text3"), QStringLiteral("订单11"));
    QCOMPARE(shownText(w, "Text4"), QStringLiteral("改了"));
}

void FileCommandsTest::titlesShowFileAndChanges() {
    Files f;
    f.toSave = f.path("订单A");  // the suffix is added
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1 — 未命名 [*]"));
    QVERIFY(!w.isWindowModified());
    type(w, "Text3", "王");
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.windowHandle()->title(), QStringLiteral("Form1 — 未命名 *"));

    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);  // 保存 of an untitled order asks for a name
    QVERIFY(QFile::exists(f.path("订单A.eis")));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1 — 订单A.eis [*]"));
    QVERIFY(!w.isWindowModified());

    click(w, "cmdcaculate");  // a calculation writes results: a change
    QVERIFY(w.isWindowModified());
    w.showCostSheet();
    CostWindow& cost = *w.costWindow();
    QCOMPARE(cost.windowTitle(), QStringLiteral("Form2 — 订单A.eis [*]"));
    QVERIFY(cost.isWindowModified());
    QVERIFY(w.files().save());
    QVERIFY(!cost.isWindowModified() && !w.isWindowModified());
    click(cost, "cmdcaculate");
    QVERIFY(cost.isWindowModified() && w.isWindowModified());
}

void FileCommandsTest::newOrderStartsAsAtStart() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    click(w, "opt12");
    click(w, "cmdcaculate");
    w.showCostSheet();
    click(*w.costWindow(), "cmdcaculate");
    CostWindow& cost = *w.costWindow();
    QVERIFY(qs(cost.sheet().text(costField("txtQ5"))) != QStringLiteral("0"));
    w.showDesignSheet();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    {
        Answer answer(QMessageBox::Discard);
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(answer.dialog.seen());
    }
    ei::Order freshOrder;
    DesignWindow fresh(freshOrder);
    const auto designFields = static_cast<qsizetype>(w.sheet().fields().size());
    QCOMPARE(snapshot(w).mid(0, designFields), snapshot(fresh).mid(0, designFields));
    for (const Module1Entry& e : module1Entries(w.order().module1())) QCOMPARE(e.value, 0.0f);
    QVERIFY(w.surfaceLines().isEmpty());
    QCOMPARE(w.surfaceFont().pointSize(), fresh.surfaceFont().pointSize());
    const CostSheet freshCost;
    for (FieldId id = 0; id < freshCost.fields().size(); ++id) {
        QCOMPARE(qs(cost.sheet().text(id)), qs(freshCost.text(id)));
        QVERIFY(!cost.sheet().isFilledIn(id));
    }
}

void FileCommandsTest::rightClickShowsTheCommands() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    for (SheetForm* window : {static_cast<SheetForm*>(&w), static_cast<SheetForm*>(&w.costSheetWindow())}) {
        window->show();
        QStringList seen;
        NextMenu look([&](QMenu& menu) {
            for (QAction* a : menu.actions())
                seen << (a->isSeparator() ? QStringLiteral("—")
                                          : a->text() + QLatin1Char(' ') + a->shortcut().toString());
            menu.close();
        });
        // The window system's right click on the background, then its button.
        const QPoint at(10, 550);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
        QApplication::sendEvent(window, &request);
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
        QVERIFY(look.seen());
        QCOMPARE(seen, (QStringList{"撤销 Ctrl+Z",
                                    "重做 Ctrl+Shift+Z",
                                    "—",
                                    "新建 Ctrl+N",
                                    "打开… Ctrl+O",
                                    "保存 Ctrl+S",
                                    "另存为… Ctrl+Shift+S",
                                    "另存为新订单… ",
                                    "最近打开的文件 ",
                                    "—",
                                    "导出 PDF… Ctrl+E",
                                    "打印文档… Ctrl+Shift+P",
                                    "—",
                                    "存档 ",
                                    "档案… Ctrl+Shift+A",
                                    "设置… ",
                                    "—",
                                    "选型… Ctrl+F",
                                    "优化… Ctrl+Shift+O",
                                    "绕线窗口… Ctrl+I",
                                    "绕线工艺单… Ctrl+Shift+W",
                                    "重新选择 Ctrl+Shift+R",
                                    "—",
                                    "重新计价 Ctrl+R",
                                    "工厂资料… Ctrl+Shift+D"}));
        QVERIFY(window->isVisible());  // a right click does not switch sheets
    }
}

void FileCommandsTest::menuOpensFromTheKeyboard_data() {
    QTest::addColumn<bool>("onCost");
    QTest::addColumn<QString>("focused");  // empty: the sheet's background
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10 on the background") << false << "" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu key on the background") << false << "" << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Menu key in a field") << false << "cboU2" << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10 on the cost sheet") << true << "txtG12" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// The order's menu opens from the keyboard too, and its commands run from it.
void FileCommandsTest::menuOpensFromTheKeyboard() {
    QFETCH(bool, onCost);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Files f;
    f.toSave = f.path("keys.eis");
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    SheetForm& sheet = onCost ? static_cast<SheetForm&>(w.costSheetWindow()) : w;
    if (onCost) w.showCostSheet();
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    if (focused.isEmpty()) sheet.unfocusFields();
    else child(sheet, focused)->setFocus();
    QStringList seen;
    NextMenu look([&](QMenu& menu) {
        for (QAction* a : menu.actions()) seen << a->text();
        // 另存为新订单… has no key of its own: chosen in the menu.
        for (QAction* a : menu.actions()) {
            if (a->text() == QStringLiteral("另存为新订单…")) menu.setActiveAction(a);
        }
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    QTest::keyClick(sheet.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(look.seen());
    QVERIFY2(seen.contains(QStringLiteral("存档")) && seen.contains(QStringLiteral("另存为新订单…")),
             qPrintable(seen.join(' ')));
    QTRY_VERIFY(QFile::exists(f.toSave));
    QCOMPARE(w.files().path(), QFileInfo(f.toSave).absoluteFilePath());
}

void FileCommandsTest::toolWindowsCloseOnKeys_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* window : {"绕线工艺单", "选型", "档案", "工厂资料", "绕线窗口"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Escape").arg(window)))
            << window << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+W").arg(window)))
            << window << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
}

// Escape and Ctrl+W close the order's tool windows; 工厂资料 with an unsaved
// edit asks first, and 取消 keeps it open.
void FileCommandsTest::toolWindowsCloseOnKeys() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    w.compute();
    QWidget* tool = nullptr;
    if (window == QStringLiteral("绕线工艺单")) {
        w.showWindingCard();
        tool = w.windingCard();
    } else if (window == QStringLiteral("选型")) {
        w.showExplorer();
        tool = w.explorer();
    } else if (window == QStringLiteral("档案")) {
        w.archiveCommands().showArchive();
        tool = QApplication::activeWindow();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->windowTitle().startsWith(QStringLiteral("档案"))) tool = top;
        }
    } else if (window == QStringLiteral("工厂资料")) {
        w.showFactoryData();
        tool = w.factoryData();
    } else {
        w.showWindingWindow();
        tool = w.windingWindow();
    }
    QVERIFY(tool && tool->isVisible());
    tool->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tool));
    const auto press = [&] { QTest::keyClick(tool->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)); };
    if (window == QStringLiteral("工厂资料")) {
        w.factoryData()->cores().setData(w.factoryData()->cores().index(0, 8), QStringLiteral("1.8"));  // flux_density
        QVERIFY(w.factoryData()->isModified());
        Answer cancel(QMessageBox::Cancel);
        press();
        QVERIFY(cancel.dialog.seen());
        QVERIFY(tool->isVisible());
        tool->activateWindow();  // back from the question
        QVERIFY(QTest::qWaitForWindowActive(tool));
        Answer discard(QMessageBox::Discard);
        press();
        QVERIFY(discard.dialog.seen());
    } else {
        press();
    }
    QVERIFY(!tool->isVisible());
    QVERIFY(w.isVisible());
}

// In either sheet each key sequence belongs to one action (or shortcut), the
// menu's for the menu's keys; the keys work on the cost sheet too.
void FileCommandsTest::eachKeyHasOneCommand() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    for (SheetForm* window : {static_cast<SheetForm*>(&w), static_cast<SheetForm*>(&w.costSheetWindow())}) {
        std::map<QString, QList<QObject*>> owners;
        for (QAction* a : window->findChildren<QAction*>()) {
            for (const QKeySequence& keys : a->shortcuts()) owners[keys.toString()] << a;
        }
        for (QShortcut* s : window->findChildren<QShortcut*>()) owners[s->key().toString()] << s;
        for (const auto& [keys, actions] : owners)
            QVERIFY2(actions.size() == 1, qPrintable(window->objectName() + ": " + keys));
        const auto menu = w.menu().contextMenu(*window);
        int keyed = 0;
        for (QAction* a : menu->actions()) {
            if (a->shortcut().isEmpty()) continue;
            ++keyed;
            QCOMPARE(owners[a->shortcut().toString()], QList<QObject*>{a});
        }
        QCOMPARE(keyed, 16);
    }
    w.showCostSheet();
    QVERIFY(QTest::qWaitForWindowActive(w.costWindow()));
    QTest::keyClick(w.costWindow(), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(w.windingWindow() && w.windingWindow()->isVisible());
}

// 导出 PDF… proposes the design file's name in its folder, else the order's
// customer and date.
void FileCommandsTest::exportProposesTheOrdersName() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.sheet().setText(kCustomer, "明远/电子");
    w.sheet().setText(kOrderDate, "2026年3月1日");
    w.exportPdf();
    writeFile(f.path("订单7.eis"), "Text3=王工\n");
    QVERIFY(w.files().load(f.path("订单7.eis")));
    w.showCostSheet();
    w.exportPdf();  // from either sheet
    QCOMPARE(f.proposedExports, (QStringList{QStringLiteral("明远-电子 2026年3月1日.pdf"), f.path("订单7.pdf")}));
}

// 另存为新订单… writes the order under a new id into a new file, the order
// dates emptied; the file it came from keeps its id.
void FileCommandsTest::saveAsNewOrderFromTheMenu() {
    Files f;
    f.toSave = f.path("new.eis");
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    writeFile(f.path("old.eis"), "Text3=王工\nText29=2026年3月1日\nText23=2026年4月1日\n");
    QVERIFY(w.files().load(f.path("old.eis")));
    QVERIFY(w.files().save());
    const std::string oldId = fileInfo(f.path("old.eis")).orderId;
    QVERIFY(!oldId.empty());
    const auto menu = w.menu().contextMenu(w);
    QAction* saveAsNew = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == QStringLiteral("另存为新订单…")) saveAsNew = a;
    }
    QVERIFY(saveAsNew);
    saveAsNew->trigger();
    QCOMPARE(w.files().path(), f.path("new.eis"));
    QVERIFY(!w.files().isModified());
    const std::string newId = fileInfo(f.path("new.eis")).orderId;
    QVERIFY(!newId.empty() && newId != oldId);
    QCOMPARE(fileInfo(f.path("old.eis")).orderId, oldId);
    QCOMPARE(shownText(w, "Text3"), QStringLiteral("王工"));
    QCOMPARE(shownText(w, "Text29"), QString());
    QCOMPARE(shownText(w, "Text23"), QString());
    QVERIFY(!fileBytes(f.path("new.eis")).contains("2026"));
    QCOMPARE(storedVersions(archive_).size(), std::size_t(2));
}

// 存档 of an order without a file gives it an id that the next 保存 writes
// into the file; every 保存 stores a version with the file; all are one order.
void FileCommandsTest::savesAndStoresGoToTheArchive() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.sheet().setText(designField("Text15"), "华光变压器厂");
    w.compute();
    w.archiveCommands().storeCurrent();
    const std::string id = w.files().info().orderId;
    QVERIFY(!id.empty());
    QVERIFY(w.files().path().isEmpty());

    const QString path = QFileInfo(f.path("order.eis")).absoluteFilePath();
    QVERIFY(w.files().saveTo(path));
    QCOMPARE(fileInfo(path).orderId, id);
    w.sheet().setText(designField("Text3"), "李工");
    QVERIFY(w.files().save());
    QCOMPARE(fileInfo(path).orderId, id);

    const std::vector<archive::ArchiveRow> rows = storedVersions(archive_);
    QCOMPARE(rows.size(), std::size_t(3));
    const QStringList files{path, path, QString()};  // newest first
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].orderId.toStdString(), id);
        QCOMPARE(rows[i].filePath, files[qsizetype(i)]);
        QCOMPARE(rows[i].customer, QStringLiteral("华光变压器厂"));
        QCOMPARE(rows[i].verdict, QStringLiteral("能绕下"));
    }
    QCOMPARE(rows[0].contact, QStringLiteral("李工"));
    QCOMPARE(rows[1].contact, QString());

    // A new order starts without an id; its first save gives it a new one.
    {
        Answer discard(QMessageBox::Discard);
        w.sheet().setText(designField("Text3"), "王工");
        QVERIFY(w.files().newOrder());
    }
    QVERIFY(w.files().info().orderId.empty());
    QVERIFY(w.files().saveTo(f.path("next.eis")));
    QVERIFY(!fileInfo(f.path("next.eis")).orderId.empty() && fileInfo(f.path("next.eis")).orderId != id);
}

void FileCommandsTest::refusingArchiveStillSaves_data() {
    QTest::addColumn<QString>("archive");
    QTest::newRow("a text file") << "notes.txt";
    QTest::newRow("a folder below a regular file") << "notes.txt/archive.sqlite";
    QTest::newRow("a server address with a password") << "postgresql://ei:secret@127.0.0.1:1/orders";
}

// The file is written and carries its order id; the user is told that the
// archive did not take the order; the text file stays as it was.
void FileCommandsTest::refusingArchiveStillSaves() {
    QFETCH(QString, archive);
    Files f;
    const QByteArray notes = "这不是档案\n";
    writeFile(f.path("notes.txt"), notes);
    qputenv("EI_ARCHIVE", (archive.startsWith(QLatin1String("postgresql:")) ? archive : f.path(archive)).toUtf8());
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.sheet().setText(designField("Text3"), "王工");
    WarningCatcher warning;
    QVERIFY(w.files().saveTo(f.path("order.eis")));
    QVERIFY(warning.dialog.seen());
    QCOMPARE(warning.title, QStringLiteral("保存"));
    QVERIFY2(warning.text.startsWith(QStringLiteral("文件已保存，但档案没有收下：")), qPrintable(warning.text));
    QVERIFY2(!warning.text.contains(QLatin1String("secret")), qPrintable(warning.text));
    QCOMPARE(fileInfo(f.path("order.eis")).orderId, w.files().info().orderId);
    QVERIFY(!w.files().info().orderId.empty());
    QVERIFY(!w.files().isModified());
    QCOMPARE(fileBytes(f.path("notes.txt")), notes);
}

void FileCommandsTest::openingAVersionAsksFirst_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("asNewOrder");
    QTest::newRow("取消") << int(QMessageBox::Cancel) << false;
    QTest::newRow("取消, as a new order") << int(QMessageBox::Cancel) << true;
    QTest::newRow("不保存") << int(QMessageBox::Discard) << false;
    QTest::newRow("不保存, as a new order") << int(QMessageBox::Discard) << true;
}

// A version of the archive replaces unsaved changes only after the question;
// it comes without a file, as a new order also unsaved, with a new id and no
// order dates.
void FileCommandsTest::openingAVersionAsksFirst() {
    QFETCH(int, button);
    QFETCH(bool, asNewOrder);
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    QVERIFY(w.files().saveTo(f.path("mine.eis")));
    type(w, "Text3", "王工");
    const QStringList before = snapshot(w);
    const std::string ownId = w.files().info().orderId;

    DesignSheet design;
    CostSheet cost;
    design.setText(designField("Text3"), "李工");
    design.setText(designField("Text29"), "2026年1月2日");
    design.setText(designField("Text23"), "2026年2月3日");
    cost.setText(costField("txtY4"), "0.6");
    DesignFileInfo info;
    info.orderId = "7c1e2d3f-4a5b-4c6d-8e7f-9a0b1c2d3e4f";
    const DesignFileText version = designFileText(design, cost, info);
    QVERIFY(!version.error);

    Answer answer(button);
    const bool opened = w.archiveCommands().openVersion(qs(version.text), asNewOrder);
    QVERIFY(answer.dialog.seen());
    if (button == QMessageBox::Cancel) {
        QVERIFY(!opened);
        QCOMPARE(snapshot(w), before);
        QCOMPARE(w.files().info().orderId, ownId);
        return;
    }
    QVERIFY(opened);
    QCOMPARE(shownText(w, "Text3"), QStringLiteral("李工"));
    QCOMPARE(shownText(w.costSheetWindow(), "txtY4"), QStringLiteral("0.6"));
    QVERIFY(w.files().path().isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1 — 未命名 [*]"));
    QCOMPARE(w.files().isModified(), asNewOrder);
    QCOMPARE(w.isWindowModified(), asNewOrder);
    const std::string id = w.files().info().orderId;
    QCOMPARE(id == "7c1e2d3f-4a5b-4c6d-8e7f-9a0b1c2d3e4f", !asNewOrder);
    QVERIFY(!id.empty() && id != ownId);
    QCOMPARE(shownText(w, "Text29").isEmpty(), asNewOrder);
    QCOMPARE(shownText(w, "Text23").isEmpty(), asNewOrder);
}

// An archived version whose texts break the rules still opens, naming the
// version and the field; it cannot be saved until the field is mended, and an
// order id that is no UUID is left for the next store to replace.
void FileCommandsTest::aVersionBreakingTheRulesOpensAndMustBeMended() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.show();
    const QString version = QStringLiteral("# ei-design 1\n# order: order-7\nText3=王") + QChar(0) +
                            QStringLiteral("工\n[cost]\ntxtY4=0.6\n");
    {
        WarningCatcher warning;
        QVERIFY(w.archiveCommands().openVersion(version, false, 7));
        QVERIFY(warning.dialog.seen());
        for (const QString& named : {QStringLiteral("版本 7"), QStringLiteral("Text3"), QStringLiteral("订单号")})
            QVERIFY2(warning.text.contains(named), qPrintable(warning.text));
    }
    QCOMPARE(shownText(w.costSheetWindow(), "txtY4"), QStringLiteral("0.6"));
    QVERIFY(w.files().info().orderId.empty());
    {
        WarningCatcher warning;
        QVERIFY(!w.files().saveTo(f.path("mended.eis")));
        QVERIFY2(warning.text.contains(QStringLiteral("NUL")), qPrintable(warning.text));
    }
    QVERIFY(!QFile::exists(f.path("mended.eis")));
    w.sheet().setText(designField("Text3"), "王工");
    QVERIFY(w.files().saveTo(f.path("mended.eis")));
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_tests.moc"
