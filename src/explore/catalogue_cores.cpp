#include "explore/catalogue_cores.h"

#include <string_view>

#include "base/number_rules.h"
#include "catalog/ei_core_catalogue.h"

namespace ei {

namespace {

// The stack heights listed in a prompt text: "… H=(11.5,13.5,15.5)".
std::vector<std::string> listedStacks(std::string_view prompt) {
    std::vector<std::string> stacks;
    const auto open = prompt.find("H=(");
    const auto close = prompt.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos) return stacks;
    std::string_view list = prompt.substr(open + 3, close - open - 3);
    while (!list.empty()) {
        const auto comma = list.find(',');
        stacks.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return stacks;
}

}  // namespace

std::vector<CatalogueCore> catalogueCores() {
    std::vector<CatalogueCore> cores;
    for (const EiCoreRow& row : kEiCoreCatalogue) {
        const float size = toSingle(row.size);
        for (std::string& stack : listedStacks(stackHeightPrompt(size))) {
            cores.push_back({formatSingle(size), std::move(stack)});
        }
    }
    return cores;
}

}  // namespace ei
