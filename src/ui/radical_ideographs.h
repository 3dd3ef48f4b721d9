// Which unified ideograph a CJK radical character stands for. A font that
// draws 心 and the radical ⼼ with one glyph lets a PDF writer name either;
// text searches need the ideograph.
#pragma once

namespace ei::gui {

// The ideograph of a Kangxi or supplement radical; 0 for any other character.
char16_t ideographOfRadical(char16_t radical);

}  // namespace ei::gui
