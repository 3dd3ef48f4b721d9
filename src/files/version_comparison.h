// Two versions of an order side by side: the fields in which they differ,
// section by section, as the sheets hold them (texts, in the sheets' units).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/design_file.h"

namespace ei {

// One version as its design file holds it.
struct OrderVersion {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
};

// A field of both versions. `section` is one of "design" (the design
// sheet's inputs), "results" (the fields a press writes), "cost",
// "data-set" and "documents"; `field` is the name a design file gives it.
struct FieldDifference {
    std::string section, field, caption, oldText, newText;

    bool operator==(const FieldDifference&) const = default;
};

// Reads a stored version's file as an archived version opens: a text that
// breaks the text rules is taken as it is. The error names the line.
std::optional<DesignFileError> readOrderVersion(std::string_view text, OrderVersion& version);

// The fields of `older` and `newer` in the order of the sheets; only those
// that differ unless `allFields`.
std::vector<FieldDifference> compareVersions(const OrderVersion& older, const OrderVersion& newer, bool allFields);

// A field the archive records of a version beside its file (its status,
// revision, author, reason, base and the steps taken), with its caption.
struct RecordedField {
    std::string field, caption, text;
};

// The section "status": the recorded fields of both versions, field by
// field as `older` lists them; only those that differ unless `allFields`.
std::vector<FieldDifference> compareRecords(const std::vector<RecordedField>& older,
                                            const std::vector<RecordedField>& newer, bool allFields);

// Whether any row differs.
bool anyDifference(const std::vector<FieldDifference>& rows);

}  // namespace ei
