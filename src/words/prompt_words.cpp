#include "words/prompt_words.h"

namespace ei {

namespace {

// clang-format off
constexpr const char* kChinesePrompts[] = {
    "",  // the stack height: the catalogue's text
    "胶芯绕线宽度(mm)",
    "胶芯绕线深度(mm)",
    "胶芯绕线宽度(大)(mm)",
    "胶芯绕线深度(大)(mm)",
    "胶芯绕线宽度(小)(mm)",
    "胶芯绕线深度(小)(mm)",
    "初级大=0,次级大=1",
};
// clang-format on

}  // namespace

std::string promptText(const Prompt& prompt, Language) {
    if (prompt.kind == PromptKind::StackHeight) return prompt.catalogueText;
    return kChinesePrompts[static_cast<std::size_t>(prompt.kind)];
}

}  // namespace ei
