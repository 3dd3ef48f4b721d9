#include "app/eicalc_archive_qt.h"

#include <iostream>
#include <ostream>

#include "app/qt_run.h"

#include "archive/archive_csv.h"
#include "archive/order_archive.h"
#include "archive/store_order.h"

namespace ei {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::optional<std::string> QtRunArchive::store(const std::string& location, const DesignSheet& design,
                                               const CostSheet& cost, DesignFileInfo& info, const std::string& filePath,
                                               const RunOrderState& state) {
    startQtRun(false);
    const archive::StoreOutcome stored = archive::storeOrder(
        q(location), design, cost, info, q(filePath), {q(state.verdict), q(state.rise), q(state.quote), state.press});
    if (!stored.notice.isEmpty()) std::cerr << "eicalc: " << stored.notice.toStdString() << '\n';
    if (stored.ok) return std::nullopt;
    return stored.message.toStdString();
}

std::optional<std::string> QtRunArchive::list(const std::string& location, const std::string& text, std::ostream& out) {
    startQtRun(false);
    const archive::LocationParse where = archive::parseArchiveLocation(q(location));
    if (!where.location) return where.error.toStdString();
    QString error;
    const auto opened = archive::OrderArchive::open(*where.location, error, archive::Access::Read);
    if (!opened) return error.toStdString();
    archive::ArchiveQuery query;
    query.text = q(text);
    std::vector<archive::ArchiveRow> rows;
    if (auto failed = opened->list(query, rows)) return failed->toStdString();
    const QByteArray csv = archive::archiveCsv(rows);
    out.write(csv.constData(), csv.size());
    return std::nullopt;
}

}  // namespace ei
