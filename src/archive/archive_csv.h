// The archive's versions as CSV (RFC 4180: CRLF line ends, a field quoted
// when it holds a comma, a quote or a line break), UTF-8, one header line.
// A cell of 定货单位, 联系人, file, 定货日期 or 交货日期 that a spreadsheet
// would take for a formula gets a leading '; what is not text is U+FFFD.
#pragma once

#include <QByteArray>
#include <vector>

#include "archive/order_archive.h"
#include "files/version_comparison.h"

namespace ei::archive {

QByteArray archiveCsv(const std::vector<ArchiveRow>& rows);

// Two versions compared, with the header section,field,caption,old,new;
// every cell guarded as --list guards its cells.
QByteArray comparisonCsv(const std::vector<FieldDifference>& rows);

// A version's status after a step: id, status, revision.
QByteArray stepCsv(const VersionRecord& record);

}  // namespace ei::archive
