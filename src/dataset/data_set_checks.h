// The checks of a data set's cells and rows, shared by the CSV import and
// the window that edits a data set: each check once, each fault typed. The
// words of a fault are made above this layer.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

#include "base/number_rules.h"
#include "dataset/data_set.h"
#include "dataset/data_set_columns.h"

namespace ei {

enum class DataSetCheck {
    MissingFile,          // a file of the set is not there
    CannotOpen,           // a file cannot be read; `file` is its path
    CannotRead,           // the reader refused the file (no plain file, too big); `value` says why
    NotUtf8File,          // the file is not UTF-8 text (a spreadsheet's own encoding)
    WrongSeparator,       // the header holds no comma but `value`, a ';' or a tab
    TextRule,             // a cell breaks the text rules; `value` says which
    UnpairedQuote,        // a stray or unclosed quote
    MissingHeader,        // the file has no header line
    UnknownColumn,        // a header names no column of the file
    RepeatedColumn,       // a header names a column twice
    MissingColumn,        // a column of the file is not in the header
    FieldCount,           // a row has more or fewer fields than the header
    MissingNumber,        // an empty cell that must hold a number
    NotANumber,           // `value` is not a number
    BeyondSingle,         // `value` is beyond single precision, where the press reads it as single
    Negative,             // a price below 0
    NotPositive,          // a dimension or value not above 0
    StacksNotIncreasing,  // the stack heights do not increase
    UnknownCurveGroup,    // `value` names no built-in core-curve group
    TongueAndWindows,     // the centre tongue plus two windows wider than the lamination
    WindowNotLower,       // the window not lower than the lamination
    SectionTooWide,       // a bobbin section wider than the window height
    SectionTooDeep,       // a bobbin section deeper than the window width
    RepeatedSize,         // `value` is a size met before
    PriceListRows,        // price_list.csv has not exactly one row
    MissingName,          // the data set has no name
    AboveHighest,         // a build limit above kHighestBuildLimit
    BadDate,              // `value` is no date YYYY-MM-DD
    NotACoreOfTheSet,     // a core choice's size `value` is no core of the set
    NotAStackOfTheCore,   // a core choice's stack `value` is none of its core's stack heights
    RepeatedBound,        // a class's bound equal to the one on line `value`
    NoRows,               // a table that must hold rows holds none
    MissingText,          // an empty cell that must hold a name
    RepeatedGroup,        // the curve group `value` named twice
    StepsNotIncreasing,   // a curve step's from_b not above the group's step before it
    BadStrict,            // `value` is neither empty, 0 nor 1
    GroupWithoutSteps,    // the curve group `value` has no steps
    RepeatedSteelGrade,   // the material and thickness of the row on line `value`
    GroupNotInTheSet,     // `value` names no curve group of the set's own curve_groups.csv
    UnknownMetal,         // `value` is no option of 导线种类
    RepeatedMetal,        // `value` is a metal met before
    MissingMetal,         // the metal `value` has no row
    CopperInMetalPrices,  // a price row of copper outside the copper table
    MissingGrade,         // an enamel grade's row names no grade
    OverallNotAboveBare,  // an overall diameter not above its bare diameter
    GradeNotRising,       // `value`, a bare diameter, not above the grade's row before
    UnknownRule,          // `value` is no key of design_rules.csv
    RepeatedRule,         // `value` is a key met before
    NotASwitch,           // `value` is neither 1 nor 0
    NewOrderRows,         // new_order.csv has not exactly one row
    BadDayOffset,         // `value` starts with today but is neither today nor today+N
    UnknownTest,          // `value` is no test of test_rules.csv
    UnknownInsulation,    // `value` is neither 基本绝缘 nor 加强绝缘
    WrongUnit,            // the test is given in the unit `value`
    RepeatedTest,         // the test `value` given twice for one insulation type
    MissingTest,          // the test and insulation type `value` have no row
    CompanyRows,          // company.csv has not exactly one row
    VatRateAbove,         // a VAT rate above kHighestVatRate
};

// Where a fault lies and what it is. `line` 0: the file as a whole.
struct DataSetFault {
    std::string file;
    int line = 0;        // from 1
    std::string column;  // the column's name; empty where only its place is known
    int place = 0;       // the field's place from 1, when `column` is empty
    DataSetCheck check{};
    std::string value;                      // the text or size the check is about
    std::vector<std::string> offered = {};  // an unknown curve group: the groups the set has

    bool operator==(const DataSetFault&) const = default;
};

// What is wrong with one cell: the check and the text it is about (for the
// stack heights, the one height that fails).
struct CellFault {
    DataSetCheck check;
    std::string value;
};

// A cell that must hold a number: above 0, or with `atLeastZero` also 0.
std::variant<double, DataSetCheck> checkNumber(std::string_view text, bool atLeastZero);
// A size or a stack height, which the press reads in single precision: above
// 0, and still above 0 and finite once rounded to single.
std::variant<double, DataSetCheck> checkSingleNumber(std::string_view text);
// The stack heights "a;b;c": each above 0 in single precision, increasing.
std::variant<std::vector<double>, CellFault> checkStacks(std::string_view text);

// The stack heights as a cell holds them, "a;b;c", each reading back exactly.
std::string stackHeightsText(std::span<const double> heights);
// The text of one cell of a core, as the CSV file writes it.
std::string coreCellText(const CoreColumn& column, const DataCore& core);
// Sets one cell of a core from its text, the lamination width and the
// bobbin's size following the size; the fault of the text when it cannot.
std::optional<CellFault> setCoreCell(const CoreColumn& column, DataCore& core, std::string_view text);

// A fault between the numbers of one core, and the column it is named by.
struct ShapeFault {
    DataSetCheck check;
    std::string_view column;
};
std::optional<ShapeFault> checkShape(const DataCore& core);

// Sizes are told apart in single precision, as TxtEI finds them: whether
// `size` equals one of `earlier`.
bool isRepeatedSize(std::span<const double> earlier, double size);

// The sizes of a file met so far, told apart as isRepeatedSize does, each
// looked up at once however many there are.
class SizeSet {
public:
    // False when `size` was met before; else it is kept.
    bool add(double size) { return seen_.insert(toSingle(size)).second; }

private:
    std::unordered_set<float> seen_;
};

// The data set's name without the ASCII and ideographic (U+3000) spaces
// around it.
std::string trimmedName(std::string_view name);
// A price list's date: empty, or a real date YYYY-MM-DD.
bool isDateOrEmpty(std::string_view text);

}  // namespace ei
