/*
 * Writes and reads the header lines for winding styles, close packing, winding direction and
 * finish colours. cardSettingTexts turns settings into texts, cardHeaderLines puts the keys before
 * those to be written, and readCardHeaderLine takes one line back by the same keys.
 * cardHeaderLines does not check the colours, so cardHeaderFault has to be asked first.
 */
#include "files/card_header_lines.h"

#include <array>

#include "base/number_rules.h"
#include "sheets/text_rules.h"

namespace ei {

namespace {

constexpr std::string_view kStyleKey = "# winding style: ";
constexpr std::string_view kPackingKey = "# close packing: ";
constexpr std::string_view kDirectionKey = "# winding direction: ";
constexpr std::string_view kFinishKey = "# finish colour: ";

// By WindingStyle; 自动 is never written.
constexpr std::array<std::string_view, 3> kStyleNames = {"自动", "层绕", "密绕"};
constexpr std::string_view kCounterClockwise = "逆时针";
constexpr std::string_view kClockwise = "顺时针";

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// P1 for winding 0, Sk for winding k.
std::string windingKey(std::size_t winding) { return winding == 0 ? "P1" : "S" + std::to_string(winding); }

std::optional<std::size_t> windingOf(std::string_view key) {
    // Compares with the written form of each winding, so only exact spellings match: “S0”, “s1”
    // and “S01” name none.
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        if (key == windingKey(w)) return w;
    }
    return std::nullopt;
}

// "P1=…,S2=…" item by item: `take` sets the winding's value or says why not.
template <class Take>
std::optional<std::string> readItems(std::string_view items, Take take) {
    // One flag for each winding, so that a line naming S2 twice is refused instead of the later
    // value winning unseen.
    std::array<bool, kWindingCount> seen{};
    while (true) {
        const std::size_t comma = items.find(',');
        // Without a comma left, substr takes the whole rest and the test at the end of the loop
        // stops. An empty list or a trailing comma gives an empty item, which is refused for want
        // of its “=”.
        const std::string_view item = items.substr(0, comma);
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos) return "的 “" + std::string(item) + "” 不是 “绕组=内容” 的形式";
        const auto winding = windingOf(item.substr(0, eq));
        if (!winding) return "的绕组 “" + std::string(item.substr(0, eq)) + "” 不是 P1、S1 至 S7 之一";
        if (seen[*winding]) return "重复了绕组 " + windingKey(*winding);
        seen[*winding] = true;
        // Items before a bad one are already set when its fault is returned, so a caller that
        // wants all or nothing must read into a copy.
        if (auto fault = take(*winding, item.substr(eq + 1))) return fault;
        if (comma == std::string_view::npos) return std::nullopt;
        items = items.substr(comma + 1);
    }
}

std::optional<std::string> takeStyle(DocumentSettings& s, std::size_t winding, std::string_view name) {
    // Starts at 1 to pass over 自动, which a file may not spell out; the index found is the enum's
    // value.
    for (std::size_t i = 1; i < kStyleNames.size(); ++i) {
        if (name != kStyleNames[i]) continue;
        s.styles[winding] = static_cast<WindingStyle>(i);
        return std::nullopt;
    }
    return "的绕法 “" + std::string(name) + "” 不是 层绕、密绕 之一";
}

// Used both when saving and when reading, so that a colour which is written can be read back: a
// comma inside it would end its item early in readItems. The text leaves out the winding.
std::optional<std::string> colourFault(std::string_view colour) {
    if (colour.empty()) return "的引线颜色是空的";
    if (colour.find_first_of(",=") != std::string_view::npos)
        return "的引线颜色 “" + std::string(colour) + "” 含有逗号或 “=”";
    if (auto fault = fieldTextFault(colour)) return "的引线颜色" + *fault;
    return std::nullopt;
}

}  // namespace

CardSettingTexts cardSettingTexts(const DocumentSettings& settings) {
    CardSettingTexts texts;
    std::string &styles = texts.styles, &finishes = texts.finishColours;
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        if (settings.styles[w] != WindingStyle::Auto) {
            styles.append(styles.empty() ? "" : ",").append(windingKey(w)).append("=");
            // A style's value is its index in the table; at() throws for one past the end, where
            // plain indexing would read beyond it.
            styles.append(kStyleNames.at(static_cast<std::size_t>(settings.styles[w])));
        }
        if (!settings.finishColours[w].empty())
            finishes.append(finishes.empty() ? "" : ",")
                .append(windingKey(w))
                .append("=")
                .append(settings.finishColours[w]);
    }
    texts.closePacking = formatDouble(settings.closePacking);
    texts.direction = settings.counterClockwise ? kCounterClockwise : kClockwise;
    return texts;
}

std::string cardHeaderLines(const DocumentSettings& settings) {
    const DocumentSettings defaults;
    const CardSettingTexts texts = cardSettingTexts(settings);
    std::string t;
    if (!texts.styles.empty()) t.append(kStyleKey).append(texts.styles).append("\n");
    if (settings.closePacking != defaults.closePacking) t.append(kPackingKey).append(texts.closePacking).append("\n");
    // Clockwise has no line, so the default must stay clockwise for a saved file to read back the
    // same.
    if (settings.counterClockwise) t.append(kDirectionKey).append(texts.direction).append("\n");
    if (!texts.finishColours.empty()) t.append(kFinishKey).append(texts.finishColours).append("\n");
    return t;
}

std::optional<std::string> cardHeaderFault(const DocumentSettings& settings) {
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        const std::string& colour = settings.finishColours[w];
        // An unset colour is fine here, since no item is written for it; colourFault refuses an
        // empty one because in a file it would be “S1=” with nothing after.
        if (colour.empty()) continue;
        if (auto fault = colourFault(colour)) return windingKey(w) + " 止端" + *fault + "，无法保存。";
    }
    return std::nullopt;
}

CardHeaderRead readCardHeaderLine(std::string_view line, DocumentSettings& settings) {
    if (startsWith(line, kStyleKey)) {
        return {true, readItems(line.substr(kStyleKey.size()),
                                [&](std::size_t w, std::string_view name) { return takeStyle(settings, w, name); })};
    }
    if (startsWith(line, kFinishKey)) {
        return {true, readItems(line.substr(kFinishKey.size()), [&](std::size_t w, std::string_view colour) {
                    auto fault = colourFault(colour);
                    if (!fault) settings.finishColours[w] = std::string(colour);
                    return fault;
                })};
    }
    if (startsWith(line, kDirectionKey)) {
        const std::string_view name = line.substr(kDirectionKey.size());
        // Both directions are taken, though cardHeaderLines writes only 逆时针.
        if (name != kClockwise && name != kCounterClockwise)
            return {true, "的绕向 “" + std::string(name) + "” 不是 顺时针、逆时针 之一"};
        settings.counterClockwise = name == kCounterClockwise;
        return {true, std::nullopt};
    }
    if (startsWith(line, kPackingKey)) {
        const std::string_view text = line.substr(kPackingKey.size());
        const auto number = parseNumber(text);
        const SettingRange& r = kClosePackingRange;
        // A text that is no number and a number out of range get the same message, and the setting
        // keeps its value.
        if (!number || !r.takes(*number)) {
            return {true, std::string("的") + r.what + " “" + std::string(text) + "” 不是 " + formatDouble(r.low) +
                              " 至 " + formatDouble(r.high) + " 的数"};
        }
        settings.closePacking = *number;
        return {true, std::nullopt};
    }
    // matched stays false, which tells the caller to try its other keys.
    return {};
}

}  // namespace ei
