// A sheet drawn from its layout table and a snapshot of its record, without
// widgets: the background, the surface lines, the ruling, and every control
// as the sheet's window shows it (text boxes, lists, option groups with their
// options, captions, buttons), each field showing the start of its text, cut
// at its right edge (the text drawn is whole). The PDF, its preview and
// eicalc draw the sheets this one way.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <QColor>
#include <QList>
#include <QRegion>

#include "layout/form_layout.h"
#include "paper/sheet_surface.h"
#include "sheets/cost_sheet.h"
#include "sheets/sheet_record.h"

class QPainter;

namespace ei::gui {

// The corner of a field the program chose.
inline constexpr int kChosenMarkSize = 7;  // its legs [px]
inline const QColor kChosenColour{0, 70, 230};

// How a field differs from its row: its text colour (invalid: the row's),
// slanted text, and the corner of a choice of the program.
struct FieldLook {
    QColor text;
    bool italic = false;
    bool chosen = false;
};

struct SheetPicture {
    const FormLayout* layout = nullptr;
    std::span<const FieldSpec> fields;
    std::span<const OptionSpec> options;  // option captions; an option without one shows its name
    SheetRecord::Texts texts;             // by FieldId
    std::vector<FieldLook> looks;         // by FieldId
    QList<SheetSurface::ShownLine> lines;
};

// The picture of `record` as it stands, with the lines of `surface`.
SheetPicture sheetPicture(const SheetRecord& record, const FormLayout& layout, std::span<const OptionSpec> options,
                          const SheetSurface& surface);

// A dark grey, upright: readable on the bright green of the price fields
// (contrast above 4.5), yet plainly not the black of a typed price.
inline const QColor kFilledInText{80, 80, 80};

// The cost sheet as it stands: a price the price list filled in in its grey.
SheetPicture costSheetPicture(const CostSheet& sheet, const FormLayout& layout);

// The ruled lines and boxes of a sheet that touch `asked`: opaque black
// without antialiasing, so a picture of them puts down the same pixels.
void drawRuling(QPainter& painter, const FormLayout& layout, const QRegion& asked);

// The whole sheet in pixels at 96 dpi from the painter's origin.
void paintSheet(QPainter& painter, const SheetPicture& picture);

}  // namespace ei::gui
