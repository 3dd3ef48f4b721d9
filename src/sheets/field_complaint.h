// A field of either sheet whose text cannot be used: the field, its text as
// typed and what is wrong with it.
#pragma once

#include <string>

#include "sheets/sheet_record.h"

namespace ei {

enum class Complaint {
    NotANumber,
    Negative,      // a number that must be 0 or more
    OutOfRange,    // a number beyond single precision
    CostOverflow,  // a price that makes a cost overflow
};

struct FieldComplaint {
    FieldId field = 0;
    std::string text{};
    Complaint complaint = Complaint::NotANumber;
};

}  // namespace ei
