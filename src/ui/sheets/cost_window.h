// The cost sheet's window ("Form2"): prices the design that Module1 holds.
// Its print button prints the design sheet; its background leads back.
#pragma once

#include "sheets/cost_sheet.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

class DesignWindow;

class CostWindow : public SheetForm {
    Q_OBJECT

public:
    explicit CostWindow(DesignWindow& design);

    CostSheet& sheet() { return sheet_; }
    const CostSheet& sheet() const { return sheet_; }
    void compute();
    // Shows the prices that the program filled in grey, the typed ones black.
    void showFilledIn();
    // Whether compute has priced the design since the order started (a
    // later refused price leaves the quote shown).
    bool computed() const { return computed_; }
    void forgetComputed() { computed_ = false; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void command(const QString& button);

    DesignWindow& design_;
    CostSheet sheet_;
    bool computed_ = false;
};

}  // namespace ei::gui
