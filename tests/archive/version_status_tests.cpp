// The status of stored versions: the steps by role and status on both
// engines, the revision letters, the base of a new draft, the removal of
// drafts only, and what the desk's file refuses.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "version_archive.h"

namespace ei::archive {
namespace {

// Who takes the step: the engineer who stored the version, another
// engineer, an approver who did not store it, or the approver who did.
enum class Actor { EngineerOwn, EngineerOther, Approver, ApproverAuthor };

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

}  // namespace
}  // namespace ei::archive
