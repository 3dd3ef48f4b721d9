// The cost sheet's window ("Form2"): prices the design that Module1 holds.
// Its print button prints the design sheet; its background leads back.
#pragma once

#include <functional>
#include <string>

#include "sheets/cost_sheet.h"
#include "ui/forms/sheet_form.h"
#include "ui/order/order.h"

namespace ei::gui {

class CostWindow : public SheetForm {
    Q_OBJECT

public:
    // `longDate` gives today's date as the sheets write it.
    CostWindow(Order& order, std::function<std::string()> longDate);

    CostSheet& sheet() { return order_.cost(); }
    const CostSheet& sheet() const { return order_.cost(); }
    void compute();
    // Shows the prices that the program filled in grey, the typed ones black.
    void showFilledIn();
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

private:
    void command(const QString& button);

    Order& order_;
    std::function<std::string()> longDate_;
};

}  // namespace ei::gui
