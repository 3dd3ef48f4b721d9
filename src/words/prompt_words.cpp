#include "words/prompt_words.h"

#include <cstddef>
#include <iterator>

namespace ei {

namespace {

struct PromptRow {
    PromptKind kind;
    const char* chinese;
};

// clang-format off
constexpr PromptRow kPrompts[] = {
    {PromptKind::StackHeight,       ""},  // the catalogue's text
    {PromptKind::BobbinWidth,       "胶芯绕线宽度(mm)"},
    {PromptKind::BobbinDepth,       "胶芯绕线深度(mm)"},
    {PromptKind::BigSectionWidth,   "胶芯绕线宽度(大)(mm)"},
    {PromptKind::BigSectionDepth,   "胶芯绕线深度(大)(mm)"},
    {PromptKind::SmallSectionWidth, "胶芯绕线宽度(小)(mm)"},
    {PromptKind::SmallSectionDepth, "胶芯绕线深度(小)(mm)"},
    {PromptKind::LargerSection,     "初级大=0,次级大=1"},
};
// clang-format on

// Row i is the prompt of kind i, and the last kind has its row.
consteval bool rowsFollowTheKinds() {
    for (std::size_t i = 0; i < std::size(kPrompts); ++i)
        if (static_cast<std::size_t>(kPrompts[i].kind) != i) return false;
    return kPrompts[std::size(kPrompts) - 1].kind == PromptKind::LargerSection;
}
static_assert(rowsFollowTheKinds(), "one prompt row per PromptKind, in its order");

}  // namespace

std::string promptText(const Prompt& prompt, Language) {
    if (prompt.kind == PromptKind::StackHeight) return prompt.catalogueText;
    return kPrompts[static_cast<std::size_t>(prompt.kind)].chinese;
}

}  // namespace ei
