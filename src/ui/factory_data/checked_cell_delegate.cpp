#include "ui/factory_data/checked_cell_delegate.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>

namespace ei::gui {

QVariant refusedCellMark(int role, const QString& reason) {
    if (reason.isEmpty()) return {};
    if (role == Qt::ToolTipRole) return reason;
    if (role == Qt::BackgroundRole) return QBrush(QColor(255, 200, 200));
    return {};
}

CheckedCellDelegate::CheckedCellDelegate(Check check, int listColumn, QStringList listItems, QObject* parent)
    : QStyledItemDelegate(parent),
      check_(std::move(check)),
      listColumn_(listColumn),
      listItems_(std::move(listItems)) {}

QWidget* CheckedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    if (index.column() == listColumn_) {
        auto* list = new QComboBox(parent);
        list->setObjectName(QStringLiteral("cellList"));
        list->addItems(listItems_);
        return list;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return editor;
    line->setObjectName(QStringLiteral("cellEditor"));
    const QPersistentModelIndex at(index);
    connect(line, &QLineEdit::textEdited, line, [this, line, at](const QString& text) {
        const QString why = check_(at, text);
        line->setToolTip(why);
        line->setStyleSheet(why.isEmpty() ? QString() : QStringLiteral("background: #ffc8c8;"));
        emit judged(why);
    });
    return editor;
}

}  // namespace ei::gui
