// One version of an order as the archive keeps it: the whole design file and
// the texts it is listed and searched by.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "design/press_result.h"
#include "files/design_file.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"

namespace ei::archive {

// What the design file does not hold: taken from the program when storing.
struct OrderState {
    QString verdict;  // the line of the last calculation's verdict, empty before one
    QString rise;     // the sheet's temperature rise, listed when no press stands behind the sheet
    QString quote;    // the cost sheet's quote, empty unless it was computed
    // The press whose results the sheet shows (none before a press, after an
    // edit, or for a version opened and stored again): U1, P2, the rise, the
    // windings and the core are listed from it as that press wrote them. The
    // notes (customer, dates, quantity) are the stored file's, as typed now.
    const FinishedPress* press = nullptr;
};

struct OrderEntry {
    QString orderId;
    QString filePath;  // empty for an order without a file
    QString designFile;
    QString customer, contact, orderDate, deliveryDate, quantity;
    QString u1, windings, p2, core;
    QString verdict, rise, quote;
    std::optional<double> u1Value, p2Value;
    QString searchText;          // every field text of both sheets, case-folded
    QString reason;              // 变更说明
    std::optional<qint64> base;  // the stored version the order was opened from
};

// Gives `info` a new order id unless it has one.
void ensureOrderId(DesignFileInfo& info);
QString newOrderId();

// An order id is a UUID, 8-4-4-4-12 hex digits in either case.
bool isOrderId(const QString& id);

// A version stored by an earlier program may carry another order id. Gives
// `info` a new id in that case (a UUID in capitals is only written in lower
// case) and returns what to tell the user, else an empty text.
QString settleOrderId(DesignFileInfo& info);

// The design file text of an archived version with an order line whose id
// is not a UUID left out, so that it opens as an order without id; `oldId`
// gets that id.
QString withoutForeignOrderId(const QString& designFile, QString& oldId);

// Case-folds a search text (Latin letters and every other cased script).
QString foldForSearch(const QString& text);

struct EntryResult {
    std::optional<OrderEntry> entry;
    QString error;  // a field whose text cannot go into the file, in Chinese
};

// The entry of both sheets; `info` must carry the order id.
EntryResult orderEntry(const DesignSheet& design, const CostSheet& cost, const DesignFileInfo& info,
                       const QString& filePath, const OrderState& state);

}  // namespace ei::archive
