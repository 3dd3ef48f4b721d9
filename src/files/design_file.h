// The design file: one order as UTF-8 text. It extends the sheet-file format
// (`name=text` a line, the text as it stands after the first "="; option
// groups as `FrameS11=opt9`; blank lines and lines beginning with "#" are
// skipped): the design sheet first, then a line `[cost]` and the cost sheet.
// Comment lines at the head carry what the sheets do not hold:
//
//   # ei-design 5                      format and version
//   # order: <id>                      the order's id (a UUID, written in lower case)
//   # filled: txtX1 txtX3              prices filled in from the price table
//   # verdict: 能绕下                  the verdict of the last press
//   # quote: earlier design            the cost sheet's quote priced another design
//   # layer tape: 0.05                 a setting of the documents, when not its default
//   # insulation class: B              (sheets/document_settings.h; one line each)
//   # part number: EI48-0012           本厂料号 and 客户料号 the datasheet prints,
//   # customer part number: C-778      each when not empty
//   # insulation: 加强绝缘              the insulation type, when not 基本绝缘
//   # data-set: 厂甲 (version 3)        the data set and price-list version that priced it
//   # typed: txtV3                     prices the user typed as the fresh sheet's text (a 0
//                                      over the fresh "0"), which no price list fills
//   # chosen: TxtEI txtH txtd20        fields a press chose (they were 0), not typed
//   # results: current                 the results shown are those of the inputs shown
//
// A file without the first line (a sheet of the runner) is read as version 1;
// version 1 has no verdict or quote lines, versions 1 and 2 no settings of the
// documents (they open with the defaults), versions 1 to 3 no data set (they
// open with 出厂资料) and no typed prices, versions 1 to 4 no chosen fields
// and no results line (their results open as not the inputs'). A file
// without a chosen or results line is written as version 4, and one without
// a data-set or typed line either as version 3, byte for byte as before; the
// data-set line is written only for a data set other than
// 出厂资料, and its version is the last " (version …)" of the line, so that
// a name may hold anything but a line break. A leading byte-order mark is
// skipped (none is written). Every field's text keeps the text rules
// (sheets/text_rules.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"
#include "sheets/text_rules.h"

namespace ei {

inline constexpr int kDesignFileVersion = 5;                       // the newest read and written
inline constexpr std::size_t kDesignFileMaxSize = kInputMaxBytes;  // [bytes]

// The data set and the version of its price list that priced an order.
struct DataSetRef {
    std::string name;
    std::string version;  // the price list's version text

    bool operator==(const DataSetRef&) const = default;
};

// What a design file holds besides the two sheets.
struct DesignFileInfo {
    std::string orderId;                // empty when the order has none yet
    std::string verdict;                // of the last press; empty when none was saved
    bool quoteEarlier = false;          // the quote is for an earlier design
    DocumentSettings documents;         // of the winding card, the datasheet and the quote
    std::optional<DataSetRef> dataSet;  // none: 出厂资料
    std::vector<FieldId> typedPrices;   // of the cost sheet, typed by the user: no price list fills them
    std::vector<FieldId> chosen;        // of the design sheet, chosen by a press (of kClearedFields)
    bool resultsCurrent = false;        // the results shown belong to the inputs shown
};

struct DesignFileError {
    int line = 0;         // 1 for the first line; 0 for the file as a whole
    std::string message;  // in Chinese, naming the line
};

// Reads a whole file into both sheets, the cost sheet's marks and `info`.
// Nothing changes unless the whole text is good. With `tolerated` (an
// archived version, which must open), a text that breaks the text rules is
// taken as it is and an order id that is no UUID left out, each noted there.
std::optional<DesignFileError> readDesignFile(std::string_view text, DesignSheet& design, CostSheet& cost,
                                              DesignFileInfo& info, std::vector<DesignFileError>* tolerated = nullptr);

struct DesignFileText {
    std::string text;
    std::optional<DesignFileError> error;  // a field whose text would break the file
};

// The file text of both sheets. A text that breaks the text rules cannot be
// written: the result names the field instead.
DesignFileText designFileText(const DesignSheet& design, const CostSheet& cost, const DesignFileInfo& info);

}  // namespace ei
