// The status of stored versions: the steps by role and status on both
// engines, the revision letters, the base of a new draft, the removal of
// drafts only, and on the server the rules that the server itself keeps.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <latch>
#include <thread>

#include "archive/archive_location.h"
#include "archive/order_archive.h"
#include "archive_test_support.h"

namespace ei::archive {
namespace {

using S = VersionStatus;

// Who takes the step: the engineer who stored the version, another
// engineer, an approver who did not store it, or the approver who did.
enum class Actor { EngineerOwn, EngineerOther, Approver, ApproverAuthor };

// The desk and the server's login roles, one set per run of the tests.
struct Team {
    QString engineerA, engineerC, approverB, approverD;
};

const Team& team() {
    static const Team names = [] {
        const QString run = QStringLiteral("ei") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        return Team{run + QStringLiteral("_ea"), run + QStringLiteral("_ec"), run + QStringLiteral("_ab"),
                    run + QStringLiteral("_ad")};
    }();
    return names;
}

class VersionArchive {
public:
    explicit VersionArchive(bool server) : server_(server) {
        if (!server) {
            location_ = folder_.filePath(QStringLiteral("orders.sqlite"));
            return;
        }
        location_ = newServerDatabase(&database_);
        QString error;
        // The first store by the server's administrator sets up the roles.
        EXPECT_TRUE(OrderArchive::open(*parseArchiveLocation(location_).location, error)) << error.toStdString();
        makeRoles();
    }

    // On SQLite the name is only what the versions record.
    std::unique_ptr<OrderArchive> as(const QString& user) {
        QString where = location_;
        if (server_) where.replace(QLatin1String("eitest@"), user + QLatin1Char('@'));
        QString error;
        auto archive = OrderArchive::open(*parseArchiveLocation(where).location, error);
        EXPECT_TRUE(archive) << error.toStdString();
        if (archive) archive->actAs(user);
        return archive;
    }

    qint64 store(const QString& user, const QString& reason = {}, std::optional<qint64> base = {}) {
        OrderEntry entry;
        entry.orderId = QStringLiteral("6f1c2b3a-0000-4000-8000-000000000001");
        entry.designFile = QStringLiteral("[design]\nText15=明远\n");
        entry.reason = reason;
        entry.base = base;
        qint64 id = 0;
        const Failure failed = as(user)->store(entry, &id);
        EXPECT_FALSE(failed) << failed->toStdString();
        return id;
    }

    Failure step(const QString& user, qint64 id, Step step) {
        return as(user)->step(id, step, QStringLiteral("匝数不对"));
    }

    VersionRecord record(qint64 id) {
        VersionRecord r;
        const Failure failed = as(team().approverB)->record(id, r);
        EXPECT_FALSE(failed) << failed->toStdString();
        return r;
    }

    // Takes `id` from 草稿 to `status` by the steps that lead there, as `by`.
    void reach(qint64 id, VersionStatus status, const QString& by, const QString& author) {
        std::vector<Step> path;
        if (status == S::InReview) path = {Step::Submit};
        if (status == S::Returned) path = {Step::Submit, Step::Return};
        if (status == S::Approved) path = {Step::Submit, Step::Approve};
        if (status == S::Released || status == S::Superseded) path = {Step::Submit, Step::Approve, Step::Release};
        if (status == S::Void) path = {Step::Void};
        for (Step s : path) {
            const Failure failed = step(by, id, s);
            ASSERT_FALSE(failed) << failed->toStdString();
        }
        if (status == S::Superseded) reach(store(author, QStringLiteral("新版")), S::Released, by, author);
    }

    // Runs `sql` (with {id}) as `user`: the server's error, empty if none.
    QString sqlAs(const QString& user, QString sql, qint64 id) {
        const ArchiveLocation server = *parseArchiveLocation(location_).location;
        const QString name = QStringLiteral("raw-") + user;
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(server.host);
            db.setPort(server.port);
            db.setUserName(user);
            db.setDatabaseName(database_);
            if (!db.open()) return db.lastError().text();
            QSqlQuery query(db);
            if (!query.exec(sql.replace(QLatin1String("{id}"), QString::number(id))))
                error = query.lastError().text() + QLatin1Char(' ');
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return error;
    }

    const QString& location() const { return location_; }

private:
    void makeRoles() {
        static bool made = false;
        if (made) return;
        made = true;
        const Team& t = team();
        const QString password = serverFile("password");
        for (const auto& [role, group] : {std::pair{t.engineerA, "eicalc_engineer"},
                                          {t.engineerC, "eicalc_engineer"},
                                          {t.approverB, "eicalc_approver"},
                                          {t.approverD, "eicalc_approver"}})
            onServer(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                         .arg(role, password, QLatin1String(group)));
    }

    bool server_;
    QTemporaryDir folder_;
    QString location_, database_;
};

bool serverThere() { return serverMissing().isEmpty(); }

// ---- the steps, by status and role ----

struct StepCase {
    const char* name;
    VersionStatus from;
    Step step;
    Actor actor;
    std::optional<VersionStatus> onServer;  // none: refused
    std::optional<VersionStatus> onDesk;    // SQLite has no users: its one desk does every step
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

constexpr auto kNo = std::nullopt;
// clang-format off
const StepCase kStepCases[] = {
    // name                          from          step           actor                   server         desk
    {"SubmitOwnDraft",               S::Draft,     Step::Submit,  Actor::EngineerOwn,     S::InReview,   S::InReview},
    {"SubmitAnothersDraft",          S::Draft,     Step::Submit,  Actor::EngineerOther,   kNo,           S::InReview},
    {"ApproverSubmitsAnyDraft",      S::Draft,     Step::Submit,  Actor::Approver,        S::InReview,   S::InReview},
    {"ReturnByApprover",             S::InReview,  Step::Return,  Actor::Approver,        S::Returned,   S::Returned},
    {"ReturnByEngineer",             S::InReview,  Step::Return,  Actor::EngineerOwn,     kNo,           S::Returned},
    {"ApproveByApprover",            S::InReview,  Step::Approve, Actor::Approver,        S::Approved,   S::Approved},
    {"ApproveOwnVersion",            S::InReview,  Step::Approve, Actor::ApproverAuthor,  kNo,           S::Approved},
    {"ApproveByEngineer",            S::InReview,  Step::Approve, Actor::EngineerOwn,     kNo,           S::Approved},
    {"ReleaseByApprover",            S::Approved,  Step::Release, Actor::Approver,        S::Released,   S::Released},
    {"ReleaseByEngineer",            S::Approved,  Step::Release, Actor::EngineerOwn,     kNo,           S::Released},
    {"VoidOwnDraft",                 S::Draft,     Step::Void,    Actor::EngineerOwn,     S::Void,       S::Void},
    {"VoidAnothersDraft",            S::Draft,     Step::Void,    Actor::EngineerOther,   kNo,           S::Void},
    {"EngineerVoidsInReview",        S::InReview,  Step::Void,    Actor::EngineerOwn,     kNo,           S::Void},
    {"VoidReturned",                 S::Returned,  Step::Void,    Actor::Approver,        S::Void,       S::Void},
    {"VoidReleased",                 S::Released,  Step::Void,    Actor::Approver,        S::Void,       S::Void},
    {"EngineerVoidsReleased",        S::Released,  Step::Void,    Actor::EngineerOwn,     kNo,           S::Void},
    {"VoidSuperseded",               S::Superseded,Step::Void,    Actor::Approver,        kNo,           kNo},
    {"SubmitVoid",                   S::Void,      Step::Submit,  Actor::Approver,        kNo,           kNo},
    {"ApproveDraft",                 S::Draft,     Step::Approve, Actor::Approver,        kNo,           kNo},
    {"ReleaseInReview",              S::InReview,  Step::Release, Actor::Approver,        kNo,           kNo},
    {"SubmitReturned",               S::Returned,  Step::Submit,  Actor::EngineerOwn,     kNo,           kNo},
    {"ReleaseReleased",              S::Released,  Step::Release, Actor::Approver,        kNo,           kNo},
};
// clang-format on

class StatusSteps : public ::testing::TestWithParam<StepCase> {
protected:
    void takeStep(bool server) {
        const StepCase& c = GetParam();
        const Team& t = team();
        VersionArchive archive(server);
        const QString author = c.actor == Actor::ApproverAuthor ? t.approverB : t.engineerA;
        const QString setup = author == t.approverB ? t.approverD : t.approverB;
        const QString actor = c.actor == Actor::EngineerOwn     ? t.engineerA
                              : c.actor == Actor::EngineerOther ? t.engineerC
                                                                : t.approverB;
        const qint64 id = archive.store(author);
        archive.reach(id, c.from, setup, author);
        ASSERT_EQ(archive.record(id).status, c.from);
        const Failure taken = archive.step(actor, id, c.step);
        const std::optional<VersionStatus> expected = server ? c.onServer : c.onDesk;
        const VersionRecord after = archive.record(id);
        if (expected) {
            EXPECT_FALSE(taken) << taken->toStdString();
            EXPECT_EQ(after.status, *expected);
            ASSERT_FALSE(after.steps.empty());
            EXPECT_EQ(after.steps.back().step, c.step);
            EXPECT_EQ(after.steps.back().by, actor);
        } else {
            ASSERT_TRUE(taken);
            EXPECT_TRUE(taken->contains(stepName(c.step))) << taken->toStdString();
            EXPECT_EQ(after.status, c.from);  // nothing changed
        }
    }
};

TEST_P(StatusSteps, OnOneDesk) { takeStep(false); }

TEST_P(StatusSteps, OnTheServer) {
    if (!serverThere()) GTEST_SKIP() << "no PostgreSQL server: " << serverMissing().toStdString();
    takeStep(true);
}

INSTANTIATE_TEST_SUITE_P(ByStatusAndRole, StatusSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- revision letters ----

TEST(RevisionLetters, CountOnPastZ) {
    const std::pair<int, const char*> cases[] = {{1, "A"},   {2, "B"},   {26, "Z"},   {27, "AA"},
                                                 {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [n, letters] : cases) EXPECT_EQ(revisionLetter(n), QLatin1String(letters)) << n;
}

// Every release of an order gives the next letter and supersedes the one before.
class Releases : public ::testing::TestWithParam<bool> {};

TEST_P(Releases, TwentySeventhIsAaAndOnlyTheLastStandsReleased) {
    if (GetParam() && !serverThere()) GTEST_SKIP() << "no PostgreSQL server: " << serverMissing().toStdString();
    VersionArchive archive(GetParam());
    const Team& t = team();
    std::vector<qint64> ids;
    for (int i = 0; i < 27; ++i) {
        ids.push_back(archive.store(t.engineerA, QStringLiteral("第 %1 次").arg(i + 1)));
        archive.reach(ids.back(), S::Released, t.approverB, t.engineerA);
    }
    EXPECT_EQ(archive.record(ids[0]).revision, QStringLiteral("A"));
    EXPECT_EQ(archive.record(ids[25]).revision, QStringLiteral("Z"));
    EXPECT_EQ(archive.record(ids[26]).revision, QStringLiteral("AA"));
    int released = 0;
    for (const qint64 id : ids) released += archive.record(id).status == S::Released;
    EXPECT_EQ(released, 1);
    EXPECT_EQ(archive.record(ids[25]).status, S::Superseded);
    EXPECT_EQ(archive.record(ids[26]).status, S::Released);
}

INSTANTIATE_TEST_SUITE_P(Engines, Releases, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

// ---- what a store records ----

class Stores : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam() && !serverThere()) GTEST_SKIP() << "no PostgreSQL server: " << serverMissing().toStdString();
    }
};

// A released version stays as it was; the change is a new draft based on
// it, which needs a reason now that the order was released.
TEST_P(Stores, AChangeOfAReleasedVersionIsANewDraftBasedOnIt) {
    VersionArchive archive(GetParam());
    const Team& t = team();
    const qint64 first = archive.store(t.engineerA, QStringLiteral("首版"));
    archive.reach(first, S::Released, t.approverB, t.engineerA);
    const VersionRecord before = archive.record(first);

    OrderEntry entry;
    entry.orderId = before.orderId;
    entry.designFile = QStringLiteral("[design]\nText15=改过\n");
    entry.base = first;
    const Failure refused = archive.as(t.engineerA)->store(entry);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QStringLiteral("变更说明"))) << refused->toStdString();

    const qint64 second = archive.store(t.engineerC, QStringLiteral("改匝数"), first);
    const VersionRecord draft = archive.record(second);
    EXPECT_EQ(draft.status, S::Draft);
    EXPECT_EQ(draft.base, first);
    EXPECT_EQ(draft.author, t.engineerC);
    EXPECT_EQ(draft.reason, QStringLiteral("改匝数"));
    EXPECT_EQ(draft.revision, QString());
    const VersionRecord kept = archive.record(first);
    EXPECT_EQ(kept.status, S::Released);
    EXPECT_EQ(kept.revision, QStringLiteral("A"));
    QString text;
    ASSERT_FALSE(archive.as(t.engineerA)->designFile(first, text));
    EXPECT_EQ(text, QStringLiteral("[design]\nText15=明远\n"));
}

// Only drafts go; an engineer's only their own, an approver's any.
TEST_P(Stores, OnlyDraftsAreDeleted) {
    VersionArchive archive(GetParam());
    const Team& t = team();
    const qint64 draft = archive.store(t.engineerA);
    const qint64 submitted = archive.store(t.engineerA);
    archive.reach(submitted, S::InReview, t.approverB, t.engineerA);
    const Failure byOther = archive.as(t.engineerC)->removeVersion(draft);
    EXPECT_EQ(bool(byOther), GetParam());  // SQLite: one desk
    const Failure kept = archive.as(t.approverB)->removeVersion(submitted);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->contains(QStringLiteral("只能作废"))) << kept->toStdString();
    EXPECT_EQ(archive.record(submitted).status, S::InReview);
    if (GetParam()) {
        EXPECT_FALSE(archive.as(t.engineerA)->removeVersion(draft));
    }
    std::vector<ArchiveRow> rows;
    ASSERT_FALSE(archive.as(t.engineerA)->list({}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, submitted);
    EXPECT_TRUE(archive.as(t.approverB)->removeOrder(rows[0].orderId));  // not while a version is more than a draft
}

INSTANTIATE_TEST_SUITE_P(Engines, Stores, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Postgres" : "Sqlite"; });

// On the desk the file itself refuses a change to what a version stored
// and the removal of any version but a draft, whatever program asks.
TEST(DeskArchive, NoStatementChangesAStoredVersion) {
    VersionArchive archive(false);
    const Team& t = team();
    const qint64 id = archive.store(t.engineerA, QStringLiteral("首版"));
    archive.reach(id, S::InReview, t.approverB, t.engineerA);
    const char* const attempts[] = {
        "UPDATE versions SET design_file = 'x' WHERE id = {id}",
        "UPDATE versions SET author = 'x' WHERE id = {id}",
        "DELETE FROM versions WHERE id = {id}",
        "UPDATE version_steps SET done_by = 'x' WHERE version_id = {id}",
    };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw-desk"));
        db.setDatabaseName(archive.location());
        ASSERT_TRUE(db.open());
        for (const char* sql : attempts)
            EXPECT_FALSE(
                QSqlQuery(db).exec(QString::fromLatin1(sql).replace(QLatin1String("{id}"), QString::number(id))))
                << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw-desk"));
    const VersionRecord after = archive.record(id);
    EXPECT_EQ(after.status, S::InReview);
    EXPECT_EQ(after.author, t.engineerA);
    ASSERT_EQ(after.steps.size(), 1u);
    EXPECT_EQ(after.steps[0].by, t.approverB);
}

// ---- the server keeps the rules itself ----

class ServerRules : public ::testing::Test {
protected:
    void SetUp() override {
        if (!serverThere()) GTEST_SKIP() << "no PostgreSQL server: " << serverMissing().toStdString();
        archive = std::make_unique<VersionArchive>(true);
    }
    std::unique_ptr<VersionArchive> archive;
};

// What an engineer's psql session might try on an approved version, and
// what not even the server's administrator may do to a stored one.
TEST_F(ServerRules, RawSqlCannotReleaseChangeOrDelete) {
    const Team& t = team();
    const qint64 id = archive->store(t.engineerA, QStringLiteral("首版"));
    archive->reach(id, S::Approved, t.approverB, t.engineerA);
    const std::pair<QString, const char*> attempts[] = {
        {t.engineerA, "SELECT eicalc.take_step({id}, 'release', '')"},
        {t.engineerA, "UPDATE eicalc.versions SET status = 'released', revision = 'A' WHERE id = {id}"},
        {t.engineerA, "INSERT INTO eicalc.version_steps VALUES ({id}, 'release', 'x', 'x', '')"},
        {t.engineerA, "DELETE FROM eicalc.versions WHERE id = {id}"},
        {t.engineerA, "SELECT eicalc.delete_version({id})"},
        {t.approverB, "UPDATE eicalc.versions SET design_file = 'x' WHERE id = {id}"},
        {QStringLiteral("eitest"), "UPDATE eicalc.versions SET design_file = 'x' WHERE id = {id}"},
        {QStringLiteral("eitest"), "DELETE FROM eicalc.versions WHERE id = {id}"},
    };
    for (const auto& [user, sql] : attempts)
        EXPECT_FALSE(archive->sqlAs(user, QString::fromLatin1(sql), id).isEmpty()) << user.toStdString() << ": " << sql;
    const VersionRecord after = archive->record(id);
    EXPECT_EQ(after.status, S::Approved);
    EXPECT_EQ(after.revision, QString());
    QString text;
    ASSERT_FALSE(archive->as(t.engineerA)->designFile(id, text));
    EXPECT_EQ(text, QStringLiteral("[design]\nText15=明远\n"));

    const Failure byProgram = archive->step(t.engineerA, id, Step::Release);
    ASSERT_TRUE(byProgram);
    EXPECT_TRUE(byProgram->contains(QStringLiteral("eicalc_approver"))) << byProgram->toStdString();
    EXPECT_EQ(archive->sqlAs(t.approverB, QStringLiteral("SELECT eicalc.take_step({id}, 'release', '')"), id),
              QString());
    EXPECT_EQ(archive->record(id).status, S::Released);
    EXPECT_EQ(archive->record(id).revision, QStringLiteral("A"));
}

// What each role may do, as the server says.
TEST_F(ServerRules, PermissionsFollowTheGroups) {
    const Team& t = team();
    const std::tuple<QString, bool, bool> cases[] = {
        {t.engineerA, true, false}, {t.approverB, true, true}, {QStringLiteral("eitest"), true, true}};
    for (const auto& [user, engineer, approver] : cases) {
        Permissions who;
        ASSERT_FALSE(archive->as(user)->permissions(who));
        EXPECT_EQ(who.user, user);
        EXPECT_EQ(who.engineer, engineer) << user.toStdString();
        EXPECT_EQ(who.approver, approver) << user.toStdString();
        EXPECT_TRUE(who.server);
    }
}

// Two approvers releasing at once, two versions of one order or the same
// one: one release stands.
TEST_F(ServerRules, ConcurrentReleasesLeaveOneReleased) {
    const Team& t = team();
    const qint64 first = archive->store(t.engineerA, QStringLiteral("甲"));
    const qint64 second = archive->store(t.engineerA, QStringLiteral("乙"));
    for (const qint64 id : {first, second}) archive->reach(id, S::Approved, t.approverB, t.engineerA);
    for (const bool same : {false, true}) {
        // Then a third version, which both release.
        const qint64 third = same ? archive->store(t.engineerA, QStringLiteral("丙")) : 0;
        if (same) archive->reach(third, S::Approved, t.approverB, t.engineerA);
        const qint64 target[2] = {same ? third : first, same ? third : second};
        Failure results[2];
        std::latch start(2);
        auto release = [&](int i, QString user) {
            auto desk = archive->as(user);
            start.arrive_and_wait();
            results[i] = desk->step(target[i], Step::Release);
        };
        std::thread one(release, 0, t.approverB), two(release, 1, t.approverD);
        one.join();
        two.join();
        std::vector<ArchiveRow> rows;
        ASSERT_FALSE(archive->as(t.approverB)->list({}, rows));
        int released = 0;
        for (const ArchiveRow& r : rows) released += r.status == S::Released;
        EXPECT_EQ(released, 1) << (same ? "same version" : "two versions");
        EXPECT_EQ(int(!results[0]) + int(!results[1]), same ? 1 : 2);
    }
}

// A desk that may not create roles makes an archive of its own; the
// administrator's --upgrade hands it to eicalc_owner, and from then on the
// desk stores as a member of eicalc_engineer, nothing more.
TEST_F(ServerRules, AnArchiveADeskMadeIsHandedOverByTheUpgrade) {
    const QString desk =
        QStringLiteral("ei") + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral("_desk");
    const QString database = QStringLiteral("d") + QUuid::createUuid().toString(QUuid::Id128);
    onServer(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(desk, serverFile("password")));
    onServer(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(database, desk));
    const QString url = serverFile("url").replace(QLatin1String("/postgres"), QLatin1Char('/') + database);
    const QString asDesk = QString(url).replace(QLatin1String("eitest@"), desk + QLatin1Char('@'));
    const QString sheet = QDir::temp().filePath(desk + QStringLiteral(".sheet"));
    writeBytes(sheet, "cboU2=12\ncboI2=0.3\n");
    const RunResult made = runEicalc({QStringLiteral("--archive"), asDesk, sheet});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    auto owner = [&] {
        return onServer(QStringLiteral("SELECT nspowner::regrole::text FROM pg_namespace"
                                       " WHERE nspname = 'eicalc'"),
                        database);
    };
    auto q = owner();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), desk);

    const RunResult upgraded = runEicalc({QStringLiteral("--archive"), url, QStringLiteral("--upgrade")});
    EXPECT_EQ(upgraded.exitCode, 0) << upgraded.err.toStdString();
    q = owner();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("eicalc_owner"));
    const RunResult refused = runEicalc({QStringLiteral("--archive"), asDesk, sheet});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(refused.err).contains(QStringLiteral("GRANT eicalc_engineer TO %1").arg(desk)))
        << refused.err.toStdString();
    onServer(QStringLiteral("GRANT eicalc_engineer TO %1").arg(desk));
    const RunResult stored = runEicalc({QStringLiteral("--archive"), asDesk, sheet});
    EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    auto step = [&](const char* flag) {
        return runEicalc({QStringLiteral("--archive"), asDesk, QString::fromLatin1(flag), QStringLiteral("2")});
    };
    EXPECT_EQ(step("--submit").exitCode, 0);
    const RunResult approved = step("--approve");
    EXPECT_EQ(approved.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(approved.err).contains(QStringLiteral("eicalc_approver")))
        << approved.err.toStdString();
    QFile::remove(sheet);
}

}  // namespace
}  // namespace ei::archive
