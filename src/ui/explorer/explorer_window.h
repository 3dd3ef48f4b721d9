// The window 选型: every core of the catalogue for the design sheet's order,
// as a table with filters, a chart and the winding window of the selected
// row. A row applied goes to the design sheet as 清零 and the core typed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

#include "explore/core_sweep.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "ui/documents/winding_window_view.h"
#include "ui/explorer/explorer_chart.h"
#include "ui/explorer/explorer_model.h"

namespace ei::gui {

// What a sweep reads: the sheets, Module1, the prompt for the 王字 section
// question, today's date and the order's catalogue (none: the built-in one).
struct ExplorerSource {
    std::function<const DesignSheet&()> sheet;
    std::function<const Module1&()> module1;
    std::function<const CostSheet&()> cost;
    std::function<std::string(const std::string&)> prompt;
    std::function<std::string()> date;
    std::function<const Catalogue&()> catalogue;
    std::function<const PriceList&()> prices;            // the order's price list
    std::function<std::vector<FieldId>()> editedPrices;  // the prices its user typed
};

class ExplorerWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExplorerWindow(ExplorerSource source, QWidget* parent = nullptr);
    ~ExplorerWindow() override;

    // Sweeps the sheets as they stand now; asks the 王字 section question
    // first when the sheet has that bobbin. The sweep runs on copies off the
    // window thread; the table and the chart are filled when it ends. A
    // request while one runs sweeps again, with the sheets as they stand
    // then, once it ends; only that sweep is shown.
    void sweep();
    // Sweeps again with the answer already given.
    void resweep();
    // A sweep was asked for whose rows are not shown yet.
    bool isSweeping() const { return !shown_; }
    // Waits for the sweeps asked for and shows the last.
    void finishSweep();

    ExplorerModel& model() { return model_; }
    ExplorerFilter& filter() { return filter_; }
    QTableView& table() { return *table_; }
    ExplorerChart& chart() { return *chart_; }
    WindingWindowView& picture() { return *picture_; }
    // Selects a row of the model (source row) in the table.
    void selectRow(int row);

signals:
    // A sweep ended and its rows are shown.
    void swept();
    // Size and stack to type into the cleared design sheet; both "0" for
    // the automatic design.
    void applyCore(const QString& size, const QString& stack);

private:
    void startSweep();
    void showSweep();
    // Each column as wide as its contents, a text column at most as wide
    // as its longest verdict.
    void sizeColumns();
    void showSelected();
    void applyFilter();
    void showInChart();

    ExplorerSource source_;
    std::string sectionAnswer_ = "0";
    ExplorerModel model_;
    ExplorerFilter filter_;
    QLabel* note_;
    QCheckBox* keepDiameters_;
    QCheckBox* onlyFits_;
    QLineEdit* maxRise_;
    QLineEdit* maxQuote_;
    QTableView* table_;
    ExplorerChart* chart_;
    WindingWindowView* picture_;
    QFutureWatcher<std::vector<SweepRow>> watcher_;
    bool again_ = false;  // asked for while a sweep ran
    bool shown_ = true;   // the rows of the sweep watched are shown
    QString noteText_;    // the line above the table for that sweep
};

}  // namespace ei::gui
