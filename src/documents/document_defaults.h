// The document settings a new order starts with: the built-in defaults, with
// the build limit of the order's data set where it gives one.
#pragma once

#include "dataset/data_set.h"
#include "sheets/document_settings.h"

namespace ei {

DocumentSettings defaultDocumentSettings(const DataSet& dataSet);

}  // namespace ei
