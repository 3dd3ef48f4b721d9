// What the user is told of a data set's fault: "<file> 第 <line> 行 <column>
// 列：<reason>", or "<file>：<reason>" for a file as a whole; and the
// captions of its columns in the window 工厂资料.
#pragma once

#include <string>
#include <string_view>

#include "dataset/data_set_checks.h"
#include "words/language.h"

namespace ei {

// The reason alone; `value` is the text or size the check is about.
std::string dataSetReason(DataSetCheck check, std::string_view value, Language language = Language::Chinese);
std::string dataSetFaultMessage(const DataSetFault& fault, Language language = Language::Chinese);

// An order names a data set that is not at hand (`why`: no archive, or the
// archive's reason): it is computed with 出厂资料 and keeps its prices as typed.
std::string missingDataSetWarning(std::string_view name, std::string_view version, std::string_view why,
                                  Language language = Language::Chinese);
// The reasons it names: there is no archive to look in; the version is no
// number of a stored version.
std::string noArchiveReason(Language language = Language::Chinese);
std::string versionNotStoredReason(Language language = Language::Chinese);

// The caption of a column of the data set's files; the column's own name
// when it has none.
std::string dataSetColumnCaption(std::string_view column, Language language = Language::Chinese);

}  // namespace ei
