// The undo of the open order, shared by both sheets: every command that
// makes the order modified is one step (a finished edit of a field, a choice,
// 计算, 清零, 重新选择, the data set, 重新计价, the card's settings, a design
// taken from 选型). A step keeps the order's whole state before and after it,
// with the design sheet's surface lines; undoing to the saved state takes the
// modified mark back. A new order, an order opened and 另存为新订单 start with
// no steps.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include "order/order.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

class OrderUndo : public QObject {
    Q_OBJECT

public:
    // The undo of `order`: made on first use, it lives as long as the order.
    static OrderUndo& of(Order& order);
    ~OrderUndo() override;

    QUndoStack& stack() { return stack_; }
    // Runs `change` as one step named `name` ("计算"); a change inside a
    // step is part of it, and one that did nothing returns false: no step.
    void run(const QString& name, const std::function<bool()>& change);
    // The finished edits and choices of `sheet` become steps; with `surface`
    // its surface lines belong to every step (the design sheet's).
    void watch(SheetForm& sheet, bool surface = false);
    // An edit in progress in a sheet's field is a step now (before a command
    // of the order acts).
    void finishEdits();
    void undo();
    void redo();
    // No steps any more: the order starts again.
    void forget();

private:
    explicit OrderUndo(Order& order);
    // A state is taken once and shared by the step that ends with it and
    // the next edit, which starts from it.
    struct Snapshot {
        std::shared_ptr<const Order::State> order;
        std::optional<SheetForm::Surface> surface;
        bool modified = false;  // the order's mark when the step began
    };
    class Step;
    Snapshot snapshot() const;
    void put(const Snapshot& snapshot);
    void push(const QString& name, Snapshot before);
    // The order as it stands is where the next edit starts from.
    void settle();
    // As settle, with the order as it stands already taken in `now`.
    void settleAt(Snapshot now);
    void fileChanged();

    Order& order_;
    QUndoStack stack_;
    Snapshot settled_;
    std::vector<QPointer<SheetForm>> sheets_;
    QPointer<SheetForm> surfaceOf_;
    bool busy_ = false;  // a step runs or is put back
};

}  // namespace ei::gui
