// The status of a stored version and the steps that move it on: who may take
// each step and what it leads to, the revision letters given at release, and
// what the archive records of each version.
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "documents/document_revision.h"
#include "files/version_comparison.h"

namespace ei::archive {

enum class Step { Submit, Return, Approve, Release, Void };

// Who takes a step: an engineer stores, submits and voids their own drafts;
// an approver may do everything, but never approve a version they authored.
enum class Role { Engineer, Approver };

struct StepRule {
    VersionStatus from;
    Step step;
    Role role;  // the least role that may take it
    VersionStatus to;
};

// Every step allowed, one row per line; anything else is refused.
std::span<const StepRule> stepRules();
const StepRule* stepRule(VersionStatus from, Step step);

// The word the archive keeps ("draft" …) and the one it shows ("草稿" …).
QString statusCode(VersionStatus status);
std::optional<VersionStatus> statusOfCode(const QString& code);
QString statusName(VersionStatus status);
QString stepCode(Step step);
std::optional<Step> stepOfCode(const QString& code);
QString stepName(Step step);  // 提交, 退回 …

// The revision letter of the n-th release of an order, from 1: A … Z, AA, AB …
QString revisionLetter(int n);

// The author of versions stored before the archive kept one.
QString unrecordedAuthor();

// One step taken on a version: who took it, when (UTC, ISO 8601) and the
// comment (退回 only).
struct StepRecord {
    Step step = Step::Submit;
    QString by, at, comment;
};

// What the archive records of one version beside its design file.
struct VersionRecord {
    qint64 id = 0;
    QString orderId, author, storedAt, reason;
    VersionStatus status = VersionStatus::Draft;
    QString revision;               // empty until released
    std::optional<qint64> base;     // the version it was opened from
    std::vector<StepRecord> steps;  // in the order taken
};

// The step of `step` last taken on `record`, if any.
const StepRecord* lastStep(const VersionRecord& record, Step step);

// The documents' revision of a version as the archive holds it.
DocumentRevision documentRevision(const VersionRecord& record);

// The fields of the section "status" of --compare and 对比: status,
// revision, author, reason, base, and who took each step when.
std::vector<RecordedField> recordedFields(const VersionRecord& record);

// What the connected desk may do. SQLite has no users: its one desk is both.
struct Permissions {
    QString user;           // who the archive records as the author
    bool engineer = false;  // store, submit, void or delete its own drafts
    bool approver = false;  // also return, approve, release and void any version
    bool server = false;    // enforced by the PostgreSQL server
};

// Why `who` may not take `step` on `record`, or none when they may. The
// server checks the same again.
std::optional<QString> stepRefused(const VersionRecord& record, Step step, const Permissions& who);
// Why `who` may not delete `record`: only drafts, an engineer only their own.
std::optional<QString> deleteRefused(const VersionRecord& record, const Permissions& who);

}  // namespace ei::archive
