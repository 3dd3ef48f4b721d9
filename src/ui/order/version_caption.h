// What the sheets' titles say of the stored version the order is: its status
// and revision ("已发布 B 版"), and, for a frozen one changed since, that the
// next store makes a new draft. Nothing for a draft (what every store makes)
// or an order never stored.
#pragma once

#include <QString>

#include "documents/document_revision.h"

namespace ei::gui {

QString versionCaption(const DocumentRevision& revision);

}  // namespace ei::gui
