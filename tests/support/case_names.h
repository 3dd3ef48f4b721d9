// Names for parameterised cases, as ctest lists them: letters, digits and
// underscores only ("0.0684" becomes "0_0684", "-5" becomes "Minus5").
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace ei::testing {

inline std::string namePart(std::string_view text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (c == '.') {
            name += '_';
        } else if (c == '-') {
            name += "Minus";
        } else if (c == '+') {
            name += "Plus";
        }
    }
    return name;
}

// The shortest text that reads back as the same number.
template <typename Number>
requires std::is_arithmetic_v<Number> std::string namePart(Number x) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return namePart(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// Names each case by the `name` member of its parameter.
struct ByName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace ei::testing
