#include "sheets/sheet_record.h"

#include <algorithm>
#include <stdexcept>

namespace ei {

SheetRecord::SheetRecord(std::span<const FieldSpec> table) : table_(table) {
    texts_.reserve(table.size());
    for (const FieldSpec& f : table) texts_.emplace_back(f.defaultText);
}

std::optional<FieldId> SheetRecord::find(std::string_view name) const {
    if (name.empty()) return std::nullopt;  // every field has a name
    // The length and the first letter tell most names apart without a compare.
    for (std::size_t i = 0; i < table_.size(); ++i) {
        const std::string_view candidate = table_[i].name;
        if (candidate.size() == name.size() && candidate[0] == name[0] && candidate == name)
            return static_cast<FieldId>(i);
    }
    return std::nullopt;
}

void SheetRecord::setText(FieldId id, std::string text) {
    if (table_[id].kind == FieldKind::OptionGroup) throw std::logic_error("setText on an option group");
    texts_[id] = std::move(text);
    if (listener_) listener_(id, texts_[id]);
}

void SheetRecord::select(FieldId group, std::string_view option) {
    const auto& items = table_[group].items;
    if (table_[group].kind != FieldKind::OptionGroup || std::find(items.begin(), items.end(), option) == items.end()) {
        throw std::logic_error("option does not belong to the group");
    }
    texts_[group] = std::string(option);
    if (listener_) listener_(group, texts_[group]);
}

void SheetRecord::restore(const Texts& texts) {
    for (std::size_t i = 0; i < texts_.size() && i < texts.size(); ++i) {
        if (texts_[i] == texts[i]) continue;
        texts_[i] = texts[i];
        if (undoListener_) undoListener_(static_cast<FieldId>(i), texts_[i]);
    }
}

std::optional<FieldId> SheetRecord::groupOfOption(std::string_view option) const {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].kind != FieldKind::OptionGroup) continue;
        const auto& items = table_[i].items;
        if (std::find(items.begin(), items.end(), option) != items.end()) return static_cast<FieldId>(i);
    }
    return std::nullopt;
}

}  // namespace ei
