#include "documents/document_defaults.h"

namespace ei {

DocumentSettings defaultDocumentSettings(const DataSet& dataSet) {
    DocumentSettings settings;
    if (dataSet.buildLimit) settings.buildLimit = *dataSet.buildLimit;
    return settings;
}

}  // namespace ei
