// The pages of the test plan (测试规范) and of the sample approval's
// cover (承认书) and section drawing, laid out as the other documents' pages:
// title, the order's header, the note of a sheet changed since the press.
#pragma once

#include <QString>
#include <QStringList>

#include "documents/approval.h"
#include "documents/test_plan.h"
#include "documents/winding_card.h"
#include "paper/pdf_document.h"

namespace ei::gui {

// The tests as a table with an empty 实测 column for the tester, the rules above it.
PdfPage testPage(const TestPlan& tests, const QStringList& header, const QString& edited);

// The cover: the order and product, the documents it holds, the supplier's
// and the customer's signature boxes.
PdfPage approvalCoverPage(const ApprovalCover& cover, const QStringList& header, const QString& edited);

// The card's sections drawn to scale on a page of their own.
PdfPage sectionDrawingPage(const WindingCard& card, const QStringList& header, const QString& edited);

}  // namespace ei::gui
