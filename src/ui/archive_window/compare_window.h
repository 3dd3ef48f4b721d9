// 对比: two versions of an order side by side, the fields that differ per
// section (old, new), all fields at a switch; printed or exported as PDF.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "files/version_comparison.h"
#include "paper/print_result.h"

class QCheckBox;
class QPrinter;
class QTreeWidget;

namespace ei::gui {

class CompareWindow : public QWidget {
    Q_OBJECT

public:
    // `rows` holds every field of both versions (the comparison with all
    // fields); `oldName` and `newName` say which versions they are.
    CompareWindow(std::vector<FieldDifference> rows, const QString& oldName, const QString& newName,
                  QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    QCheckBox* allFieldsSwitch() const { return allFields_; }
    // The lines shown, as printed: a heading per section, a line per field.
    QStringList lines() const;
    // Prints to `printer` when given (a PDF file for the export), else to
    // the system's default printer.
    PrintResult print(QPrinter* printer = nullptr) const;

private:
    void fill();
    void exportPdf();

    std::vector<FieldDifference> rows_;
    QString oldName_, newName_;
    QTreeWidget* tree_;
    QCheckBox* allFields_;
};

}  // namespace ei::gui
