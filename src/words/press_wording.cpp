#include "words/press_wording.h"

#include "words/listing_words.h"
#include "words/prompt_words.h"
#include "words/verdict_words.h"

namespace ei {

namespace {

class Wording : public PressWords {
public:
    explicit Wording(Language language) : language_(language) {}
    std::string verdictLine(Verdict verdict) const override { return ei::verdictLine(verdict, language_); }
    std::string promptText(const Prompt& prompt) const override { return ei::promptText(prompt, language_); }
    std::vector<std::string> listing(const ListingFigures& figures) const override {
        return resultListing(figures, language_);
    }

private:
    Language language_;
};

}  // namespace

const PressWords& pressWording(Language language) {
    static const Wording chinese(Language::Chinese);
    switch (language) {
        case Language::Chinese:
            break;
    }
    return chinese;
}

}  // namespace ei
