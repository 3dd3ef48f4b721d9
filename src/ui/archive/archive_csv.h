// The archive's versions as CSV (RFC 4180: CRLF line ends, a field quoted
// when it holds a comma, a quote or a line break), UTF-8, one header line.
#pragma once

#include <QByteArray>
#include <vector>

#include "archive/order_archive.h"

namespace ei::archive {

QByteArray archiveCsv(const std::vector<ArchiveRow>& rows);

}  // namespace ei::archive
