// Marks on the design sheet's fields, drawn by the fields themselves so that
// the printed image and the PDF's first page show them as the screen does:
// a field the program chose at a press (it was 0) carries a small blue
// corner and slanted text until it is typed over or cleared; the results of
// an earlier press are grey while the inputs differ from it. Which fields and
// whether the results are stale is the order's (sheetMarks); the PDF's sheet
// is marked from the order the same way.
#pragma once

#include <vector>

#include "paper/sheet_picture.h"
#include "sheets/design_sheet.h"

class QWidget;

namespace ei::gui {

class SheetForm;

// Marks exactly the fields in `chosen` among those a press may choose.
void showChosenFields(SheetForm& window, const std::vector<FieldId>& chosen);
// Greys the result fields, or gives them back their own colour.
void showResultsStale(SheetForm& window, const DesignSheet& sheet, bool stale);
// The tooltips of the sheet's steel (铁心材料, 心片厚度, 白片/黑片): notes
// only, unless `steelCounts` (the data set maps the steel to curve groups;
// 白片/黑片 never takes part).
void showSteelNotes(SheetForm& window, bool steelCounts);
// Whether a field shows the mark of a choice of the program.
bool showsChosenMark(const QWidget& field);

}  // namespace ei::gui
