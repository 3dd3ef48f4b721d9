// The cost sheet's window ("Form2"): prices the design that Module1 holds
// with the order's data set, and 重新计价 with its newest version. Its print
// button prints the design sheet; its background leads back.
#pragma once

#include <vector>

#include "order/order.h"
#include "sheets/cost_sheet.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

class CostWindow : public SheetForm {
    Q_OBJECT

public:
    // The cost sheet of `order`, which outlives it.
    explicit CostWindow(Order& order);
    ~CostWindow() override;

    CostSheet& sheet() { return order_.cost(); }
    const CostSheet& sheet() const { return order_.cost(); }
    void compute();
    // 重新计价: the order's data set in its newest version, then compute; the
    // prices the user typed stay.
    void reprice();
    // Shows the prices that the program filled in grey, the typed ones black.
    void showFilledIn();
    // The tooltip of a price field: a price filled in while the price list
    // has a date names it ("价目表 2026-12-01").
    QString priceTip(FieldId price) const;
    // `isoToday` gives the compute's day as YYYY-MM-DD, from which the price
    // list's age is counted; the clock's by default.
    void setToday(std::function<std::string()> isoToday) { isoToday_ = std::move(isoToday); }
    // Whether compute has priced the design since the order started (a
    // later refused price leaves the quote shown).
    bool computed() const { return order_.costComputed(); }

signals:
    // Its print button prints the design sheet; its exit button and its
    // close box end the program.
    void printRequested();
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void command(const QString& button);

    Order& order_;
    std::function<std::string()> isoToday_;
    std::vector<FieldId> prices_;  // the fields the program may fill in
};

}  // namespace ei::gui
