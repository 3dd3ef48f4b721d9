/*
 * Keeps the fixed table of status changes and the words for statuses and steps, and judges from
 * them whether a version may be moved on or deleted. Nothing here reads the database or holds
 * state: the caller passes a filled VersionRecord and Permissions. A requested step is first
 * looked up by the record's status, then the person's role is tested, and on the server also who
 * wrote the version. A refusal comes back as text for the user, and none means permitted. The
 * record is also turned into the fields of documents and comparisons, where the latest step of a
 * kind counts.
 */
#include "archive/version_status.h"

#include <iterator>

#include "words/revision_words.h"

namespace ei::archive {

namespace {

using S = VersionStatus;

// clang-format off
constexpr StepRule kStepRules[] = {
    // from          step           least role      to
    {S::Draft,     Step::Submit,  Role::Engineer, S::InReview},
    {S::InReview,  Step::Return,  Role::Approver, S::Returned},
    {S::InReview,  Step::Approve, Role::Approver, S::Approved},
    {S::Approved,  Step::Release, Role::Approver, S::Released},
    {S::Draft,     Step::Void,    Role::Engineer, S::Void},  // an engineer only their own
    {S::InReview,  Step::Void,    Role::Approver, S::Void},
    {S::Returned,  Step::Void,    Role::Approver, S::Void},
    {S::Approved,  Step::Void,    Role::Approver, S::Void},
    {S::Released,  Step::Void,    Role::Approver, S::Void},
};

// A status or a step with the word the archive keeps and the one shown.
template <typename Key>
struct Words {
    // The lookup templates below take their parameter and result type from this member, so every
    // row type passed to them must call it `key`.
    Key key;
    const char* code;  // as the archive keeps it
    const char* name;  // as the user reads it
};
// A status as the archive keeps it; its name is the documents'
// (words/revision_words).
struct StatusCode {
    VersionStatus key;
    const char* code;
};
// These words also stand as literals in the SQL of version_steps.cpp ('draft', 'released',
// 'superseded'), so changing one here means changing it there and in the rows already stored. They
// are read as Latin-1 and must stay ASCII.
constexpr StatusCode kStatusCodes[] = {
    {S::Draft,      "draft"},
    {S::InReview,   "review"},
    {S::Returned,   "returned"},
    {S::Approved,   "approved"},
    {S::Released,   "released"},
    {S::Superseded, "superseded"},
    {S::Void,       "void"},
};

// The row order is also the order in which recordedFields lists the steps.
constexpr Words<Step> kStepWords[] = {
    {Step::Submit,  "submit",  "提交"},
    {Step::Return,  "return",  "退回"},
    {Step::Approve, "approve", "批准"},
    {Step::Release, "release", "发布"},
    {Step::Void,    "void",    "作废"},
};
// clang-format on

template <typename Row, std::size_t n>
const Row& wordsOf(const Row (&table)[n], decltype(Row::key) key) {
    for (const Row& w : table)
        if (w.key == key) return w;
    // A key without a row gets the first row's words, so a new status or step needs its row in the
    // table before it is written anywhere.
    return table[0];
}

// The reverse lookup compares the exact text, case included. It gives none for an unknown word,
// and the caller decides what that means: OrderArchive::record takes Draft for a status and leaves
// out a step.
template <typename Row, std::size_t n>
std::optional<decltype(Row::key)> keyOfCode(const Row (&table)[n], const QString& code) {
    for (const Row& w : table)
        if (code == QLatin1String(w.code)) return w.key;
    return std::nullopt;
}

// The first ten characters of an ISO 8601 time are its year, month and day; since the times are
// UTC, so is this day.
QString date(const QString& isoTime) { return isoTime.left(10); }

}  // namespace

std::span<const StepRule> stepRules() { return kStepRules; }

// Each pair of status and step has at most one row, so the first match is the only one. The
// pointer refers to the static table and stays valid; null means the step is not allowed. No row
// starts from Superseded or Void, so both are final.
const StepRule* stepRule(VersionStatus from, Step step) {
    for (const StepRule& rule : kStepRules)
        if (rule.from == from && rule.step == step) return &rule;
    return nullptr;
}

QString statusCode(VersionStatus status) { return QString::fromLatin1(wordsOf(kStatusCodes, status).code); }

std::optional<VersionStatus> statusOfCode(const QString& code) { return keyOfCode(kStatusCodes, code); }

QString statusName(VersionStatus status) {
    const std::string_view name = versionStatusName(status);
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString stepCode(Step step) { return QString::fromLatin1(wordsOf(kStepWords, step).code); }

std::optional<Step> stepOfCode(const QString& code) { return keyOfCode(kStepWords, code); }

QString stepName(Step step) { return QString::fromUtf8(wordsOf(kStepWords, step).name); }

// Counts in base 26 without a zero digit, hence the n - 1 in both places. For 28, 27 % 26 = 1
// gives B and 27 / 26 = 1 goes on to give A, so the result is "AB"; 26 gives "Z" and stops. Zero
// or less gives an empty text.
QString revisionLetter(int n) {
    QString letters;
    for (; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString unrecordedAuthor() { return QStringLiteral("未记录"); }

// Searches from the back, which relies on record.steps being in the order taken. The pointer leads
// into that vector, so it must not outlive the record or a change to its steps.
const StepRecord* lastStep(const VersionRecord& record, Step step) {
    for (auto s = record.steps.rbegin(); s != record.steps.rend(); ++s)
        if (s->step == step) return &*s;
    return nullptr;
}

DocumentRevision documentRevision(const VersionRecord& record) {
    DocumentRevision revision;
    revision.stored = true;
    revision.status = record.status;
    revision.revision = record.revision.toStdString();
    revision.compiled = {record.author.toStdString(), date(record.storedAt).toStdString()};
    // The names shift by one here: the document's "reviewed" is the Approve step and its
    // "approved" is the Release step. A step not yet taken leaves its field as DocumentRevision
    // sets it up.
    if (const StepRecord* approved = lastStep(record, Step::Approve))
        revision.reviewed = {approved->by.toStdString(), date(approved->at).toStdString()};
    if (const StepRecord* released = lastStep(record, Step::Release))
        revision.approved = {released->by.toStdString(), date(released->at).toStdString()};
    return revision;
}

std::vector<RecordedField> recordedFields(const VersionRecord& record) {
    auto field = [](const char* name, const char* caption, const QString& text) {
        return RecordedField{name, caption, text.toStdString()};
    };
    std::vector<RecordedField> fields = {
        field("status", "状态", statusName(record.status)),
        field("revision", "版次", record.revision),
        field("author", "编制", record.author),
        field("reason", "变更说明", record.reason),
        field("base", "基于版本", record.base ? QString::number(*record.base) : QString()),
    };
    // Every step gets a field, with empty text when it was not taken, so two versions always yield
    // the same fields in the same order and can be compared one by one.
    for (const Words<Step>& w : kStepWords) {
        const StepRecord* taken = lastStep(record, w.key);
        QString text;
        if (taken) text = taken->by + QLatin1Char(' ') + taken->at;
        if (taken && !taken->comment.isEmpty()) text += QStringLiteral("：") + taken->comment;
        fields.push_back({w.code, w.name, text.toStdString()});
    }
    return fields;
}

// The tests run in a set order: the rule comes first because it names the role needed, then the
// roles, and last the rules about authorship, which need a server that knows its users.
std::optional<QString> stepRefused(const VersionRecord& record, Step step, const Permissions& who) {
    const StepRule* rule = stepRule(record.status, step);
    if (!rule)
        return QStringLiteral("版本 %1 的状态是%2，不能%3")
            .arg(record.id)
            .arg(statusName(record.status), stepName(step));
    if (rule->role == Role::Approver && !who.approver)
        return QStringLiteral("用户 %1 不是审核人（eicalc_approver），不能%2版本 %3")
            .arg(who.user, stepName(step))
            .arg(record.id);
    if (!who.engineer && !who.approver)
        return QStringLiteral("用户 %1 不是工程师（eicalc_engineer），不能%2版本 %3")
            .arg(who.user, stepName(step))
            .arg(record.id);
    // SQLite has no users to tell apart: the rules between people hold on the server.
    if (!who.server) return std::nullopt;
    // Ownership is an exact match of the recorded author with the user's name.
    const bool own = record.author == who.user;
    if (step == Step::Approve && own)
        return QStringLiteral("版本 %1 是 %2 自己编制的，须由另一位审核人批准").arg(record.id).arg(who.user);
    // Void is limited to the author only from Draft, the one void row with the Engineer role. An
    // approver may submit or void another person's draft, so they pass here.
    if ((step == Step::Submit || step == Step::Void) && rule->role == Role::Engineer && !own && !who.approver)
        return QStringLiteral("版本 %1 是 %2 编制的，工程师只能%3自己的草稿")
            .arg(record.id)
            .arg(record.author, stepName(step));
    return std::nullopt;
}

// The status is tested before the person, so a version past Draft is refused even to an approver.
// As in stepRefused, authorship counts only on the server, and there only for someone who is not
// an approver.
std::optional<QString> deleteRefused(const VersionRecord& record, const Permissions& who) {
    if (record.status != VersionStatus::Draft)
        return QStringLiteral("版本 %1 的状态是%2：只有草稿可以删除，其他版本只能作废")
            .arg(record.id)
            .arg(statusName(record.status));
    if (!who.engineer && !who.approver)
        return QStringLiteral("用户 %1 不是工程师（eicalc_engineer），不能删除版本 %2").arg(who.user).arg(record.id);
    if (who.server && !who.approver && record.author != who.user)
        return QStringLiteral("版本 %1 是 %2 编制的，工程师只能删除自己的草稿").arg(record.id).arg(record.author);
    return std::nullopt;
}

}  // namespace ei::archive
