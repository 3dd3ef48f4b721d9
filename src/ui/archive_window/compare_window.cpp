/*
 * Shows the fields of two versions side by side, grouped by section, and prints the listing or
 * exports it as PDF. fill builds the tree from rows_ and the checkbox; lines reads the text back
 * from the tree, so paper and PDF carry what the window shows at that moment. Headings and fields
 * are all top-level items, told apart only by the spanned first column, which fill sets and lines
 * tests.
 */
#include "ui/archive_window/compare_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string_view>

#include "ui/desktop/file_dialogs.h"
#include "ui/desktop/printing.h"
#include "ui/desktop/warning.h"
#include "ui/forms/window_keys.h"

namespace ei::gui {

namespace {

// Ties the section key of a row to its heading. The order of kSections is the order on screen, and
// a row whose key is not listed there is not shown, so a new section needs an entry.
struct SectionCaption {
    std::string_view section;
    const char* caption;
};

// clang-format off
constexpr SectionCaption kSections[] = {
    {"design",    "设计单输入"},
    {"results",   "计算结果"},
    {"cost",      "成本单"},
    {"data-set",  "资料"},
    {"documents", "文件设置"},
    {"status",    "状态与变更说明"},
};
// clang-format on

QString q(const std::string& text) { return QString::fromStdString(text); }

// A visible mark for an empty value, so that a cleared field does not look like a missing column
// on screen or in print.
QString orEmpty(const std::string& text) { return text.empty() ? QStringLiteral("（空）") : q(text); }

}  // namespace

CompareWindow::CompareWindow(std::vector<FieldDifference> rows, const QString& oldName, const QString& newName,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), rows_(std::move(rows)), oldName_(oldName), newName_(newName) {
    // Closing frees the window, so whoever opened it must not use its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("对比 - %1 / %2").arg(oldName, newName));
    closeOnKeys(*this);
    tree_ = new QTreeWidget;
    tree_->setColumnCount(3);
    tree_->setHeaderLabels({QStringLiteral("字段"), oldName, newName});
    tree_->setRootIsDecorated(false);
    allFields_ = new QCheckBox(QStringLiteral("显示全部字段"));
    auto* printButton = new QPushButton(QStringLiteral("打印"));
    auto* pdfButton = new QPushButton(QStringLiteral("导出 PDF…"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(allFields_, 1);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    resize(800, 600);
    connect(allFields_, &QCheckBox::toggled, this, &CompareWindow::fill);
    connect(printButton, &QPushButton::clicked, this, [this] {
        const PrintResult printed = print();
        if (!printed.ok) warn(this, QStringLiteral("打印"), printed.message);
    });
    connect(pdfButton, &QPushButton::clicked, this, &CompareWindow::exportPdf);
    // Comes last because it needs both tree_ and allFields_.
    fill();
}

// Rebuilds the whole tree on each toggle. With the box unchecked, a field of "220" in both
// versions is skipped, while "220" against "380" appears in dark red under its section.
void CompareWindow::fill() {
    tree_->clear();
    const bool all = allFields_->isChecked();
    for (const SectionCaption& section : kSections) {
        QTreeWidgetItem* heading = nullptr;
        for (const FieldDifference& row : rows_) {
            if (row.section != section.section || (!all && row.oldText == row.newText)) continue;
            // The heading is made at the first row that passes the filter, so a section without
            // such a row leaves no empty heading.
            if (!heading) {
                heading = new QTreeWidgetItem(tree_, {QString::fromUtf8(section.caption)});
                // Works only on an item already in a tree, which the constructor's tree_ argument
                // ensures.
                heading->setFirstColumnSpanned(true);
                QFont bold = heading->font(0);
                bold.setBold(true);
                heading->setFont(0, bold);
            }
            auto* item = new QTreeWidgetItem(tree_, {q(row.caption), orEmpty(row.oldText), orEmpty(row.newText)});
            if (row.oldText != row.newText) {
                for (int c = 0; c < 3; ++c) item->setForeground(c, Qt::darkRed);
            }
        }
    }
    // Keeps the window and the printout from being blank when no row was shown; being spanned,
    // this line prints like a heading.
    if (tree_->topLevelItemCount() == 0) {
        auto* item = new QTreeWidgetItem(tree_, {QStringLiteral("两个版本的字段完全相同")});
        item->setFirstColumnSpanned(true);
    }
    tree_->resizeColumnToContents(0);
}

// Starts with the window title, which names both versions. A field becomes "  caption：220 → 380".
// The three texts go into one arg call, so a "%1" inside a field's value is printed as it is and
// not replaced.
QStringList CompareWindow::lines() const {
    QStringList lines = {windowTitle(), QString()};
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree_->topLevelItem(i);
        if (item->isFirstColumnSpanned()) lines << QString() << item->text(0);
        else lines << QStringLiteral("  %1：%2 → %3").arg(item->text(0), item->text(1), item->text(2));
    }
    return lines;
}

PrintResult CompareWindow::print(QPrinter* printer) const { return printListing(lines(), printer); }

void CompareWindow::exportPdf() {
    const QString path = chooseFileToExport(*this, QStringLiteral("对比.pdf"));
    // An empty path means no file was chosen.
    if (path.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly so that the output is PDF even when the chosen name has another ending or
    // none.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(windowTitle());
    const PrintResult written = print(&printer);
    if (!written.ok) warn(this, QStringLiteral("导出 PDF"), written.message);
}

}  // namespace ei::gui
