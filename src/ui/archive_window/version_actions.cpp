#include "ui/archive_window/version_actions.h"

namespace ei::gui {

namespace {

using archive::Step;

// clang-format off
constexpr StepButtonRow kStepButtons[] = {
    {Step::Submit,  "stepSubmit"},
    {Step::Return,  "stepReturn"},
    {Step::Approve, "stepApprove"},
    {Step::Release, "stepRelease"},
    {Step::Void,    "stepVoid"},
};
// clang-format on

}  // namespace

std::span<const StepButtonRow> stepButtonRows() { return kStepButtons; }

archive::VersionRecord recordOf(const archive::ArchiveRow& row) {
    archive::VersionRecord record;
    record.id = row.id;
    record.orderId = row.orderId;
    record.author = row.author;
    record.storedAt = row.storedAt;
    record.reason = row.reason;
    record.status = row.status;
    record.revision = row.revision;
    record.base = row.base;
    return record;
}

QString roleText(const archive::Permissions& who) {
    const QString user = who.user.isEmpty() ? QStringLiteral("未知用户") : who.user;
    if (!who.server)
        return QStringLiteral("当前身份：%1（单机档案，可存档、提交、退回、批准、发布、作废；团队审核请用服务器档案）")
            .arg(user);
    if (who.approver)
        return QStringLiteral("当前身份：审核人 %1（可存档、提交、退回、批准、发布、作废；不能批准自己编制的版本）")
            .arg(user);
    if (who.engineer) return QStringLiteral("当前身份：工程师 %1（可存档、提交，作废或删除自己的草稿）").arg(user);
    return QStringLiteral("当前身份：%1（不是 eicalc_engineer 或 eicalc_approver 的成员，只能查看）").arg(user);
}

}  // namespace ei::gui
