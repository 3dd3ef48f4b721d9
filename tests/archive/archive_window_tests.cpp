// The archive commands of the design window and the 档案 window over an
// SQLite archive in a temporary folder (EI_ARCHIVE): what is stored with the
// program's state, latest versions and all of them, the search box, and a
// version opened back into the sheets after the unsaved-change question,
// also as a new order; the window's columns and size.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "archive/order_archive.h"
#include "archive_test_support.h"
#include "support/gui_test_support.h"
#include "ui/archive_window/archive_window.h"
#include "ui/archive_window/compare_window.h"
#include "ui/order/archive_commands.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

class ArchiveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void storesListsAndOpensVersions() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("orders.sqlite"));
        qputenv("EI_ARCHIVE", path.toUtf8());
        ei::Order windowOrder;
        DesignWindow window(windowOrder);
        ArchiveCommands& commands = window.archiveCommands();
        const DesignFileInfo& info = window.files().info();
        window.sheet().setText(designField("Text15"), "Acme Trafo");
        window.compute();
        commands.storeCurrent();
        const std::string orderId = info.orderId;
        QVERIFY(!orderId.empty());
        window.costSheetWindow().compute();
        window.sheet().setText(designField("Text3"), "Li");
        commands.storeCurrent();
        QCOMPARE(info.orderId, orderId);

        commands.showArchive();
        ArchiveWindow& archive = *commands.archiveWindow();
        QCOMPARE(archive.rowCount(), 1);
        archive.findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(archive.rowCount(), 2);
        archive.searchBox()->setText(QStringLiteral("acme TRAFO"));
        QCOMPARE(archive.rowCount(), 2);
        archive.searchBox()->setText(QStringLiteral("Acme_"));
        QCOMPARE(archive.rowCount(), 0);
        archive.searchBox()->clear();

        // The newest version holds the verdict and the quote of the computed cost sheet.
        auto* model = archive.table()->model();
        archive.table()->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(model->index(0, 10).data().toString(), QStringLiteral("能绕下"));
        QCOMPARE(model->index(0, 12).data().toString(),
                 QString::fromStdString(window.costWindow()->sheet().text(costField("txtQ5"))));
        QCOMPARE(model->index(1, 12).data().toString(), QStringLiteral("未计价"));  // no quote

        // Opening the older version brings back its sheets.
        window.sheet().setText(designField("Text15"), "changed");
        const QRect cell = archive.table()->visualRect(model->index(1, 1));
        QTest::mouseClick(archive.table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        {
            Answer discard(QMessageBox::Discard);  // the calculations changed the order
            QTest::mouseDClick(archive.table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QVERIFY(discard.dialog.seen());
        }
        QCOMPARE(window.sheet().text(designField("Text15")), std::string("Acme Trafo"));
        QCOMPARE(window.sheet().text(designField("Text3")), std::string());
        QCOMPARE(info.orderId, orderId);
        // The order is that version now: the base of its next store, a draft on its documents.
        QCOMPARE(windowOrder.archiveVersion(), std::optional<qint64>(1));
        QVERIFY(windowOrder.revision().stored);
        QCOMPARE(windowOrder.revision().status, VersionStatus::Draft);
        QVERIFY(!windowOrder.revision().compiled.name.empty());

        // As a new order: a new id, the order dates emptied.
        QString text;
        archive::ArchiveQuery all;
        std::vector<archive::ArchiveRow> rows;
        QString error;
        auto opened = archive::OrderArchive::open(*archive::parseArchiveLocation(path).location, error);
        QVERIFY2(opened, qPrintable(error));
        QVERIFY(!opened->list(all, rows));
        QVERIFY(!opened->designFile(rows.front().id, text));
        QVERIFY(!window.files().isModified());
        QVERIFY(commands.openVersion(text, true));
        QVERIFY(!windowOrder.revision().stored);  // a new order has no version yet
        QVERIFY(!windowOrder.archiveVersion());
        QVERIFY(window.files().isModified() && window.files().path().isEmpty());
        QVERIFY(info.orderId != orderId);
        QCOMPARE(window.sheet().text(designField("Text29")), std::string());
        QCOMPARE(window.sheet().text(designField("Text23")), std::string());
        QCOMPARE(window.sheet().text(designField("Text3")), std::string("Li"));
        qunsetenv("EI_ARCHIVE");
    }

    // 档案 on a desk without an archive creates none; the first store does,
    // and the open list shows it.
    void emptyDeskShowsNoArchiveYet() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("desk/archive.sqlite"));
        qputenv("EI_ARCHIVE", path.toUtf8());
        ei::Order windowOrder;
        DesignWindow window(windowOrder);
        ArchiveCommands& commands = window.archiveCommands();
        commands.showArchive();
        ArchiveWindow& archive = *commands.archiveWindow();
        QCOMPARE(archive.rowCount(), 0);
        QVERIFY(countSays(archive, QStringLiteral("还没有存档")));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("desk"))));
        commands.storeCurrent();
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(archive.rowCount(), 1);
        qunsetenv("EI_ARCHIVE");
    }

    // An archive that cannot be reached says why, as eicalc does, and tries again.
    void unreachableServerSaysWhy() {
        QTcpServer free;
        QVERIFY(free.listen(QHostAddress::LocalHost));
        const quint16 port = free.serverPort();
        free.close();
        const QString location = QStringLiteral("postgresql://x@127.0.0.1:%1/x").arg(port);
        qputenv("EI_ARCHIVE", location.toUtf8());
        ArchiveWindow archive([](const QString&, bool, qint64) {});
        archive.reload();
        const archive::RunResult run =
            archive::runEicalc({QStringLiteral("--archive"), location, QStringLiteral("--list")});
        const QString said = QString::fromUtf8(run.err).trimmed().remove(QStringLiteral("eicalc: "));
        QVERIFY2(said.contains(QStringLiteral("服务器没有在这个地址和端口上接受连接")), qPrintable(said));
        QVERIFY2(countSays(archive, said), qPrintable(said));
        qunsetenv("EI_ARCHIVE");
    }

    // The server ends the window's session: the list comes back by itself.
    void serverSessionLostRecoversByItself() {
        if (const QString missing = archive::serverMissing(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: ") + missing));
        qputenv("PGPASSFILE", "/nonexistent");
        qputenv("PGPASSWORD", archive::serverFile("password").toUtf8());
        QString database;
        qputenv("EI_ARCHIVE", archive::newServerDatabase(&database).toUtf8());
        ei::Order windowOrder;
        DesignWindow window(windowOrder);
        ArchiveCommands& commands = window.archiveCommands();
        QVERIFY(commands.store().ok);
        commands.showArchive();
        ArchiveWindow& archive = *commands.archiveWindow();
        QCOMPARE(archive.rowCount(), 1);
        archive::onServer(QStringLiteral("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity"
                                         " WHERE datname = '%1'")
                              .arg(database));
        archive.reload();
        QCOMPARE(archive.rowCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(archive.rowCount(), 1, 15000);
        qunsetenv("EI_ARCHIVE");
    }

    // 对比 of two selected versions that differ in S1's voltage: that one
    // input under 设计单输入, the results it moved under 计算结果, every field
    // at the switch; printed to a PDF file. One version and the open sheet
    // compare too.
    void comparesTwoSelectedVersions() {
        QTemporaryDir folder;
        qputenv("EI_ARCHIVE", folder.filePath(QStringLiteral("orders.sqlite")).toUtf8());
        ei::Order windowOrder;
        DesignWindow window(windowOrder);
        ArchiveCommands& commands = window.archiveCommands();
        window.compute();
        commands.storeCurrent();
        const std::string turns = window.sheet().text(designField("TextN2"));
        window.sheet().setText(designField("cboU2"), "12");
        window.compute();
        commands.storeCurrent();
        QVERIFY(window.sheet().text(designField("TextN2")) != turns);

        commands.showArchive();
        ArchiveWindow& archive = *commands.archiveWindow();
        archive.findChild<QCheckBox*>()->setChecked(true);
        QCOMPARE(archive.rowCount(), 2);
        archive.table()->selectAll();
        CompareWindow* compared = archive.compareSelected();
        QVERIFY(compared);
        {
            // 删除 takes one version, never the first of the two chosen.
            Answer yes(QMessageBox::Yes);
            for (QPushButton* button : archive.findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("删除")) button->click();
            }
        }
        QCOMPARE(archive.rowCount(), 2);
        const QStringList lines = compared->lines();
        const int inputs = int(lines.indexOf(QStringLiteral("设计单输入")));
        const int results = int(lines.indexOf(QStringLiteral("计算结果")));
        QVERIFY2(inputs >= 0 && results > inputs, qPrintable(lines.join('\n')));
        QCOMPARE(results - inputs, 3);  // the heading, S1's voltage, the gap
        QCOMPARE(lines[inputs + 1], QStringLiteral("  S1 电压(V)：9 → 12"));
        QVERIFY(lines.contains(QStringLiteral("  S1 匝数：%1 → %2")
                                   .arg(QString::fromStdString(turns),
                                        QString::fromStdString(window.sheet().text(designField("TextN2"))))));
        QVERIFY(!lines.join('\n').contains(QStringLiteral("定货单位")));  // equal in both
        const int differing = compared->tree()->topLevelItemCount();
        compared->allFieldsSwitch()->setChecked(true);
        QVERIFY(compared->tree()->topLevelItemCount() > differing);
        QVERIFY(compared->lines().join('\n').contains(QStringLiteral("定货单位")));
        // What the archive records of each version, beside their files.
        const QStringList all = compared->lines();
        const int status = int(all.indexOf(QStringLiteral("状态与变更说明")));
        QVERIFY2(status >= 0, qPrintable(all.join('\n')));
        QCOMPARE(all.value(status + 1), QStringLiteral("  状态：草稿 → 草稿"));

        const QString pdf = folder.filePath(QStringLiteral("compare.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(compared->print(&printer).ok);
        QVERIFY(ei::archive::bytesOf(pdf).startsWith("%PDF"));

        // The newer version against the open sheet with another customer.
        window.sheet().setText(designField("Text15"), "Acme Trafo");
        archive.table()->clearSelection();
        archive.table()->selectRow(0);
        CompareWindow* withSheet = archive.compareSelected();
        QVERIFY(withSheet);
        const QStringList sheetLines = withSheet->lines();
        QVERIFY2(sheetLines.contains(QStringLiteral("  定货单位：明远电子有限公司 → Acme Trafo")),
                 qPrintable(sheetLines.join('\n')));
        QVERIFY(!sheetLines.join('\n').contains(QStringLiteral("S1 电压")));
        qunsetenv("EI_ARCHIVE");
    }

    // Every column as wide as its header and texts (the time, a long
    // customer); the window opens at the size it was given last.
    void columnsShowWholeTextsAndSizeIsKept() {
        QTemporaryDir folder;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        qputenv("EI_ARCHIVE", folder.filePath(QStringLiteral("orders.sqlite")).toUtf8());
        {
            ei::Order windowOrder;
            DesignWindow window(windowOrder);
            window.sheet().setText(designField("Text15"), "Shenzhen Mingyuan Electronics Manufacturing Co Ltd");
            window.archiveCommands().storeCurrent();
            window.archiveCommands().showArchive();
            QTableView& table = *window.archiveCommands().archiveWindow()->table();
            const QAbstractItemView& view = table;
            for (int c = 0; c < table.model()->columnCount(); ++c) {
                const int needed = std::max(view.sizeHintForColumn(c), table.horizontalHeader()->sectionSizeHint(c));
                QVERIFY2(table.columnWidth(c) >= needed, qPrintable(QStringLiteral("column %1").arg(c)));
            }
            window.archiveCommands().archiveWindow()->resize(760, 420);
        }
        ei::Order againOrder;
        DesignWindow again(againOrder);
        again.archiveCommands().showArchive();
        QCOMPARE(again.archiveCommands().archiveWindow()->size(), QSize(760, 420));
        qunsetenv("EI_ARCHIVE");
    }

private:
    static bool countSays(const ArchiveWindow& archive, const QString& text) {
        for (const QLabel* label : archive.findChildren<QLabel*>()) {
            if (label->text() == text) return true;
        }
        return false;
    }
};

QTEST_MAIN(ArchiveWindowTest)
#include "archive_window_tests.moc"
