#include "sheets/text_rules.h"

namespace ei {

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

std::optional<std::string> lineTextFault(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) return "含有 NUL 字符（文本里不能有 NUL）";
    if (!isUtf8(line)) return "不是有效的 UTF-8 文本";
    return std::nullopt;
}

std::optional<std::string> fieldTextFault(std::string_view text) {
    if (auto fault = lineTextFault(text)) return fault;
    if (text.find_first_of("\r\n") != std::string_view::npos) return "含有回车或换行（栏目只能是一行）";
    if (text.size() > kFieldMaxBytes) return "超过 " + std::to_string(kFieldMaxBytes) + " 字节（栏目最长 4 KiB）";
    return std::nullopt;
}

std::string fieldTitle(const FieldSpec& field) { return std::string(field.label.empty() ? field.name : field.label); }

std::string fieldContentFault(const FieldSpec& field, const std::string& why) {
    const std::string title = fieldTitle(field);
    return "栏目 " + std::string(field.name) + (title == field.name ? "" : "（" + title + "）") + " 的内容" + why;
}

std::string lineMessage(int number, std::string_view line, const std::string& why) {
    const std::string head = "第 " + std::to_string(number) + " 行" + why;
    // A line with bytes a terminal cannot show is named by its number only.
    if (!isUtf8(line) || line.find_first_of(std::string_view("\0\r", 2)) != std::string_view::npos) return head + "。";
    if (line.size() <= 80) return head + "：" + std::string(line);
    std::size_t cut = 80;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return head + "：" + std::string(line.substr(0, cut)) + "…";
}

std::string_view withoutBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return text.substr(0, kBom.size()) == kBom ? text.substr(kBom.size()) : text;
}

std::optional<std::string> orderIdOf(std::string_view text) {
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (text.size() != kShape.size()) return std::nullopt;
    std::string id;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (kShape[i] == '-' ? c != '-' : !hex) return std::nullopt;
        id.push_back(c);
    }
    return id;
}

}  // namespace ei
