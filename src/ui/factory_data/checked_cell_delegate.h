// The editor of a data-set cell: a line that is checked as it is typed, the
// reason shown at once (in the editor's tooltip and by `judged`), and never
// refused a key, so nothing typed is lost; the curve group a list of the
// data set's groups.
#pragma once

#include <functional>

#include <QStyledItemDelegate>

namespace ei::gui {

// The mark of a cell that holds a refused text, for the tooltip and the
// background roles: the reason, and a pale red; none for a cell that stands.
QVariant refusedCellMark(int role, const QString& reason);

class CheckedCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Why a text cannot stand in a cell; empty when it can.
    using Check = std::function<QString(const QModelIndex&, const QString&)>;
    // `listColumn`: the column edited by a list of `listItems`, -1 for none.
    CheckedCellDelegate(Check check, int listColumn, QStringList listItems, QObject* parent = nullptr);

    void setListItems(QStringList items) { listItems_ = std::move(items); }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    // The editor's text was judged: its reason, empty when it passes.
    void judged(const QString& reason) const;

private:
    Check check_;
    int listColumn_;
    QStringList listItems_;
};

}  // namespace ei::gui
