#include "files/version_comparison.h"

#include <iterator>

#include "base/number_rules.h"
#include "dataset/data_set.h"
#include "files/card_header_lines.h"

namespace ei {

namespace {

// An option group shows its chosen option's caption; another field its text.
std::string shownText(const SheetRecord& sheet, FieldId id, std::span<const OptionSpec> options) {
    const std::string& text = sheet.text(id);
    if (sheet.fieldSpec(id).kind != FieldKind::OptionGroup) return text;
    for (const OptionSpec& option : options) {
        if (option.name == text) return std::string(option.caption);
    }
    return text;
}

void addRow(std::vector<FieldDifference>& rows, bool allFields, FieldDifference row) {
    if (allFields || row.oldText != row.newText) rows.push_back(std::move(row));
}

// Every field of a sheet, the design sheet's split into its inputs and the
// fields a press writes: its results, and the inputs a press chooses when
// they are 0 (the core, the stack, the turns, the wires), which an older
// file cannot tell from typed ones.
void compareSheet(std::vector<FieldDifference>& rows, bool allFields, const SheetRecord& older,
                  const SheetRecord& newer, std::span<const OptionSpec> options, bool splitResults,
                  std::string_view section) {
    for (FieldId id = 0; id < older.fields().size(); ++id) {
        const FieldSpec& described = older.fieldSpec(id);
        const bool result = splitResults && (described.role == FieldRole::Result || described.role == FieldRole::Both);
        const std::string caption =
            described.label.empty() ? std::string(described.name) : std::string(described.label);
        addRow(rows, allFields,
               {result ? "results" : std::string(section), std::string(described.name), caption,
                shownText(older, id, options), shownText(newer, id, options)});
    }
}

// The names the comparison gives the settings of the documents, as the
// design file's header lines name them.
struct SettingName {
    double DocumentSettings::*member;
    std::string_view name;
};

// clang-format off
constexpr SettingName kSettingNames[] = {
    {&DocumentSettings::layerTape,    "layer tape"},
    {&DocumentSettings::windingTape,  "winding tape"},
    {&DocumentSettings::margin,       "margin"},
    {&DocumentSettings::tightness,    "tightness"},
    {&DocumentSettings::buildLimit,   "build limit"},
    {&DocumentSettings::ambient,      "ambient"},
    {&DocumentSettings::validityDays, "validity"},
};
// clang-format on

std::string settingName(double DocumentSettings::*member) {
    for (const SettingName& s : kSettingNames) {
        if (s.member == member) return std::string(s.name);
    }
    return {};
}

DataSetRef dataSetOf(const DesignFileInfo& info) {
    return info.dataSet.value_or(DataSetRef{std::string(kFactoryDataSetName), ""});
}

std::string insulationClassText(std::size_t index) {
    return index < std::size(kInsulationClasses) ? std::string(kInsulationClasses[index].name) : std::string();
}

}  // namespace

std::optional<DesignFileError> readOrderVersion(std::string_view text, OrderVersion& version) {
    std::vector<DesignFileError> tolerated;
    return readDesignFile(text, version.design, version.cost, version.info, &tolerated);
}

std::vector<FieldDifference> compareVersions(const OrderVersion& older, const OrderVersion& newer, bool allFields) {
    std::vector<FieldDifference> rows;
    std::vector<FieldDifference> results;
    compareSheet(rows, allFields, older.design, newer.design, kDesignOptions, true, "design");
    // The design sheet's inputs first, then its results.
    std::vector<FieldDifference> inputs;
    for (FieldDifference& row : rows) (row.section == "results" ? results : inputs).push_back(std::move(row));
    rows = std::move(inputs);
    rows.insert(rows.end(), std::make_move_iterator(results.begin()), std::make_move_iterator(results.end()));
    compareSheet(rows, allFields, older.cost, newer.cost, {}, false, "cost");

    const DataSetRef oldSet = dataSetOf(older.info), newSet = dataSetOf(newer.info);
    addRow(rows, allFields, {"data-set", "name", "资料", oldSet.name, newSet.name});
    addRow(rows, allFields, {"data-set", "version", "价格表版本", oldSet.version, newSet.version});

    const DocumentSettings &oldDocs = older.info.documents, &newDocs = newer.info.documents;
    for (const SettingRange& range : kSettingRanges) {
        addRow(rows, allFields,
               {"documents", settingName(range.member), range.what, formatDouble(oldDocs.*range.member),
                formatDouble(newDocs.*range.member)});
    }
    addRow(rows, allFields,
           {"documents", "insulation class", "绝缘等级", insulationClassText(oldDocs.insulationClass),
            insulationClassText(newDocs.insulationClass)});
    addRow(rows, allFields,
           {"documents", "insulation", "绝缘类型", std::string(insulationTypeName(oldDocs.insulationType)),
            std::string(insulationTypeName(newDocs.insulationType))});
    addRow(rows, allFields, {"documents", "part number", "本厂料号", oldDocs.partNumber, newDocs.partNumber});
    addRow(rows, allFields,
           {"documents", "customer part number", "客户料号", oldDocs.customerPartNumber, newDocs.customerPartNumber});
    // How the card winds, as the design file's lines write it.
    const CardSettingTexts oldCard = cardSettingTexts(oldDocs), newCard = cardSettingTexts(newDocs);
    addRow(rows, allFields, {"documents", "winding style", "绕法", oldCard.styles, newCard.styles});
    addRow(rows, allFields, {"documents", "close packing", "密绕系数", oldCard.closePacking, newCard.closePacking});
    addRow(rows, allFields, {"documents", "winding direction", "绕向", oldCard.direction, newCard.direction});
    addRow(rows, allFields,
           {"documents", "finish colour", "止端引线颜色", oldCard.finishColours, newCard.finishColours});
    return rows;
}

std::vector<FieldDifference> compareRecords(const std::vector<RecordedField>& older,
                                            const std::vector<RecordedField>& newer, bool allFields) {
    std::vector<FieldDifference> rows;
    for (std::size_t i = 0; i < older.size(); ++i) {
        const std::string newText = i < newer.size() ? newer[i].text : std::string();
        addRow(rows, allFields, {"status", older[i].field, older[i].caption, older[i].text, newText});
    }
    return rows;
}

bool anyDifference(const std::vector<FieldDifference>& rows) {
    for (const FieldDifference& row : rows) {
        if (row.oldText != row.newText) return true;
    }
    return false;
}

}  // namespace ei
