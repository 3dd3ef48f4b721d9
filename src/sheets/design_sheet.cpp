/*
 * Looks up the group that holds an option and hands both to SheetRecord, so callers name the
 * option alone; an unknown name throws std::logic_error.
 */
#include "sheets/design_sheet.h"

#include <stdexcept>

namespace ei {

bool DesignSheet::isSelected(std::string_view option) const {
    const auto group = groupOfOption(option);
    if (!group) throw std::logic_error("unknown option");
    return SheetRecord::isSelected(*group, option);
}

void DesignSheet::select(std::string_view option) {
    const auto group = groupOfOption(option);
    if (!group) throw std::logic_error("unknown option");
    SheetRecord::select(*group, option);
}

}  // namespace ei
