// The cover of the sample approval (承认书) a customer signs before an order
// is wound in series: who it is for, the part numbers, the product by its
// ratings and core, the revision and date, the signatures of the supplier's
// version. The pages after it are the datasheet, the test plan and
// the card's section drawing. Values only: the words layer makes its text.
#pragma once

#include <string>
#include <vector>

#include "design/press_result.h"
#include "documents/document_revision.h"
#include "sheets/document_settings.h"

namespace ei {

struct ApprovalOutput {
    std::size_t winding = 0;  // k for Sk
    double voltage = 0;       // rated [V]
    double current = 0;       // rated [A]
};

struct ApprovalCover {
    std::string customer;                        // 定货单位 at the press
    std::string partNumber, customerPartNumber;  // as typed; empty: boxes to be filled in by hand
    double coreSize = 0, stackHeight = 0;        // EI [mm], [mm]
    double inputVoltage = 0, frequency = 0;      // [V], [Hz]
    std::vector<ApprovalOutput> outputs;
    std::string revision;  // the released letter; empty before release
    Signature compiled, reviewed, approved;
    std::string date;
};

// The cover of a press that ended "能绕下", with the order's part numbers
// (`settings`) and revision, dated `date`.
ApprovalCover approvalCoverOf(const FinishedPress& press, const DocumentSettings& settings,
                              const DocumentRevision& revision, const std::string& date);

}  // namespace ei
