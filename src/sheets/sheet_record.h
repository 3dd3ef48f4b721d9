// A sheet as a record of named fields: texts, list texts and option groups.
// The field table of a sheet is constant data; the record holds the current
// texts and, for each option group, which option is selected.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ei {

enum class FieldKind : std::uint8_t { Text, List, OptionGroup, RowLabel };
enum class FieldRole : std::uint8_t { Input, Result, Both, Note };

// One field of a sheet. For an option group `defaultText` is the name of the
// option selected at start and `items` are its option names; for a list
// `items` are the suggested values.
struct FieldSpec {
    std::string_view name;
    FieldKind kind;
    FieldRole role;
    std::string_view defaultText;
    std::string_view label;  // how messages name the field, in Chinese
    std::span<const std::string_view> items;
};

// An option of a group: its name and its caption on the sheet.
struct OptionSpec {
    std::string_view name;
    std::string_view caption;
};

using FieldId = std::uint16_t;

// Index of a field in its table, found at compile time; an unknown name does
// not compile.
consteval FieldId fieldIndex(std::span<const FieldSpec> table, std::string_view name) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name) return static_cast<FieldId>(i);
    }
    throw "unknown field name";
}

// An option and the group that holds it.
struct OptionRef {
    FieldId group;
    std::string_view name;
};

// The group of an option, found at compile time.
consteval OptionRef optionRef(std::span<const FieldSpec> table, std::string_view option) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind != FieldKind::OptionGroup) continue;
        for (std::string_view item : table[i].items) {
            if (item == option) return {static_cast<FieldId>(i), item};
        }
    }
    throw "unknown option name";
}

class SheetRecord {
public:
    // Called after every write of a text or a selection: field, new text (for
    // an option group the name of the selected option).
    using WriteListener = std::function<void(FieldId, const std::string&)>;

    explicit SheetRecord(std::span<const FieldSpec> table);

    std::span<const FieldSpec> fields() const { return table_; }
    const FieldSpec& fieldSpec(FieldId id) const { return table_[id]; }
    std::optional<FieldId> find(std::string_view name) const;

    const std::string& text(FieldId id) const { return texts_[id]; }
    void setText(FieldId id, std::string text);

    // Option groups hold the name of their selected option as their text.
    bool isSelected(FieldId group, std::string_view option) const { return texts_[group] == option; }
    bool isSelected(OptionRef option) const { return isSelected(option.group, option.name); }
    void select(FieldId group, std::string_view option);
    void select(OptionRef option) { select(option.group, option.name); }
    // The group that owns an option, if any.
    std::optional<FieldId> groupOfOption(std::string_view option) const;

    void setWriteListener(WriteListener listener) { listener_ = std::move(listener); }
    // Whether a write is seen by anyone but the record itself.
    bool hasWriteListener() const { return static_cast<bool>(listener_); }

    // Every text of the record, to be put back by restore. A restored field
    // is told to the undo listener, not to the write listener: putting back
    // is not a write.
    using Texts = std::vector<std::string>;
    const Texts& texts() const { return texts_; }
    void restore(const Texts& texts);
    void setUndoListener(WriteListener listener) { undoListener_ = std::move(listener); }

private:
    std::span<const FieldSpec> table_;
    std::vector<std::string> texts_;
    WriteListener listener_;
    WriteListener undoListener_;
};

}  // namespace ei
