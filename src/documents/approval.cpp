#include "documents/approval.h"

namespace ei {

ApprovalCover approvalCoverOf(const FinishedPress& press, const DocumentSettings& settings,
                              const DocumentRevision& revision, const std::string& date) {
    const DesignInputs& in = press.figures.inputs;
    ApprovalCover cover;
    cover.customer = in.notes.customer;
    cover.partNumber = settings.partNumber;
    cover.customerPartNumber = settings.customerPartNumber;
    cover.coreSize = press.module1.EI;
    cover.stackHeight = press.module1.H;
    cover.inputVoltage = in.U1.value;
    cover.frequency = in.F.value;
    for (std::size_t k = 1; k <= in.secondariesInUse; ++k)
        cover.outputs.push_back({k, in.U[k - 1].value, in.I[k - 1].value});
    if (revision.stored) {
        cover.revision = revision.revision;
        cover.compiled = revision.compiled;
        cover.reviewed = revision.reviewed;
        cover.approved = revision.approved;
    }
    cover.date = date;
    return cover;
}

}  // namespace ei
