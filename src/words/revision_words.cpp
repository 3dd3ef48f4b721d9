#include "words/revision_words.h"

#include <iterator>

namespace ei {

namespace {

struct StatusName {
    VersionStatus status;
    std::string_view name;
};

// clang-format off
constexpr StatusName kStatusNames[] = {
    {VersionStatus::Draft,      "草稿"},
    {VersionStatus::InReview,   "待审核"},
    {VersionStatus::Returned,   "已退回"},
    {VersionStatus::Approved,   "已批准"},
    {VersionStatus::Released,   "已发布"},
    {VersionStatus::Superseded, "已替代"},
    {VersionStatus::Void,       "作废"},
};
// clang-format on

// One row per status, in the order of the enum.
static_assert(std::size(kStatusNames) == std::size_t(VersionStatus::Void) + 1);
static_assert([] {
    for (std::size_t i = 0; i < std::size(kStatusNames); ++i) {
        if (std::size_t(kStatusNames[i].status) != i) return false;
    }
    return true;
}());

}  // namespace

std::string_view versionStatusName(VersionStatus status, Language) { return kStatusNames[std::size_t(status)].name; }

std::string revisionLine(const DocumentRevision& revision, Language language) {
    if (!revision.stored) return "未存入档案";
    std::string line = "版本 " + (revision.revision.empty() ? std::string("—") : revision.revision) + "　状态 " +
                       std::string(versionStatusName(revision.status, language));
    if (revision.status == VersionStatus::Released && revision.editedSinceOpen) line += "（发布后已修改）";
    return line;
}

const RevisionWords& revisionWords(Language) {
    static const RevisionWords words{"草稿 — 未发布", "签署", "编制", "审核", "批准", "姓名", "日期"};
    return words;
}

}  // namespace ei
