// The words of a version's revision on the documents: the status as the
// archive shows it, the line of revision and status every page carries, the
// draft mark and the signature boxes of the datasheet.
#pragma once

#include <string>
#include <string_view>

#include "documents/document_revision.h"
#include "words/language.h"

namespace ei {

// 草稿, 待审核 … as the archive names them.
std::string_view versionStatusName(VersionStatus status, Language language = Language::Chinese);

// "版本 A　状态 已发布", with "（发布后已修改）" after a released version edited
// since, "版本 —" before the first release; "未存入档案" for a design never
// stored.
std::string revisionLine(const DocumentRevision& revision, Language language = Language::Chinese);

struct RevisionWords {
    std::string_view draftMark;                     // across a page that is no release
    std::string_view signatures;                    // the heading of the boxes
    std::string_view compiled, reviewed, approved;  // 编制, 审核, 批准
    std::string_view name, date;                    // the boxes' rows
};

const RevisionWords& revisionWords(Language language = Language::Chinese);

}  // namespace ei
