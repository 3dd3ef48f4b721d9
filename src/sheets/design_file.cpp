#include "sheets/design_file.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ei {

namespace {

constexpr std::string_view kMagic = "# ei-design ";
constexpr std::string_view kOrderKey = "# order: ";
constexpr std::string_view kFilledKey = "# filled: ";
constexpr std::string_view kVerdictKey = "# verdict: ";
constexpr std::string_view kEarlierQuoteLine = "# quote: earlier design";
constexpr std::string_view kCostSection = "[cost]";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            cp = c & 0x07;
        } else return false;
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += n + 1;
    }
    return true;
}

struct Entry {
    bool cost = false;
    FieldId id = 0;
    std::string text;
};

// The line as the message shows it: at most about 80 bytes, cut between characters.
std::string shownLine(std::string_view line) {
    if (line.size() <= 80) return std::string(line);
    std::size_t cut = 80;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return std::string(line.substr(0, cut)) + "…";
}

DesignFileError lineError(int number, std::string_view line, const std::string& why) {
    return {number, "第 " + std::to_string(number) + " 行" + why + "：" + shownLine(line)};
}

}  // namespace

std::optional<DesignFileError> readDesignFile(std::string_view text, DesignSheet& design, CostSheet& cost,
                                              DesignFileInfo& info) {
    if (text.size() > kDesignFileMaxSize) return DesignFileError{0, "文件超过 1 MiB，不是设计文件。"};
    if (text.find('\0') != std::string_view::npos) return DesignFileError{0, "文件含有二进制数据，不是设计文件。"};
    if (!isUtf8(text)) return DesignFileError{0, "文件不是 UTF-8 文本，不是设计文件。"};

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
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (line.front() == '#') {
            if (!inHead) continue;
            if (number == 1 && startsWith(line, kMagic)) {
                const std::string_view version = line.substr(kMagic.size());
                if (version != "1" && version != std::to_string(kDesignFileVersion)) {
                    return lineError(number, line,
                                     "的文件格式版本不是本程序所能读的（本程序读版本 1 至 " +
                                         std::to_string(kDesignFileVersion) + "）");
                }
            } else if (startsWith(line, kOrderKey)) {
                read.orderId = std::string(line.substr(kOrderKey.size()));
            } else if (startsWith(line, kVerdictKey)) {
                read.verdict = std::string(line.substr(kVerdictKey.size()));
            } else if (line == kEarlierQuoteLine) {
                read.quoteEarlier = true;
            } else if (startsWith(line, kFilledKey)) {
                std::string_view names = line.substr(kFilledKey.size());
                while (!names.empty()) {
                    const std::size_t space = names.find(' ');
                    const std::string_view name = names.substr(0, space);
                    names = space == std::string_view::npos ? std::string_view() : names.substr(space + 1);
                    if (name.empty()) continue;
                    const auto id = cost.find(name);
                    if (!id) return lineError(number, line, "列出的价格栏 “" + std::string(name) + "” 不存在");
                    filled.push_back(*id);
                }
            }
            continue;
        }
        inHead = false;
        if (line == kCostSection) {
            if (inCost) return lineError(number, line, "重复了 [cost]");
            inCost = true;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) return lineError(number, line, "不是 “名称=内容” 的形式");
        const std::string_view name = line.substr(0, eq);
        const SheetRecord& sheet = inCost ? static_cast<const SheetRecord&>(cost) : design;
        const auto id = sheet.find(name);
        if (!id) return lineError(number, line, "的栏目 “" + std::string(name) + "” 不存在");
        const FieldSpec& fieldSpec = sheet.fieldSpec(*id);
        const std::string_view value = line.substr(eq + 1);
        if (fieldSpec.kind == FieldKind::OptionGroup &&
            std::find(fieldSpec.items.begin(), fieldSpec.items.end(), value) == fieldSpec.items.end()) {
            return lineError(number, line, "的 “" + std::string(value) + "” 不是 " + std::string(name) + " 的选项");
        }
        entries.push_back({inCost, *id, std::string(value)});
    }

    for (Entry& e : entries) {
        SheetRecord& sheet = e.cost ? static_cast<SheetRecord&>(cost) : design;
        if (sheet.fieldSpec(e.id).kind == FieldKind::OptionGroup) sheet.select(e.id, e.text);
        else sheet.setText(e.id, std::move(e.text));
    }
    for (std::size_t i = 0; i < cost.fields().size(); ++i) cost.setFilledIn(static_cast<FieldId>(i), false);
    for (FieldId id : filled) cost.setFilledIn(id, true);
    info = std::move(read);
    return std::nullopt;
}

DesignFileText designFileText(const DesignSheet& design, const CostSheet& cost, const DesignFileInfo& info) {
    DesignFileText out;
    std::string& t = out.text;
    t += kMagic;
    t += std::to_string(kDesignFileVersion);
    t += '\n';
    if (!info.orderId.empty()) t.append(kOrderKey).append(info.orderId).append("\n");
    std::string filled;
    for (std::size_t i = 0; i < cost.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (cost.isFilledIn(id)) filled.append(filled.empty() ? "" : " ").append(cost.fieldSpec(id).name);
    }
    if (!filled.empty()) t.append(kFilledKey).append(filled).append("\n");
    if (!info.verdict.empty()) t.append(kVerdictKey).append(info.verdict).append("\n");
    if (info.quoteEarlier) t.append(kEarlierQuoteLine).append("\n");
    auto append = [&](const SheetRecord& sheet) {
        for (std::size_t i = 0; i < sheet.fields().size(); ++i) {
            const auto id = static_cast<FieldId>(i);
            const FieldSpec& fieldSpec = sheet.fieldSpec(id);
            const std::string& text = sheet.text(id);
            if (text.find_first_of("\r\n") != std::string::npos) {
                out.error = DesignFileError{0, std::string(fieldSpec.label.empty() ? fieldSpec.name : fieldSpec.label) +
                                                   " 的内容含有换行，无法保存。请删去换行后再保存。"};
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
    if (out.error) t.clear();
    return out;
}

}  // namespace ei
