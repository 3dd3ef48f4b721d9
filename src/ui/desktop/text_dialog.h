// A one-line text the user must give before a command goes on: the reason of
// a change (变更说明) at a store, the comment of a 退回.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace ei::gui {

// The text typed, trimmed and never empty (确定 waits for one); none when
// the user cancels. `initial` stands in the field, selected, for editing.
std::optional<QString> askNote(QWidget& parent, const QString& title, const QString& label, const QString& initial);

}  // namespace ei::gui
