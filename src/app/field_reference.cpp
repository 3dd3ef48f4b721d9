#include "app/field_reference.h"

#include <span>

#include "app/man_page_text.h"

#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"

namespace ei {

namespace {

// The units the captions give in brackets; any other bracket is part of the name.
constexpr std::string_view kUnits[] = {"mm", "T", "Hz", "W", "mA", "A", "V", "Ω", "g", "Kg", "℃", "瓦", "元", "元/Kg"};

struct SheetTable {
    std::string_view title;
    std::span<const FieldSpec> fields;
    std::span<const OptionSpec> options;
};

constexpr SheetTable kSheets[] = {
    {"Design sheet (Form1)", kDesignFields, kDesignOptions},
    {"Cost sheet (Form2, after the line [cost] of a design file)", kCostFields, {}},
};

std::string_view kindWord(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
            return "text";
        case FieldKind::List:
            return "list";
        case FieldKind::OptionGroup:
            return "option group";
        case FieldKind::RowLabel:
            return "row label";
    }
    return {};
}

std::string_view roleWord(FieldRole role) {
    switch (role) {
        case FieldRole::Input:
            return "input";
        case FieldRole::Result:
            return "result";
        case FieldRole::Both:
            return "input and result";
        case FieldRole::Note:
            return "note";
    }
    return {};
}

std::string_view optionCaption(const SheetTable& sheet, std::string_view option) {
    for (const OptionSpec& o : sheet.options) {
        if (o.name == option) return o.caption;
    }
    return {};
}

// The values of a list, or each option of a group written as in a file
// (`FrameH22=Opt22` 适配器); `open` and `close` mark the file's text.
std::string valuesText(const SheetTable& sheet, const FieldSpec& field, std::string_view open, std::string_view close) {
    std::string text;
    for (std::string_view item : field.items) {
        if (!text.empty()) text += ", ";
        if (field.kind == FieldKind::OptionGroup) {
            text.append(open).append(field.name).append("=").append(item).append(close);
            text.append(" ").append(optionCaption(sheet, item));
        } else {
            text.append(item);
        }
    }
    return text;
}

}  // namespace

std::string_view captionUnit(std::string_view caption) {
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}}) {
        if (caption.size() <= close.size() || caption.substr(caption.size() - close.size()) != close) continue;
        const std::size_t start = caption.rfind(open);
        if (start == std::string_view::npos) continue;
        const std::string_view inside =
            caption.substr(start + open.size(), caption.size() - close.size() - start - open.size());
        for (std::string_view unit : kUnits) {
            if (inside == unit) return unit;
        }
    }
    if (caption.ends_with("%")) return "%";
    return {};
}

std::string fieldsManPage() {
    std::string text;
    for (const SheetTable& sheet : kSheets) {
        text.append(".SS ").append(manPageText(sheet.title)).append("\n");
        for (const FieldSpec& field : sheet.fields) {
            text.append(".TP\n.B ").append(field.name).append("\n");
            std::string line(field.label.empty() ? "(no caption)" : field.label);
            line.append("; ").append(kindWord(field.kind)).append(", ").append(roleWord(field.role));
            if (const std::string_view unit = captionUnit(field.label); !unit.empty())
                line.append(", unit ").append(unit);
            line.append("; default ");
            line.append(field.defaultText.empty() ? std::string_view("empty") : field.defaultText);
            if (!field.items.empty())
                line.append(field.kind == FieldKind::OptionGroup ? "; options " : "; values ")
                    .append(valuesText(sheet, field, "", ""));
            text.append(manPageText(line)).append(".\n");
        }
    }
    return text;
}

std::string fieldsReadme() {
    std::string text;
    for (const SheetTable& sheet : kSheets) {
        text.append(text.empty() ? "" : "\n").append(sheet.title).append(":\n\n");
        text +=
            "| field | caption | kind | role | unit | default | values or options |\n|---|---|---|---|---|---|---|\n";
        for (const FieldSpec& field : sheet.fields) {
            text.append("| `").append(field.name).append("` | ").append(field.label).append(" | ");
            text.append(kindWord(field.kind)).append(" | ").append(roleWord(field.role)).append(" | ");
            text.append(captionUnit(field.label)).append(" | ");
            if (!field.defaultText.empty()) text.append("`").append(field.defaultText).append("`");
            text.append(" | ").append(valuesText(sheet, field, "`", "`")).append(" |\n");
        }
    }
    return text;
}

}  // namespace ei
