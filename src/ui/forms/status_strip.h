// The strip below each sheet: the state of the order in one line, the same
// on both sheets. It tells the outcome of the last press (or the verdict a
// file was saved with), the fill past the sheet's advice, whether the inputs
// shown are still those of the last press, whether the quote is for this
// design, the data set and price-list version the order uses (and a newer
// version of it, when the archive holds one), the date of its price list
// (marked when more than a year old at the compute), and the last message of
// the file and archive commands.
#pragma once

#include <QLabel>
#include <QString>

#include "order/order_status.h"

namespace ei::gui {

// The strip's text of a status.
QString statusText(const OrderStatus& status);

// Its text (and tooltip) is the whole status; what it draws is shownText().
class StatusStrip : public QLabel {
public:
    static constexpr int kHeight = 24;  // [px]

    explicit StatusStrip(QWidget* parent);
    void showStatus(const OrderStatus& status);
    // What fits in the strip: the whole status, or the older parts cut short
    // with "…" so that the newest message stays whole.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OrderStatus status_;
};

}  // namespace ei::gui
