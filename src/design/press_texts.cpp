#include "design/press_texts.h"

#include "base/number_rules.h"

namespace ei {

std::string surfaceLine(const SurfaceEvent& event, const PressWords& words) {
    switch (event.kind) {
        case SurfaceEvent::Kind::VerdictShown:
            return words.verdictLine(event.verdict);
        case SurfaceEvent::Kind::BuiltInSize:
            return words.promptText({event.caption, {}}) + listingItem(event.value);
        case SurfaceEvent::Kind::FontSize:
            break;
    }
    return {};
}

std::string questionPrompt(const PressQuestion& question, const PressWords& words) {
    return words.promptText(question.asked);
}

}  // namespace ei
