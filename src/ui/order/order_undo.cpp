#include "ui/order/order_undo.h"

#include <utility>

#include <QUndoCommand>

namespace ei::gui {

namespace {

// Enough for a day at the desk; each step holds two states of the order.
constexpr int kStepsKept = 200;

}  // namespace

class OrderUndo::Step : public QUndoCommand {
public:
    Step(OrderUndo& undo, const QString& name, Snapshot before, Snapshot after)
        : QUndoCommand(name), undo_(undo), before_(std::move(before)), after_(std::move(after)) {}

    // Pushed after it was done: the first redo is the step itself.
    void redo() override {
        if (std::exchange(done_, false)) return;
        undo_.put(after_);
    }
    void undo() override { undo_.put(before_); }

private:
    OrderUndo& undo_;
    Snapshot before_;
    Snapshot after_;
    bool done_ = true;
};

OrderUndo& OrderUndo::of(Order& order) {
    if (auto* undo = order.findChild<OrderUndo*>(QString(), Qt::FindDirectChildrenOnly)) return *undo;
    return *new OrderUndo(order);
}

OrderUndo::OrderUndo(Order& order) : QObject(&order), order_(order) {
    stack_.setUndoLimit(kStepsKept);
    settled_ = snapshot();
    connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { order_.markChanged(!clean); });
    connect(&order_, &Order::started, this, &OrderUndo::forget);
    connect(&order_, &Order::taken, this, [this] {
        if (!busy_) settle();
    });
    connect(&order_, &Order::fileChanged, this, &OrderUndo::fileChanged);
}

// The stack goes with the order, whose state is gone by then.
OrderUndo::~OrderUndo() { disconnect(&stack_, nullptr, this, nullptr); }

OrderUndo::Snapshot OrderUndo::snapshot() const {
    Snapshot s{std::make_shared<const Order::State>(order_.state()), std::nullopt, order_.isModified()};
    if (surfaceOf_) s.surface = surfaceOf_->surface();
    return s;
}

void OrderUndo::put(const Snapshot& snapshot) {
    busy_ = true;
    order_.restore(*snapshot.order);
    if (surfaceOf_ && snapshot.surface) surfaceOf_->showSurface(*snapshot.surface);
    busy_ = false;
    settle();
}

void OrderUndo::settle() { settleAt(snapshot()); }

void OrderUndo::settleAt(Snapshot now) {
    now.modified = order_.isModified();
    settled_ = std::move(now);
    for (SheetForm* sheet : sheets_) {
        if (sheet) sheet->settleEdit();
    }
}

void OrderUndo::push(const QString& name, Snapshot before) {
    // An order taken in modified (an archive's version as a new order) has
    // no saved state to come back to.
    if (before.modified && stack_.isClean()) stack_.resetClean();
    Snapshot after = snapshot();
    stack_.push(new Step(*this, name, std::move(before), after));
    // Pushing changes the modified mark only: the order stands as taken.
    settleAt(std::move(after));
}

void OrderUndo::run(const QString& name, const std::function<bool()>& change) {
    if (busy_) {
        change();
        return;
    }
    finishEdits();
    Snapshot before = snapshot();
    busy_ = true;
    const bool done = change();
    busy_ = false;
    if (done) push(name, std::move(before));
    else settle();
}

void OrderUndo::watch(SheetForm& sheet, bool surface) {
    sheets_.emplace_back(&sheet);
    if (surface) surfaceOf_ = &sheet;
    connect(&sheet, &SheetForm::editStarting, this, [this] {
        if (!busy_) settled_ = snapshot();
    });
    connect(&sheet, &SheetForm::edited, this, [this](const QString& step) {
        if (!busy_) push(step, settled_);
    });
}

void OrderUndo::finishEdits() {
    for (SheetForm* sheet : sheets_) {
        if (sheet) sheet->finishEdit();
    }
}

void OrderUndo::undo() {
    finishEdits();
    stack_.undo();
}

void OrderUndo::redo() {
    finishEdits();
    stack_.redo();
}

void OrderUndo::forget() {
    stack_.clear();
    settle();
}

// A saved order's state is the clean one; a new or opened order's is
// settled with its file.
void OrderUndo::fileChanged() {
    if (order_.isModified() || busy_) return;
    if (!stack_.isClean()) stack_.setClean();
    settle();
}

}  // namespace ei::gui
