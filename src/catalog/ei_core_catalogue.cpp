/*
 * Scans the built-in EI tables by size in single precision, so that a size such as 76.2 held as a
 * float still finds its row.
 */
#include "catalog/ei_core_catalogue.h"

#include "base/number_rules.h"

namespace ei {

std::optional<CoreDimensions> lookupCoreDimensions(float size) {
    for (const EiCoreRow& row : kEiCoreCatalogue) {
        if (sameSingle(size, row.size)) return row.dimensions;
    }
    return std::nullopt;
}

std::string coreSizeList() {
    std::string list;
    for (const EiCoreRow& row : kEiCoreCatalogue) {
        if (!list.empty()) list += ", ";
        list += formatDouble(row.size);
    }
    return list;
}

std::string_view stackHeightPrompt(float size) {
    for (const StackHeightPrompt& row : kStackHeightPrompts) {
        if (sameSingle(size, row.size)) return row.prompt;
    }
    // An unlisted size still gets a prompt, the first row's, rather than nothing.
    return kStackHeightPrompts[0].prompt;
}

}  // namespace ei
