#include "app/man_page_text.h"

namespace ei {

std::string manPageText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '-') out += "\\-";
        else if (c == '\\') out += "\\e";
        else out += c;
    }
    return out;
}

}  // namespace ei
