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

// The caption of a column of the data set's files; the column's own name
// when it has none.
std::string dataSetColumnCaption(std::string_view column, Language language = Language::Chinese);

}  // namespace ei
