// The window 选型: every core of the catalogue for the open order, as a table
// with filters, a chart and the winding window of the selected row. A row
// applied goes to the design sheet as 清零 and the core typed. It sweeps the
// order's sheets with its data set, and again when the order takes another.
#pragma once

#include <optional>
#include <string>

#include <QCheckBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

#include "explore/core_sweep.h"
#include "order/order.h"
#include "ui/documents/winding_window_view.h"
#include "ui/explorer/explorer_chart.h"
#include "ui/explorer/explorer_model.h"

namespace ei::gui {

class ExplorerWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExplorerWindow(const Order& order, QWidget* parent = nullptr);
    ~ExplorerWindow() override;

    // Sweeps the sheets as they stand now. The sweep runs on copies off the
    // window thread; the table and the chart are filled when it ends. When
    // its presses ask the 王字 section question, the window asks it and
    // sweeps again with the answer. A request while one runs sweeps again,
    // with the sheets as they stand then, once it ends; only that sweep is
    // shown.
    void sweep();
    // Sweeps again with the section answer already given.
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

    const Order& order_;
    std::optional<std::string> sectionAnswer_;  // none: not asked since sweep()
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
    QFutureWatcher<SweepOutcome> watcher_;
    bool again_ = false;   // asked for while a sweep ran
    bool shown_ = true;    // the rows of the sweep watched are shown
    bool asking_ = false;  // its section question is open
    QString noteText_;     // the line above the table for that sweep
};

}  // namespace ei::gui
