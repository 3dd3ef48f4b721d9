// Every document page in the frame of the order's version: the revision and
// status at its foot, "草稿 — 未发布" across it unless the version is a release
// not edited since, and the datasheet's signature boxes; read back from the
// PDF with pdftotext.
#include <QTemporaryDir>
#include <QTest>

#include "order/order.h"
#include "paper/order_document.h"
#include "paper/pdf_document.h"
#include "sheets/scripted_services.h"
#include "support/pdf_tools.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// The services, the costing and the printed paper all get this one date, so the expected texts do
// not depend on the day of the run.
const std::string kDate = "2026-12-22";
const QString kMark = QStringLiteral("草稿 — 未发布");

// A version that is in the archive. A plain DocumentRevision{} stands for an order never stored,
// so `stored` has to be set here for each row that expects a foot.
DocumentRevision stored(VersionStatus status, const std::string& letter = {}, bool edited = false) {
    DocumentRevision r;
    r.stored = true;
    r.status = status;
    r.revision = letter;
    r.editedSinceOpen = edited;
    return r;
}

// The order's three document pages as the PDF's reader sees them.
QStringList documentTexts(const Order& order, const QString& path) {
    OrderPaper paper;
    paper.date = kDate;
    const PrintResult written = writeOrderPdf(orderDocument(order, paper), path);
    // A failure comes back as a one-element list, so the callers' page count check stops the test
    // before they index a page that is not there.
    if (!written.ok) return {written.message};
    const PdfFacts pdf = readPdf(path);
    // Pages ahead of the documents are cut off, so index 0 in the callers is the first document
    // page.
    const qsizetype first = firstDocumentPage(pdf.texts);
    if (!pdf.error.isEmpty() || first < 0) return {pdf.error};
    return pdf.texts.mid(first);
}

}  // namespace

// Lets the data rows carry a revision in a QVariant; the macro has to stand at global scope,
// outside the anonymous namespace.
Q_DECLARE_METATYPE(ei::DocumentRevision)

class DocumentFrameTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests and skips them if it fails. Both calls return a
    // variant, and an alternative other than the finished press or the priced design counts as
    // failure.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        ScriptedServices services({}, kDate);
        QVERIFY(std::holds_alternative<FinishedPress>(order_.compute(services, std::vector<std::string>{})));
        QVERIFY(std::holds_alternative<PricedDesign>(order_.computeCost(kDate)));
    }
    void markAndFoot_data();
    void markAndFoot();
    void signatureBoxes_data();
    void signatureBoxes();
    void inspectionFigures();

private:
    QTemporaryDir dir_;
    // Shared by all tests and their rows, so each test sets its own revision before printing.
    Order order_;
};

// Two rows go without the mark: the unedited release, and the order never stored, which has no
// foot either. The same release edited afterwards is marked again.
void DocumentFrameTests::markAndFoot_data() {
    QTest::addColumn<DocumentRevision>("revision");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("foot");  // empty: none
    QTest::newRow("never stored") << DocumentRevision{} << false << QString();
    QTest::newRow("stored draft") << stored(VersionStatus::Draft) << true << QStringLiteral("版本 —　状态 草稿");
    QTest::newRow("in review") << stored(VersionStatus::InReview) << true << QStringLiteral("版本 —　状态 待审核");
    QTest::newRow("approved") << stored(VersionStatus::Approved) << true << QStringLiteral("版本 —　状态 已批准");
    QTest::newRow("released") << stored(VersionStatus::Released, "A") << false << QStringLiteral("版本 A　状态 已发布");
    QTest::newRow("released, edited") << stored(VersionStatus::Released, "B", true) << true
                                      << QStringLiteral("版本 B　状态 已发布（发布后已修改）");
    QTest::newRow("superseded") << stored(VersionStatus::Superseded, "A") << true
                                << QStringLiteral("版本 A　状态 已替代");
}

// Every page of the documents alike, the sample approval's included.
void DocumentFrameTests::markAndFoot() {
    QFETCH(DocumentRevision, revision);
    QFETCH(bool, marked);
    QFETCH(QString, foot);
    order_.setRevision(revision);
    const QStringList pages = documentTexts(order_, dir_.filePath(QStringLiteral("frame.pdf")));
    const QStringList titles{QStringLiteral("绕线工艺单"), QStringLiteral("规格书"), QStringLiteral("测试规范"),
                             QStringLiteral("报价核算"),   QStringLiteral("报价单"), QStringLiteral("承认书")};
    // Checked first because QCOMPARE leaves the test on a mismatch.
    QCOMPARE(pages.size(), kFittedDocumentPages);
    for (int i = 0; i < pages.size(); ++i) {
        const QString& text = pages[i];
        // Titles are checked on the first six pages; the ones after them are checked for mark and
        // foot alone.
        if (i < titles.size()) QVERIFY2(text.contains(titles[i]), qPrintable(text));
        // Comparing with `marked` tests the mark's absence as well as its presence.
        QVERIFY2(text.contains(kMark) == marked, qPrintable(text));
        // simplified() turns the full-width space in the expected foot into a plain one, to match
        // the page text.
        if (foot.isEmpty()) QVERIFY2(!text.contains(QStringLiteral("状态 ")), qPrintable(text));
        else QVERIFY2(text.contains(foot.simplified()), qPrintable(foot + QStringLiteral(" not in: ") + text));
    }
}

// Expected lines are the boxes read across, so an unsigned box leaves no gap: with only 编制 signed,
// 张工 is followed directly by 日期. With nobody signed, 姓名 and 日期 stand side by side.
void DocumentFrameTests::signatureBoxes_data() {
    QTest::addColumn<DocumentRevision>("revision");
    QTest::addColumn<QStringList>("expected");
    DocumentRevision released = stored(VersionStatus::Released, "A");
    released.compiled = {"张工", "2026-12-01"};
    released.reviewed = {"李审", "2026-12-02"};
    released.approved = {"王批", "2026-12-03"};
    QTest::newRow("released") << released
                              << QStringList{"编制 审核 批准",
                                             "姓名 张工 李审 王批 日期 2026-12-01 2026-12-02 2026-12-03"};
    DocumentRevision draft = stored(VersionStatus::Draft);
    draft.compiled = {"张工", "2026-12-01"};
    QTest::newRow("draft, only compiled") << draft << QStringList{"编制 审核 批准", "姓名 张工 日期 2026-12-01"};
    QTest::newRow("never stored") << DocumentRevision{} << QStringList{"未存入档案", "编制 审核 批准 姓名 日期"};
}

// The boxes hold who signed and when, and stay empty until signed.
void DocumentFrameTests::signatureBoxes() {
    QFETCH(DocumentRevision, revision);
    QFETCH(QStringList, expected);
    order_.setRevision(revision);
    const QStringList pages = documentTexts(order_, dir_.filePath(QStringLiteral("signed.pdf")));
    QCOMPARE(pages.size(), kFittedDocumentPages);
    // Index 1 is the datasheet, second in the order of titles that markAndFoot checks.
    for (const QString& line : expected)
        QVERIFY2(pages[1].contains(line), qPrintable(line + QStringLiteral(" not in: ") + pages[1]));
}

// The part numbers, the core pack's outline (EI-35: 35 × 29.5 of the
// catalogue, the press's 13.5 mm stack) and P1's 1980 Ω at 20 °C with
// ±10 %: 1782 to 2178 Ω (出厂资料 states copper at 20 °C).
void DocumentFrameTests::inspectionFigures() {
    // Works on a copy, so settings other than the two part numbers stay as the order has them.
    DocumentSettings settings = order_.info().documents;
    settings.partNumber = "EI35-0012";
    settings.customerPartNumber = "客-778";
    order_.setDocumentSettings(settings);
    // Clears the revision an earlier test left in the shared order.
    order_.setRevision({});
    const QStringList pages = documentTexts(order_, dir_.filePath(QStringLiteral("inspection.pdf")));
    // Reset before the first check, since a failing check returns at once and would leave the part
    // numbers in the shared order.
    order_.setDocumentSettings({});
    QCOMPARE(pages.size(), kFittedDocumentPages);
    for (const QString& line :
         {QStringLiteral("本厂料号：EI35-0012 客户料号：客-778"),
          QStringLiteral("外形尺寸（叠片宽 × 高 × 叠厚）：35 × 29.5 × 13.5 mm"),
          QStringLiteral("P1 1980 20 1980 1782 2178"), QStringLiteral("导线 铜，k = 234.5；公差 ±10 %")})
        QVERIFY2(pages[1].contains(line), qPrintable(line + QStringLiteral(" not in: ") + pages[1]));
    // The customer's 报价单 and the 承认书's cover carry the same part numbers.
    for (const int page : {4, 5})
        QVERIFY2(pages[page].contains(QStringLiteral("EI35-0012")) && pages[page].contains(QStringLiteral("客-778")),
                 qPrintable(pages[page]));
}

QTEST_MAIN(DocumentFrameTests)
#include "document_frame_tests.moc"
