// What the archive says of the version an order was opened from, as its
// documents print it: the status, the revision letter and who compiled
// (编制), reviewed (审核) and approved (批准) it. A design never stored has
// none and prints no mark.
#pragma once

#include <string>

namespace ei {

enum class VersionStatus { Draft, InReview, Returned, Approved, Released, Superseded, Void };

struct Signature {
    std::string name;
    std::string date;  // YYYY-MM-DD; empty with the name until signed
};

struct DocumentRevision {
    bool stored = false;  // the order was opened from, or stored in, the archive
    VersionStatus status = VersionStatus::Draft;
    std::string revision;          // "A", "B" … once released; empty before
    bool editedSinceOpen = false;  // changed since it was opened or stored
    Signature compiled;            // 编制: who stored the version
    Signature reviewed;            // 审核: who approved it
    Signature approved;            // 批准: who released it
};

// Whether the documents print "草稿 — 未发布" across the page: a stored version
// that is not released, or a released one edited since.
inline bool marksDraft(const DocumentRevision& revision) {
    if (!revision.stored) return false;
    return revision.status != VersionStatus::Released || revision.editedSinceOpen;
}

}  // namespace ei
