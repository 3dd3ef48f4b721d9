// 绕线工艺单: the winding card of the order's last press that ended "能绕下",
// as a table and as the drawing of its sections, beside the settings of the
// order's documents. After a press that did not fit it says why there is no
// card. Applied settings are the order's (it becomes modified) and the card
// is laid again at once.
#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "documents/winding_card.h"
#include "ui/card/settings_form.h"

namespace ei {
class Order;
}

namespace ei::gui {

// The sections of a card, drawn to fill the widget.
class SectionView : public QWidget {
public:
    explicit SectionView(QWidget* parent = nullptr);
    void setCard(const WindingCard& card);
    const WindingCard& card() const { return card_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindingCard card_;
};

class CardWindow : public QWidget {
    Q_OBJECT

public:
    explicit CardWindow(Order& order, QWidget* parent = nullptr);

    // The card shown; no sections when there is none.
    const WindingCard& card() const { return drawing_->card(); }
    // Why there is no card; empty while one is shown.
    QString noneText() const { return none_->text(); }
    QString disagreementText() const { return disagreement_->text(); }
    SettingsForm& settings() { return *settings_; }

    // Lays the card again from the order, and shows the order's settings
    // unless the user is typing other ones.
    void refresh();

private:
    void showCard(const WindingCard& card);

    Order& order_;
    QLabel* none_ = nullptr;
    QLabel* disagreement_ = nullptr;  // the layers against the verdict
    QTableWidget* table_ = nullptr;
    SectionView* drawing_ = nullptr;
    SettingsForm* settings_ = nullptr;
};

}  // namespace ei::gui
