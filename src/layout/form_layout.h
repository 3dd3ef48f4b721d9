// A sheet's window as data: one row per control, in tab order (row by row
// across the sheet). Positions and sizes are in twips from the top left of
// the client area (15 twips make one pixel at 96 dpi). Fields take their
// default texts, list items and option captions from the sheet's record
// tables; the layout says only where and how they are shown.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "sheets/sheet_record.h"

namespace ei::gui {

enum class ControlKind : std::uint8_t {
    Field,     // a field of the record: text box, list or row label by its kind
    Frame,     // an option group of the record, titled with its label
    Option,    // an option of a group; x, y relative to its group
    Caption,   // fixed text
    Vertical,  // fixed text written top to bottom, its characters spread over the height
    Button,    // a command; `text` is its caption
    Line,      // ruled line from (x, y) to (x + w, y + h); `pen` is its width [px]
    Box,       // ruled rectangle; `pen` is its width [px]
};

enum class FontRole : std::uint8_t {
    Base,     // captions and fields: Noto Sans CJK SC 9 pt
    Heading,  // the design sheet's heading: 华文新魏 18 pt bold
    Title,    // the cost sheet's heading: 楷体_GB2312 18 pt bold
    Button,   // Arial 9 pt
    Bold,     // Arial 9 pt bold
};

enum class Align : std::uint8_t { Left, Center, Right, Wrap };  // Wrap: centred, broken at spaces

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool none = false;  // transparent: the window shows through
};

inline constexpr Rgb kClear{0, 0, 0, true};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kLightGreen{192, 255, 192};
inline constexpr Rgb kLightCyan{192, 255, 255};
inline constexpr Rgb kCyan{128, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kLightYellow{255, 255, 192};
inline constexpr Rgb kPink{255, 192, 192};

struct ControlRow {
    std::string_view name;  // objectName; for fields, frames and options the record's name
    ControlKind kind;
    int x, y, w, h;  // [twips]
    Rgb back, fore;
    FontRole font;
    Align align;
    int pen;                // line width [px], lines and boxes only
    std::string_view text;  // captions and buttons; empty for record fields
};

// What a drop onto an option group selects.
struct DropRule {
    std::string_view group;
    std::string_view option;
};

// The tooltip of an input field: what it means, in which unit, and what a 0
// asks for.
struct FieldHint {
    std::string_view name;
    std::string_view text;
};

// A whole window: its title, client size [twips] and controls.
struct FormLayout {
    std::string_view title;
    int width, height;
    std::span<const ControlRow> controls;
    std::span<const DropRule> drops;
    std::span<const FieldHint> hints;
};

inline constexpr int kTwipsPerPixel = 15;

// Row makers, so that a layout reads as a table.
namespace rows {
constexpr ControlRow field(std::string_view name, int x, int y, int w, int h, Rgb back, Rgb fore = kBlack,
                           Align align = Align::Left) {
    return {name, ControlKind::Field, x, y, w, h, back, fore, FontRole::Base, align, 0, {}};
}
constexpr ControlRow caption(std::string_view name, int x, int y, int w, int h, std::string_view text,
                             Align align = Align::Right, Rgb back = kClear, Rgb fore = kBlack,
                             FontRole font = FontRole::Base) {
    return {name, ControlKind::Caption, x, y, w, h, back, fore, font, align, 0, text};
}
constexpr ControlRow vertical(std::string_view name, int x, int y, int w, int h, std::string_view text) {
    return {name, ControlKind::Vertical, x, y, w, h, kClear, kBlack, FontRole::Bold, Align::Center, 0, text};
}
constexpr ControlRow button(std::string_view name, int x, int y, std::string_view text) {
    return {name, ControlKind::Button, x, y, 800, 375, kClear, kBlack, FontRole::Button, Align::Center, 0, text};
}
constexpr ControlRow frame(std::string_view name, int x, int y, int w, int h, Rgb back = kWhite) {
    return {name, ControlKind::Frame, x, y, w, h, back, kBlack, FontRole::Base, Align::Left, 0, {}};
}
constexpr ControlRow option(std::string_view name, int x, int y, int w, int h = 255) {
    return {name, ControlKind::Option, x, y, w, h, kClear, kBlack, FontRole::Base, Align::Left, 0, {}};
}
constexpr ControlRow hline(std::string_view name, int x, int y, int w, int pen = 1) {
    return {name, ControlKind::Line, x, y, w, 0, kClear, kBlack, FontRole::Base, Align::Left, pen, {}};
}
constexpr ControlRow vline(std::string_view name, int x, int y, int h, int pen = 1) {
    return {name, ControlKind::Line, x, y, 0, h, kClear, kBlack, FontRole::Base, Align::Left, pen, {}};
}
constexpr ControlRow box(std::string_view name, int x, int y, int w, int h, int pen) {
    return {name, ControlKind::Box, x, y, w, h, kClear, kBlack, FontRole::Base, Align::Left, pen, {}};
}
}  // namespace rows

// Checks a layout against its record at compile time: every field, group
// and option of the record is placed exactly once, and every placed name
// belongs to the record.
consteval bool placesRecordOnce(std::span<const ControlRow> layout, std::span<const FieldSpec> fields) {
    auto count = [&](std::string_view name, ControlKind kind) {
        int n = 0;
        for (const ControlRow& row : layout) n += (row.name == name && row.kind == kind) ? 1 : 0;
        return n;
    };
    for (const FieldSpec& f : fields) {
        const ControlKind kind = f.kind == FieldKind::OptionGroup ? ControlKind::Frame : ControlKind::Field;
        if (count(f.name, kind) != 1) return false;
        if (f.kind != FieldKind::OptionGroup) continue;
        for (std::string_view option : f.items) {
            if (count(option, ControlKind::Option) != 1) return false;
        }
    }
    for (const ControlRow& row : layout) {
        if (row.kind != ControlKind::Field && row.kind != ControlKind::Frame && row.kind != ControlKind::Option)
            continue;
        bool known = false;
        for (const FieldSpec& f : fields) {
            if (f.name == row.name) known = true;
            for (std::string_view option : f.items) {
                if (f.kind == FieldKind::OptionGroup && option == row.name) known = true;
            }
        }
        if (!known) return false;
    }
    return true;
}

// Every drop rule names an option group of the record and one of its options.
consteval bool dropsSelectOwnOptions(std::span<const DropRule> drops, std::span<const FieldSpec> fields) {
    for (const DropRule& d : drops) {
        bool ok = false;
        for (const FieldSpec& f : fields) {
            if (f.name != d.group || f.kind != FieldKind::OptionGroup) continue;
            for (std::string_view option : f.items) ok = ok || option == d.option;
        }
        if (!ok) return false;
    }
    return true;
}

// Every field the user types an input into (input or both) has one hint, and
// every hint names such a field.
consteval bool hintsEveryInput(std::span<const FieldHint> hints, std::span<const FieldSpec> fields) {
    for (const FieldSpec& f : fields) {
        if (f.kind == FieldKind::OptionGroup) continue;
        const bool input = f.role == FieldRole::Input || f.role == FieldRole::Both;
        int n = 0;
        for (const FieldHint& h : hints) n += h.name == f.name ? 1 : 0;
        if (n != (input ? 1 : 0)) return false;
    }
    for (const FieldHint& h : hints) {
        bool known = false;
        for (const FieldSpec& f : fields) known = known || f.name == h.name;
        if (!known) return false;
    }
    return true;
}

}  // namespace ei::gui
