// eicalc's --pdf: the order the run leaves (its sheets, Module1, its presses
// and quote), written as the window's 导出 PDF writes its order, without
// widgets.
#pragma once

#include <iosfwd>

#include "app/eicalc_run.h"
#include "order/order.h"
#include "paper/pdf_document.h"

namespace ei::gui {

// `order` (a fresh one) takes the run, each press in turn; the document is
// made of it.
OrderDocument runOrderDocument(const RunDocument& run, Order& order);

// Starts Qt on the offscreen platform when no application runs yet (unless
// QT_QPA_PLATFORM names another), then writes the document.
bool writeRunPdf(const RunDocument& document, std::ostream& err);

}  // namespace ei::gui
