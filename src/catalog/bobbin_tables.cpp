#include "catalog/bobbin_tables.h"

#include "base/number_rules.h"

namespace ei {

std::optional<BobbinRow> lookupBobbinRow(float size) {
    for (const BobbinRow& row : kBobbinTable) {
        if (sameSingle(size, row.size)) return row;
    }
    return std::nullopt;
}

}  // namespace ei
