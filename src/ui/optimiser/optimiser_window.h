// The window 优化: the cheapest designs of the open order within its limits,
// searched over core, stack, B, wire metal and bobbin shape on copies of the
// order's sheets, off the window thread on every core. A table (sortable,
// the front marked) and a chart; the result is kept until the order
// changes, then shown grey as stale. 用于本订单 hands the chosen candidate to
// the design sheet.
#pragma once

#include <memory>
#include <optional>

#include <QCheckBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include "explore/optimise_search.h"
#include "order/order.h"
#include "ui/optimiser/optimiser_chart.h"
#include "ui/optimiser/optimiser_model.h"

namespace ei::gui {

class OptimiserWindow : public QWidget {
    Q_OBJECT

public:
    explicit OptimiserWindow(const Order& order, QWidget* parent = nullptr);
    ~OptimiserWindow() override;

    // Fills the limits with the order's defaults (the rise of its insulation
    // class above its ambient, its 调整率) and the shape with the sheet's.
    void takeOrderDefaults();
    // Searches with the space and limits as the window shows them; a text
    // that is not one its field takes is named in the note and nothing runs.
    void search();
    void cancel();
    bool isSearching() const { return watcher_.isRunning(); }
    // Waits for the search and shows it.
    void finishSearch();

    OptimiserModel& model() { return model_; }
    QTableView& table() { return *table_; }
    OptimiserChart& chart() { return *chart_; }
    const OptimiseCounts& counts() const { return counts_; }

signals:
    // A search ended (done, cancelled or refused) and is shown.
    void searched();
    // The candidate to type into the design sheet and press.
    void applyCandidate(const ei::Candidate& candidate, bool keepDiameters);

private:
    struct Snapshot;
    struct SearchInputs;
    std::optional<OptimiseSpace> readSpace();
    std::optional<OptimiseLimits> readLimits();
    void showSearch();
    void showProgress();
    void showCounts();
    void checkStale();
    void applySelected();
    std::optional<QPointF> currentDesign() const;
    Snapshot snapshot() const;

    const Order& order_;
    OptimiserModel model_;
    QSortFilterProxyModel sorted_;
    QLineEdit* lowestB_;
    QLineEdit* stepB_;
    QCheckBox* metals_[3];
    QCheckBox* shapes_[3];
    QCheckBox* keepDiameters_;
    QCheckBox* limitOn_[kOptimiseLimitCount];
    QLineEdit* limitValue_[kOptimiseLimitCount];
    QCheckBox* regulationOfLoad_;
    QPushButton* start_;
    QPushButton* cancel_;
    QPushButton* apply_;
    QProgressBar* progress_;
    QLabel* note_;
    QLabel* countsLabel_;
    QTableView* table_;
    OptimiserChart* chart_;
    QFutureWatcher<OptimiseResult> watcher_;
    std::shared_ptr<OptimiseControl> control_;
    std::shared_ptr<const SearchInputs> inputs_;  // of the search running or last run
    QTimer progressTimer_;
    OptimiseCounts counts_;
    OptimiseLimits shownLimits_;
    bool searchedKeepDiameters_ = false;      // 保留线径 of the search whose rows are shown
    std::unique_ptr<Snapshot> searchedFrom_;  // the order as the rows shown were searched from
};

}  // namespace ei::gui
