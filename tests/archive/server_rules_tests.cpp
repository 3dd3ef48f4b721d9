// What the PostgreSQL server keeps itself: raw SQL refused, permissions by
// the groups, concurrent releases, and an archive a desk made handed over.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <latch>
#include <thread>

#include "version_archive.h"

namespace ei::archive {
namespace {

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
