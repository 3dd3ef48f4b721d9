// The engineering change in the windows over an SQLite archive in a
// temporary folder (EI_ARCHIVE): 档案's step buttons and 删除 as each status
// allows, a step the archive refuses told in the window, the reason a store
// needs after the order's release asked once per draft and kept, a frozen
// version's change in the titles, and the author of 设置; on the private
// PostgreSQL server, the steps an engineer and an approver are offered.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "archive/archive_location.h"
#include "archive/archive_table_model.h"
#include "archive/order_archive.h"
#include "archive_test_support.h"
#include "support/gui_test_support.h"
#include "ui/archive_window/archive_window.h"
#include "ui/order/archive_commands.h"
#include "ui/order/file_commands.h"
#include "ui/setup/settings_dialog.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;
using archive::Step;

namespace {

// The archive as another desk sees it, for what the window does not do.
std::unique_ptr<archive::OrderArchive> openArchive(const QString& path) {
    QString error;
    auto opened = archive::OrderArchive::open(*archive::parseArchiveLocation(path).location, error);
    if (!opened) qWarning("%s", qPrintable(error));
    return opened;
}

std::vector<archive::ArchiveRow> versions(const QString& path) {
    std::vector<archive::ArchiveRow> rows;
    if (auto archive = openArchive(path)) archive->list({}, rows);
    return rows;  // newest first
}

// The buttons enabled, in the order 提交 退回 批准 发布 作废 删除.
QString enabledButtons(ArchiveWindow& window);

// Selects version `id` in 档案 (every version listed).
void select(ArchiveWindow& window, qint64 id) {
    auto* model = static_cast<archive::ArchiveTableModel*>(window.table()->model());
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->row(i).id == id) window.table()->selectRow(i);
}

QPushButton* button(ArchiveWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

QString enabledButtons(ArchiveWindow& window) {
    QString seen;
    for (const char* name : {"stepSubmit", "stepReturn", "stepApprove", "stepRelease", "stepVoid", "remove"})
        seen += button(window, name)->isEnabled() ? '1' : '0';
    return seen;
}

// A login role of the private server in the group `group`, and the address
// of `location` as that role.
QString serverRole(const QString& location, const QString& database, const char* group) {
    const QString role = QStringLiteral("eir") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    archive::onServer(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(role, archive::serverFile("password")));
    archive::onServer(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(database, role));
    archive::onServer(QStringLiteral("GRANT %1 TO %2").arg(QLatin1String(group), role));
    return QString(location).replace(QRegularExpression(QStringLiteral("//[^@/]*@")),
                                     QStringLiteral("//%1@").arg(role));
}

// 档案 of the desk `window`, every version listed.
ArchiveWindow& archiveOf(DesignWindow& window) {
    window.archiveCommands().showArchive();
    ArchiveWindow& archive = *window.archiveCommands().archiveWindow();
    archive.findChild<QCheckBox*>()->setChecked(true);
    return archive;
}

// The desk's order with a design, stored once; its version's id, 0 when the
// archive did not take it.
qint64 storeOne(DesignWindow& window) {
    window.sheet().setText(designField("Text15"), "Acme Trafo");
    window.compute();
    const archive::StoreOutcome stored = window.archiveCommands().store();
    if (!stored.ok) qWarning("%s", qPrintable(stored.message));
    return stored.versionId;
}

}  // namespace

class ArchiveStepsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString path_;
    int archives_ = 0;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);  // the settings of a test user
        QSettings().remove(QStringLiteral("author"));
    }

    void init() {
        path_ = folder_.filePath(QStringLiteral("orders-%1.sqlite").arg(++archives_));  // a new one each time
        qputenv("EI_ARCHIVE", path_.toUtf8());
    }

    void cleanup() { qunsetenv("EI_ARCHIVE"); }

    // The steps taken before (by another desk) bring the version to a
    // status; the buttons the window then enables, in the order 提交 退回
    // 批准 发布 作废 删除, worked from the engineering change's table.
    void stepsAndDeleteFollowTheStatus_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<bool>("releaseAnother");
        QTest::addColumn<QString>("enabled");
        const int submit = int(Step::Submit), ret = int(Step::Return), approve = int(Step::Approve),
                  release = int(Step::Release), voided = int(Step::Void);
        QTest::newRow("草稿") << QList<int>{} << false << "100011";
        QTest::newRow("待审核") << QList<int>{submit} << false << "011010";
        QTest::newRow("已退回") << QList<int>{submit, ret} << false << "000010";
        QTest::newRow("已批准") << QList<int>{submit, approve} << false << "000110";
        QTest::newRow("已发布") << QList<int>{submit, approve, release} << false << "000010";
        QTest::newRow("已替代") << QList<int>{submit, approve, release} << true << "000000";
        QTest::newRow("作废") << QList<int>{voided} << false << "000000";
    }

    void stepsAndDeleteFollowTheStatus() {
        QFETCH(QList<int>, before);
        QFETCH(bool, releaseAnother);
        QFETCH(QString, enabled);
        ei::Order order;
        DesignWindow window(order);
        const qint64 id = storeOne(window);
        auto other = openArchive(path_);
        QVERIFY(other);
        for (int step : before) QVERIFY(!other->step(id, Step(step), QStringLiteral("匝数不对")));
        if (releaseAnother) {
            order.setDraftReason(QStringLiteral("新版"));  // released before: a store needs one
            QVERIFY(window.archiveCommands().store().ok);
            const qint64 newer = versions(path_).front().id;
            for (Step step : {Step::Submit, Step::Approve, Step::Release}) QVERIFY(!other->step(newer, step));
        }
        ArchiveWindow& archive = archiveOf(window);
        select(archive, id);
        QCOMPARE(enabledButtons(archive), enabled);
        // A kept version says why it cannot go.
        if (enabled.back() == '0') QVERIFY(button(archive, "remove")->toolTip().contains(QStringLiteral("只能作废")));
        QVERIFY(archive.findChild<QLabel*>(QStringLiteral("role"))->text().startsWith(QStringLiteral("当前身份：")));
    }

    // 删除 on a released version: disabled, and clicking it removes nothing;
    // a draft goes.
    void deleteKeepsAllButDrafts() {
        ei::Order order;
        DesignWindow window(order);
        const qint64 released = storeOne(window);
        auto other = openArchive(path_);
        for (Step step : {Step::Submit, Step::Approve, Step::Release}) QVERIFY(!other->step(released, step));
        ArchiveWindow& archive = archiveOf(window);
        select(archive, released);
        QTest::mouseClick(button(archive, "remove"), Qt::LeftButton);
        QCOMPARE(versions(path_).size(), std::size_t(1));
    }

    // Another desk voids the version after the window listed it: the step
    // the window offered is refused by the archive, said in the window, and
    // the buttons follow the version as it now is.
    void refusedStepToldInTheWindow() {
        ei::Order order;
        DesignWindow window(order);
        const qint64 id = storeOne(window);
        ArchiveWindow& archive = archiveOf(window);
        select(archive, id);
        QVERIFY(button(archive, "stepSubmit")->isEnabled());
        QVERIFY(!openArchive(path_)->step(id, Step::Void));
        QTest::mouseClick(button(archive, "stepSubmit"), Qt::LeftButton);
        const QString message = archive.findChild<QLabel*>(QStringLiteral("message"))->text();
        QVERIFY2(message.startsWith(QStringLiteral("提交没有完成：")) && message.contains(QStringLiteral("作废")),
                 qPrintable(message));
        QCOMPARE(versions(path_).front().status, VersionStatus::Void);
        select(archive, id);
        QVERIFY(!button(archive, "stepSubmit")->isEnabled());
    }

    // 退回 asks for the comment; cancelled, nothing changes; given, the
    // version is returned, the window says so, and the open order, which is
    // that version, shows it.
    void returnAsksForTheComment() {
        RecordingDesktop desk;
        Desktop desktop = desk.desktop();
        std::optional<QString> answer;
        QStringList asked;
        desktop.askNote = [&](QWidget&, const QString& title, const QString&, const QString&) {
            asked << title;
            return answer;
        };
        ei::Order order;
        DesignWindow window(order, desktop);
        const qint64 id = storeOne(window);
        QVERIFY(!openArchive(path_)->step(id, Step::Submit));
        ArchiveWindow& archive = archiveOf(window);
        select(archive, id);
        QTest::mouseClick(button(archive, "stepReturn"), Qt::LeftButton);
        QCOMPARE(versions(path_).front().status, VersionStatus::InReview);
        answer = QStringLiteral("温升超标");
        select(archive, id);
        QTest::mouseClick(button(archive, "stepReturn"), Qt::LeftButton);
        QCOMPARE(asked, (QStringList{"退回", "退回"}));
        QCOMPARE(versions(path_).front().status, VersionStatus::Returned);
        archive::VersionRecord record;
        QVERIFY(!openArchive(path_)->record(id, record));
        QCOMPARE(record.steps.back().comment, QStringLiteral("温升超标"));
        QCOMPARE(archive.findChild<QLabel*>(QStringLiteral("message"))->text(),
                 QStringLiteral("版本 %1 已退回").arg(id));
        // The open order is that version: its documents and titles follow.
        QCOMPARE(order.revision().status, VersionStatus::Returned);
        QVERIFY2(window.windowTitle().contains(QStringLiteral("已退回")), qPrintable(window.windowTitle()));
    }

    // After the release, a change to the released version: the title says
    // the next store makes a new draft; the first store asks for the reason,
    // 保存's store keeps it, 存档 offers it for editing; each store is a new
    // draft based on the version before.
    void reasonAskedOncePerDraftAndKept() {
        RecordingDesktop desk;
        Desktop desktop = desk.desktop();
        QStringList offered;  // the kept reason each time it was asked
        std::optional<QString> answer = QStringLiteral("改初级匝数");
        desktop.askNote = [&](QWidget&, const QString&, const QString&, const QString& kept) {
            offered << kept;
            return answer;
        };
        ei::Order order;
        DesignWindow window(order, desktop);
        ArchiveCommands& commands = window.archiveCommands();
        const qint64 released = storeOne(window);
        QVERIFY(offered.isEmpty());  // never released: no reason needed
        auto other = openArchive(path_);
        for (Step step : {Step::Submit, Step::Approve, Step::Release}) QVERIFY(!other->step(released, step));
        QString text;
        QVERIFY(!other->designFile(released, text));
        {
            Answer discard(QMessageBox::Discard);  // the press changed the order
            QVERIFY(commands.openVersion(text, false, released));
        }
        QVERIFY(window.windowTitle().contains(QStringLiteral("已发布 A 版")));
        QVERIFY(!window.windowTitle().contains(QStringLiteral("已修改")));
        window.sheet().setText(designField("Text3"), "Li");
        window.files().markChanged();
        QVERIFY2(window.windowTitle().contains(QStringLiteral("已发布 A 版已修改：存档将另存为新草稿")),
                 qPrintable(window.windowTitle()));

        commands.storeCurrent();
        QCOMPARE(offered, QStringList{QString()});
        QVERIFY(commands.store().ok);  // as 保存 stores: the kept reason, not asked
        QCOMPARE(offered.size(), 1);
        answer = QStringLiteral("改初级匝数与线径");
        commands.storeCurrent();
        QCOMPARE(offered, (QStringList{QString(), QStringLiteral("改初级匝数")}));
        const auto rows = versions(path_);
        QCOMPARE(rows.size(), std::size_t(4));
        QCOMPARE(rows[0].reason, QStringLiteral("改初级匝数与线径"));
        QCOMPARE(rows[1].reason, QStringLiteral("改初级匝数"));
        QCOMPARE(rows[2].reason, QStringLiteral("改初级匝数"));
        QCOMPARE(rows[2].base, std::optional<qint64>(released));
        QCOMPARE(rows[1].base, std::optional<qint64>(rows[2].id));
        for (int i = 0; i < 3; ++i) QCOMPARE(rows[std::size_t(i)].status, VersionStatus::Draft);
    }

    // The reason cancelled: 存档 stores nothing; 保存 writes the file all
    // the same and says the archive did not take it.
    void reasonCancelledStoresNothing() {
        RecordingDesktop desk;
        Desktop desktop = desk.desktop();
        desktop.askNote = [](QWidget&, const QString&, const QString&, const QString&) {
            return std::optional<QString>();
        };
        ei::Order order;
        DesignWindow window(order, desktop);
        const qint64 released = storeOne(window);
        auto other = openArchive(path_);
        for (Step step : {Step::Submit, Step::Approve, Step::Release}) QVERIFY(!other->step(released, step));
        window.archiveCommands().storeCurrent();
        QCOMPARE(versions(path_).size(), std::size_t(1));
        const QString file = folder_.filePath(QStringLiteral("cancelled.eis"));
        WarningCatcher warning;
        QVERIFY(window.files().saveTo(file));
        QVERIFY(QFileInfo::exists(file));
        QVERIFY2(warning.text.contains(QStringLiteral("没有填写变更说明")), qPrintable(warning.text));
        QCOMPARE(versions(path_).size(), std::size_t(1));
    }

    // 另存为新订单 of a released version: the new order's first version has
    // no base and no reason of the old one's, and its documents no revision.
    void newOrderLeavesTheVersion() {
        RecordingDesktop desk;
        Desktop desktop = desk.desktop();
        const QString file = folder_.filePath(QStringLiteral("new-order.eis"));
        desktop.chooseFileToSave = [&](QWidget&, const QString&) { return file; };
        desktop.askNote = [](QWidget&, const QString&, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("改线径"));
        };
        ei::Order order;
        DesignWindow window(order, desktop);
        const qint64 released = storeOne(window);
        auto other = openArchive(path_);
        for (Step step : {Step::Submit, Step::Approve, Step::Release}) QVERIFY(!other->step(released, step));
        QString text;
        QVERIFY(!other->designFile(released, text));
        {
            Answer discard(QMessageBox::Discard);
            QVERIFY(window.archiveCommands().openVersion(text, false, released));
        }
        order.setDraftReason(QStringLiteral("改线径"));
        QVERIFY(window.files().saveAsNewOrder());
        const archive::ArchiveRow newest = versions(path_).front();
        QVERIFY(newest.orderId != versions(path_).back().orderId);
        QCOMPARE(newest.base, std::optional<qint64>());
        QCOMPARE(newest.reason, QString());
        QCOMPARE(order.revision().status, VersionStatus::Draft);
        QVERIFY(order.revision().revision.empty() && order.revision().approved.name.empty());
        QVERIFY2(!window.windowTitle().contains(QStringLiteral("已发布")), qPrintable(window.windowTitle()));
    }

    // 新建 and 打开 of a file leave the released version opened before: no
    // revision, no base, no kept reason.
    void newAndOpenLeaveTheVersion_data() {
        QTest::addColumn<bool>("openFile");
        QTest::newRow("新建") << false;
        QTest::newRow("打开") << true;
    }

    void newAndOpenLeaveTheVersion() {
        QFETCH(bool, openFile);
        ei::Order order;
        DesignWindow window(order);
        const qint64 released = storeOne(window);
        const QString file = folder_.filePath(QStringLiteral("kept.eis"));
        QVERIFY(!order.saveTo(file));
        auto other = openArchive(path_);
        for (Step step : {Step::Submit, Step::Approve, Step::Release}) QVERIFY(!other->step(released, step));
        QString text;
        QVERIFY(!other->designFile(released, text));
        {
            Answer discard(QMessageBox::Discard);
            QVERIFY(window.archiveCommands().openVersion(text, false, released));
        }
        order.setDraftReason(QStringLiteral("改线径"));
        QCOMPARE(order.revision().status, VersionStatus::Released);
        QVERIFY(openFile ? window.files().load(file) : window.files().newOrder());
        QVERIFY(!order.revision().stored);
        QCOMPARE(order.archiveVersion(), std::optional<qint64>());
        QVERIFY(order.draftReason().isEmpty());
        QVERIFY2(!window.windowTitle().contains(QStringLiteral("已发布")), qPrintable(window.windowTitle()));
    }

    // 设置's author is who an SQLite archive records; the login name (or
    // nothing) leaves the setting out.
    void authorOfTheSettings_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a name") << "  王 工 "
                                << "王 工";
        QTest::newRow("the login name") << archive::loginName() << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void authorOfTheSettings() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QSettings().setValue(QStringLiteral("author"), QStringLiteral("旧名字"));
        SettingsDialog dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("author"))->setText(typed);
        dialog.keep();
        QCOMPARE(archive::deskAuthor(), kept);
        ei::Order order;
        DesignWindow window(order);
        storeOne(window);
        const QString who = kept.isEmpty() ? archive::loginName() : kept;
        QCOMPARE(versions(path_).front().author, who);
        window.archiveCommands().showArchive();
        ArchiveWindow& archive = *window.archiveCommands().archiveWindow();
        const QString role = archive.findChild<QLabel*>(QStringLiteral("role"))->text();
        QVERIFY2(role.contains(who), qPrintable(role));
        // The window's steps are taken as the same author.
        select(archive, versions(path_).front().id);
        QTest::mouseClick(button(archive, "stepSubmit"), Qt::LeftButton);
        archive::VersionRecord record;
        QVERIFY(!openArchive(path_)->record(versions(path_).front().id, record));
        QCOMPARE(record.steps.back().by, who);
        QSettings().remove(QStringLiteral("author"));
    }

    // On the server: an engineer is offered 提交, 作废 and 删除 of their own
    // draft and nothing of another's; an approver 退回, 批准 and 作废 of a
    // version in review, and no 批准 of one they authored; the role shown.
    void rolesDecideTheSteps() {
        if (const QString missing = archive::serverMissing(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no PostgreSQL server: ") + missing));
        qputenv("PGPASSFILE", "/nonexistent");
        qputenv("PGPASSWORD", archive::serverFile("password").toUtf8());
        QString database;
        const QString admin = archive::newServerDatabase(&database);
        qputenv("EI_ARCHIVE", admin.toUtf8());
        ei::Order adminOrder;
        DesignWindow adminDesk(adminOrder);
        const qint64 others = storeOne(adminDesk);  // makes the schema and the groups
        QVERIFY(others > 0);
        const QString engineer = serverRole(admin, database, "eicalc_engineer");
        const QString approver = serverRole(admin, database, "eicalc_approver");

        qputenv("EI_ARCHIVE", engineer.toUtf8());
        ei::Order engineerOrder;
        DesignWindow engineerDesk(engineerOrder);
        const qint64 own = storeOne(engineerDesk);
        QVERIFY(own > 0);
        ArchiveWindow& engineers = archiveOf(engineerDesk);
        QVERIFY(engineers.findChild<QLabel*>(QStringLiteral("role"))->text().contains(QStringLiteral("工程师")));
        select(engineers, own);
        QCOMPARE(enabledButtons(engineers), QStringLiteral("100011"));
        select(engineers, others);
        QCOMPARE(enabledButtons(engineers), QStringLiteral("000000"));
        select(engineers, own);
        QTest::mouseClick(button(engineers, "stepSubmit"), Qt::LeftButton);
        QCOMPARE(engineers.findChild<QLabel*>(QStringLiteral("message"))->text(),
                 QStringLiteral("版本 %1 已提交").arg(own));
        select(engineers, own);
        QCOMPARE(enabledButtons(engineers), QStringLiteral("000000"));  // in review: the approver's

        qputenv("EI_ARCHIVE", approver.toUtf8());
        ei::Order approverOrder;
        DesignWindow approverDesk(approverOrder);
        const qint64 mine = storeOne(approverDesk);
        QVERIFY(mine > 0);
        ArchiveWindow& approvers = archiveOf(approverDesk);
        QVERIFY(approvers.findChild<QLabel*>(QStringLiteral("role"))->text().contains(QStringLiteral("审核人")));
        select(approvers, own);
        QCOMPARE(enabledButtons(approvers), QStringLiteral("011010"));
        select(approvers, mine);
        QTest::mouseClick(button(approvers, "stepSubmit"), Qt::LeftButton);
        select(approvers, mine);
        QCOMPARE(enabledButtons(approvers), QStringLiteral("010010"));  // not their own approval
        QVERIFY(button(approvers, "stepApprove")->toolTip().contains(QStringLiteral("另一位审核人")));
        select(approvers, own);
        QTest::mouseClick(button(approvers, "stepApprove"), Qt::LeftButton);
        select(approvers, own);
        QTest::mouseClick(button(approvers, "stepRelease"), Qt::LeftButton);
        QCOMPARE(approvers.findChild<QLabel*>(QStringLiteral("message"))->text(),
                 QStringLiteral("版本 %1 已发布").arg(own));
        engineers.reload();
        select(engineers, own);
        QCOMPARE(enabledButtons(engineers), QStringLiteral("000000"));
        QVERIFY(button(engineers, "remove")->toolTip().contains(QStringLiteral("只能作废")));
        qunsetenv("EI_ARCHIVE");
    }
};

QTEST_MAIN(ArchiveStepsTest)
#include "archive_steps_tests.moc"
