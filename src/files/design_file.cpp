/*
 * Reads and writes a design as text: header lines that start with “#”, then “name=value” lines of
 * the design sheet, then [cost] and the lines of the cost sheet. readDesignFile checks the whole
 * text first, holding fields in a list and header values in a local info, and only then changes
 * the sheets, so a refused file leaves them as they were. designFileText builds the same lines
 * from the sheets and gives either the text or an error. Both use the same keys and tables, so
 * changing a key changes which saved files are understood.
 */
#include "files/design_file.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "base/number_rules.h"
#include "files/card_header_lines.h"
#include "sheets/cleared_fields.h"
#include "sheets/text_rules.h"

namespace ei {

namespace {

constexpr std::string_view kMagic = "# ei-design ";
constexpr std::string_view kOrderKey = "# order: ";
constexpr std::string_view kFilledKey = "# filled: ";
constexpr std::string_view kTypedKey = "# typed: ";
constexpr std::string_view kVerdictKey = "# verdict: ";
constexpr std::string_view kEarlierQuoteLine = "# quote: earlier design";
constexpr std::string_view kChosenKey = "# chosen: ";
constexpr std::string_view kResultsCurrentLine = "# results: current";
constexpr std::string_view kCostSection = "[cost]";

// Keys are matched as prefixes. The colon and space at the end keep them apart: “# insulation: ”
// is not the start of an “# insulation class: ” line.
constexpr std::string_view kClassKey = "# insulation class: ";
constexpr std::string_view kInsulationTypeKey = "# insulation: ";
constexpr std::string_view kDataSetKey = "# data-set: ";
constexpr std::string_view kPartNumberKey = "# part number: ";
constexpr std::string_view kCustomerPartNumberKey = "# customer part number: ";
constexpr std::string_view kVersionOpen = " (version ";
constexpr int kVersionWithoutDataSet = 3;  // a file without a data-set or typed line is one of version 3
constexpr int kVersionWithoutChoices = 4;  // one without a chosen or results line, of version 4 at most

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A numeric setting of the documents as a header line: its key and its range.
struct SettingLine {
    std::string_view key;
    const SettingRange& range;
};

// clang-format off
constexpr SettingLine kSettingLines[] = {
    {"# layer tape: ",   settingRange(&DocumentSettings::layerTape)},
    {"# winding tape: ", settingRange(&DocumentSettings::windingTape)},
    {"# margin: ",       settingRange(&DocumentSettings::margin)},
    {"# tightness: ",    settingRange(&DocumentSettings::tightness)},
    {"# build limit: ",  settingRange(&DocumentSettings::buildLimit)},
    {"# ambient: ",      settingRange(&DocumentSettings::ambient)},
    {"# validity: ",     settingRange(&DocumentSettings::validityDays)},
};
// clang-format on

// Why the text of a setting line is no value of it; nothing when it is one.
std::optional<std::string> settingFault(const SettingLine& line, std::string_view text, double& value) {
    const SettingRange& s = line.range;
    const auto number = parseNumber(text);
    if (!number || !s.takes(*number)) {
        // With a closed low end the range reads “0 至 5 的数”, with an open one “0 以上至 5 的数”; a
        // whole-number setting ends in 的整数.
        return std::string("的") + s.what + " “" + std::string(text) + "” 不是 " + formatDouble(s.low) +
               (s.lowOpen ? " 以上" : " 至 ") + (s.lowOpen ? "至 " : "") + formatDouble(s.high) +
               (s.whole ? " 的整数" : " 的数");
    }
    // Set only when the text is good, so after a fault the caller's value is unchanged.
    value = *number;
    return std::nullopt;
}

// The header lines of the settings that differ from the defaults.
std::string settingLines(const DocumentSettings& settings) {
    const DocumentSettings defaults;
    std::string t;
    for (const SettingLine& s : kSettingLines) {
        // A setting at its default has no line, and reading gives it the default again. Changing a
        // default therefore changes what files saved without the line mean.
        if (settings.*s.range.member != defaults.*s.range.member)
            t.append(s.key).append(formatDouble(settings.*s.range.member)).append("\n");
    }
    // An index beyond the table has no name to write, so its line is left out instead of reading
    // past the end.
    if (settings.insulationClass != defaults.insulationClass &&
        settings.insulationClass < std::size(kInsulationClasses))
        t.append(kClassKey).append(kInsulationClasses[settings.insulationClass].name).append("\n");
    if (settings.insulationType != defaults.insulationType)
        t.append(kInsulationTypeKey).append(insulationTypeName(settings.insulationType)).append("\n");
    return t;
}

// A part number as a header line, when there is one: the key, where the
// settings keep it and what the user calls it.
struct PartNumberLine {
    std::string_view key;
    // A pointer to member, so that the reader stores and the writer fetches through the one table;
    // a row added there serves both.
    std::string DocumentSettings::*member;
    std::string_view what;
};

// clang-format off
constexpr PartNumberLine kPartNumberLines[] = {
    {kPartNumberKey,         &DocumentSettings::partNumber,         "本厂料号"},
    {kCustomerPartNumberKey, &DocumentSettings::customerPartNumber, "客户料号"},
};
// clang-format on

// The part number lines of `settings`, or why one cannot be written.
std::optional<DesignFileError> appendPartNumbers(std::string& t, const DocumentSettings& settings) {
    for (const PartNumberLine& p : kPartNumberLines) {
        const std::string& text = settings.*p.member;
        if (text.empty()) continue;
        // Lines already appended to t stay in it when this fails; designFileText returns an empty
        // text in that case.
        if (const auto fault = fieldTextFault(text))
            return DesignFileError{0, std::string(p.what) + " 的内容" + *fault + "，无法保存。请改正后再保存。"};
        t.append(p.key).append(text).append("\n");
    }
    return std::nullopt;
}

// The data set of a data-set line's text "<name> (version <v>)"; the version
// is the last one, so that the name may hold " (version " itself.
std::optional<DataSetRef> dataSetOf(std::string_view text) {
    const std::size_t open = text.rfind(kVersionOpen);
    // open == 0 is an empty name. Once the opening words are found the text is not empty, so
    // back() has a character to give.
    if (open == std::string_view::npos || open == 0 || text.back() != ')') return std::nullopt;
    const std::size_t from = open + kVersionOpen.size();
    // Refuses an empty version, where only the “)” is left. “A (version 2)” has open = 1, from =
    // 11 and size 13, which leaves 13 - 1 - 11 = 1 character, the “2”.
    if (from + 1 >= text.size()) return std::nullopt;
    return DataSetRef{std::string(text.substr(0, open)), std::string(text.substr(from, text.size() - 1 - from))};
}

std::string dataSetLine(const DataSetRef& dataSet) {
    return std::string(kDataSetKey) + dataSet.name + std::string(kVersionOpen) + dataSet.version + ")";
}

// The field names of a header line, separated by spaces.
std::vector<std::string_view> namesIn(std::string_view names) {
    // The pieces are views into the header line and last only as long as the text being read.
    std::vector<std::string_view> list;
    while (!names.empty()) {
        const std::size_t space = names.find(' ');
        // A space at the front makes an empty piece, which is dropped, so doubled or trailing
        // spaces name nothing.
        if (space != 0) list.push_back(names.substr(0, space));
        names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
    }
    return list;
}

// A header line naming fields of `sheet`.
void appendNames(std::string& t, std::string_view key, const SheetRecord& sheet, const std::vector<FieldId>& ids) {
    // An empty list writes no line at all, not a key with nothing after it.
    if (ids.empty()) return;
    t += key;
    for (std::size_t i = 0; i < ids.size(); ++i) t.append(i == 0 ? "" : " ").append(sheet.fieldSpec(ids[i]).name);
    t += '\n';
}

// The names of a chosen line: each a field that a press may choose.
std::optional<std::string> chosenOf(std::string_view names, const DesignSheet& design, std::vector<FieldId>& chosen) {
    for (const std::string_view name : namesIn(names)) {
        const auto id = design.find(name);
        if (!id || std::find(kClearedFields.begin(), kClearedFields.end(), *id) == kClearedFields.end())
            return "列出的 “" + std::string(name) + "” 不是计算所选的栏目";
        // A name given twice is kept once, at its first place, also across several chosen lines.
        if (std::find(chosen.begin(), chosen.end(), *id) == chosen.end()) chosen.push_back(*id);
    }
    return std::nullopt;
}

// A field line held back until the whole text has passed. Both sheets count their ids from 0, so
// `cost` is needed to tell whose id it is.
struct Entry {
    bool cost = false;
    FieldId id = 0;
    std::string text;
};

DesignFileError lineError(int number, std::string_view line, const std::string& why) {
    return {number, lineMessage(number, line, why)};
}

}  // namespace

// Returns the first error that refuses the file, with design, cost and info unchanged; nullopt
// means that all three have been set. When `tolerated` is given, text faults and a bad order
// number are added to it and reading goes on, while errors of form, such as an unknown field or a
// setting out of range, still refuse the file. It may have gained entries even when the file is
// refused in the end.
std::optional<DesignFileError> readDesignFile(std::string_view text, DesignSheet& design, CostSheet& cost,
                                              DesignFileInfo& info, std::vector<DesignFileError>* tolerated) {
    // A text fault refuses the file, or is noted and the text taken as it is.
    auto textFault = [&](int number, std::string_view line, const std::string& why) -> std::optional<DesignFileError> {
        DesignFileError error = lineError(number, line, why);
        if (!tolerated) return error;
        tolerated->push_back(std::move(error));
        return std::nullopt;
    };
    // Measured before the text is split, so that an oversized one costs no further work.
    if (text.size() > kDesignFileMaxSize) return DesignFileError{0, "文件超过 1 MiB，不是设计文件。"};
    text = withoutBom(text);

    std::vector<Entry> entries;
    std::vector<FieldId> filled;
    DesignFileInfo read;
    bool inCost = false;
    bool inHead = true;  // only comment lines so far
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Moved on before the first `continue`, so that each way through the loop advances. After
        // a last line without a newline, at is one past the size and the loop ends.
        at = end + 1;
        // Blank lines and comments are counted too, so that the number in a message is the line's
        // place in the file.
        ++number;
        // Takes CRLF line ends as well; otherwise the carriage return would become part of the
        // value.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (line.front() == '#') {
            if (const auto fault = lineTextFault(line)) {
                if (auto error = textFault(number, line, *fault)) return error;
                // A tolerated comment line is passed over whole, so a setting in it is not read; a
                // field line with a text fault keeps its value.
                continue;
            }
            // Keys count only above the first field line or [cost]; the same words further down
            // are plain comments, though still checked for text faults.
            if (!inHead) continue;
            // Counts on the first line alone, and is not demanded: a file without it is judged by
            // its other lines.
            if (number == 1 && startsWith(line, kMagic)) {
                const std::string_view version = line.substr(kMagic.size());
                bool readable = false;
                // Compared as text with each version from 1 up, so “03” or “3 ” is refused where a
                // number parse could let it through.
                for (int v = 1; v <= kDesignFileVersion; ++v) readable = readable || version == std::to_string(v);
                if (!readable) {
                    return lineError(number, line,
                                     "的文件格式版本不是本程序所能读的（本程序读版本 1 至 " +
                                         std::to_string(kDesignFileVersion) + "）");
                }
            } else if (startsWith(line, kOrderKey)) {
                const auto id = orderIdOf(line.substr(kOrderKey.size()));
                if (!id) {
                    if (auto error = textFault(number, line, "的订单号不是 UUID（8-4-4-4-12 位十六进制数）"))
                        return error;
                }
                // A tolerated bad number leaves the order without an id; a good one is kept in the
                // form orderIdOf returns.
                read.orderId = id.value_or("");
            } else if (startsWith(line, kVerdictKey)) {
                read.verdict = std::string(line.substr(kVerdictKey.size()));
            } else if (line == kEarlierQuoteLine) {
                read.quoteEarlier = true;
            } else if (line == kResultsCurrentLine) {
                read.resultsCurrent = true;
            } else if (startsWith(line, kChosenKey)) {
                if (const auto fault = chosenOf(line.substr(kChosenKey.size()), design, read.chosen))
                    return lineError(number, line, *fault);
            } else if (startsWith(line, kDataSetKey)) {
                read.dataSet = dataSetOf(line.substr(kDataSetKey.size()));
                if (!read.dataSet) return lineError(number, line, "的资料不是 “名称 (version 版本)” 的形式");
            } else if (const auto* part =
                           std::find_if(std::begin(kPartNumberLines), std::end(kPartNumberLines),
                                        [&](const PartNumberLine& p) { return startsWith(line, p.key); });
                       part != std::end(kPartNumberLines)) {
                read.documents.*part->member = std::string(line.substr(part->key.size()));
            } else if (startsWith(line, kClassKey)) {
                const std::string_view name = line.substr(kClassKey.size());
                const auto* found = std::find_if(std::begin(kInsulationClasses), std::end(kInsulationClasses),
                                                 [&](const InsulationClass& k) { return k.name == name; });
                if (found == std::end(kInsulationClasses))
                    return lineError(number, line, "的绝缘等级 “" + std::string(name) + "” 不是 A、E、B、F、H 之一");
                // The setting is the place in kInsulationClasses, which settingLines turns back
                // into the name; reordering that table leaves files readable, since they hold
                // names.
                read.documents.insulationClass = static_cast<std::size_t>(found - std::begin(kInsulationClasses));
            } else if (startsWith(line, kInsulationTypeKey)) {
                const std::string_view name = line.substr(kInsulationTypeKey.size());
                const auto type = insulationTypeNamed(name);
                if (!type)
                    return lineError(number, line, "的绝缘类型 “" + std::string(name) + "” 不是基本绝缘或加强绝缘");
                read.documents.insulationType = *type;
            } else if (const CardHeaderRead card = readCardHeaderLine(line, read.documents); card.matched) {
                // Some windings of the line may be set already when the fault is met; they went
                // into `read`, which is dropped here.
                if (card.fault) return lineError(number, line, *card.fault);
            } else if (const auto* setting =
                           std::find_if(std::begin(kSettingLines), std::end(kSettingLines),
                                        [&](const SettingLine& s) { return startsWith(line, s.key); });
                       setting != std::end(kSettingLines)) {
                double value = 0;
                if (const auto fault = settingFault(*setting, line.substr(setting->key.size()), value))
                    return lineError(number, line, *fault);
                read.documents.*setting->range.member = value;
            } else if (startsWith(line, kFilledKey) || startsWith(line, kTypedKey)) {
                const bool isFilled = startsWith(line, kFilledKey);
                const std::string_view names = line.substr(isFilled ? kFilledKey.size() : kTypedKey.size());
                for (const std::string_view name : namesIn(names)) {
                    // Both keys name fields of the cost sheet. Typed names go into the info,
                    // filled ones wait for the sheet to be changed at the end.
                    const auto id = cost.find(name);
                    if (!id) return lineError(number, line, "列出的价格栏 “" + std::string(name) + "” 不存在");
                    (isFilled ? filled : read.typedPrices).push_back(*id);
                }
            }
            // A comment that matched none of the keys comes here as well and is ignored without an
            // error.
            continue;
        }
        inHead = false;
        // Tested before the search for “=”, since the section line has none and would be refused
        // as no field. From here on names are looked up in the cost sheet.
        if (line == kCostSection) {
            if (inCost) return lineError(number, line, "重复了 [cost]");
            inCost = true;
            continue;
        }
        // Split at the first “=”, so a value may hold more of them: “a=b=c” gives the name “a” and
        // the value “b=c”. eq == 0 is a line without a name.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) return lineError(number, line, "不是 “名称=内容” 的形式");
        const std::string_view name = line.substr(0, eq);
        // The cast gives both arms the common base type, which the conditional needs to bind a
        // reference without a copy.
        const SheetRecord& sheet = inCost ? static_cast<const SheetRecord&>(cost) : design;
        const auto id = sheet.find(name);
        if (!id) return lineError(number, line, "的栏目 “" + std::string(name) + "” 不存在");
        const FieldSpec& fieldSpec = sheet.fieldSpec(*id);
        const std::string_view value = line.substr(eq + 1);
        if (const auto fault = fieldTextFault(value)) {
            // When the fault is tolerated, control goes on and the value is entered as it stands.
            if (auto error = textFault(number, line, fieldContentFault(fieldSpec, *fault))) return error;
        }
        // An option group takes only an item of its list; another value refuses the file even when
        // `tolerated` is given.
        if (fieldSpec.kind == FieldKind::OptionGroup &&
            std::find(fieldSpec.items.begin(), fieldSpec.items.end(), value) == fieldSpec.items.end()) {
            return lineError(number, line, "的 “" + std::string(value) + "” 不是 " + std::string(name) + " 的选项");
        }
        // A field named twice makes two entries, applied in file order, so the later one stands.
        entries.push_back({inCost, *id, std::string(value)});
    }

    // All checks are done, and from here no error is returned. Fields that the file does not name
    // are not set, so what the caller's sheets held before can remain in them.
    for (Entry& e : entries) {
        SheetRecord& sheet = e.cost ? static_cast<SheetRecord&>(cost) : design;
        if (sheet.fieldSpec(e.id).kind == FieldKind::OptionGroup) sheet.select(e.id, e.text);
        else sheet.setText(e.id, std::move(e.text));
    }
    // Marks left from an earlier design are taken off each cost field before those of the file are
    // set.
    for (std::size_t i = 0; i < cost.fields().size(); ++i) cost.setFilledIn(static_cast<FieldId>(i), false);
    for (FieldId id : filled) cost.setFilledIn(id, true);
    // Replaces the caller's info as a whole, so a setting without a line gets its default and not
    // the value of the design before.
    info = std::move(read);
    return std::nullopt;
}

DesignFileText designFileText(const DesignSheet& design, const CostSheet& cost, const DesignFileInfo& info) {
    DesignFileText out;
    std::string& t = out.text;
    t += kMagic;
    const bool choices = !info.chosen.empty() || info.resultsCurrent;
    // Picks the lowest version that the optional lines allow: a chosen list or current results
    // give kDesignFileVersion, otherwise a data set or typed prices give 4, and with none of these
    // it is 3.
    t += std::to_string(choices                                     ? kDesignFileVersion
                        : info.dataSet || !info.typedPrices.empty() ? kVersionWithoutChoices
                                                                    : kVersionWithoutDataSet);
    t += '\n';
    if (!info.orderId.empty()) {
        // The reader's own rule, applied before writing, so that a saved order line is one that
        // can be read back.
        const auto id = orderIdOf(info.orderId);
        if (!id) return {{}, DesignFileError{0, "订单号 “" + info.orderId + "” 不是 UUID，无法保存。"}};
        t.append(kOrderKey).append(*id).append("\n");
    }
    std::string filled;
    for (std::size_t i = 0; i < cost.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (cost.isFilledIn(id)) filled.append(filled.empty() ? "" : " ").append(cost.fieldSpec(id).name);
    }
    if (!filled.empty()) t.append(kFilledKey).append(filled).append("\n");
    appendNames(t, kTypedKey, cost, info.typedPrices);
    if (!info.verdict.empty()) t.append(kVerdictKey).append(info.verdict).append("\n");
    if (info.quoteEarlier) t.append(kEarlierQuoteLine).append("\n");
    appendNames(t, kChosenKey, design, info.chosen);
    if (info.resultsCurrent) t.append(kResultsCurrentLine).append("\n");
    t += settingLines(info.documents);
    if (auto fault = appendPartNumbers(t, info.documents)) return {{}, std::move(fault)};
    // Has to come before cardHeaderLines, which writes the colours without checking them.
    if (const auto fault = cardHeaderFault(info.documents)) return {{}, DesignFileError{0, *fault}};
    t += cardHeaderLines(info.documents);
    if (info.dataSet) {
        const std::string line = dataSetLine(*info.dataSet);
        // The line is parsed back and must give the same pair. Name “A” with version “1 (version
        // 2” would read back as “A (version 1” and “2”, so it is refused.
        if (info.dataSet->name.empty() || info.dataSet->version.empty() ||
            dataSetOf(line.substr(kDataSetKey.size())) != info.dataSet || fieldTextFault(info.dataSet->name) ||
            fieldTextFault(info.dataSet->version))
            return {{}, DesignFileError{0, "资料 “" + info.dataSet->name + "” 的名称或版本无法写入设计文件。"}};
        t.append(line).append("\n");
    }
    auto append = [&](const SheetRecord& sheet) {
        // Empty fields are written too: reading does not set a field without a line, so leaving
        // one out could keep the text of the design loaded before.
        for (std::size_t i = 0; i < sheet.fields().size(); ++i) {
            const auto id = static_cast<FieldId>(i);
            const FieldSpec& fieldSpec = sheet.fieldSpec(id);
            const std::string& text = sheet.text(id);
            if (const auto fault = fieldTextFault(text)) {
                out.error =
                    DesignFileError{0, fieldTitle(fieldSpec) + " 的内容" + *fault + "，无法保存。请改正后再保存。"};
                // Leaves only the lambda; out.error is what keeps the cost section from being
                // appended after a fault in the design sheet.
                return;
            }
            t.append(fieldSpec.name).append("=").append(text).append("\n");
        }
    };
    append(design);
    if (!out.error) {
        t.append(kCostSection).append("\n");
        append(cost);
    }
    // Drops the half-built text, so that an error does not come with something that looks fit to
    // save.
    if (out.error) t.clear();
    return out;
}

}  // namespace ei
