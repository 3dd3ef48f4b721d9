// What 档案 offers on a selected version: the status steps as buttons, one
// row per step, and who the connected desk is and what it may do.
#pragma once

#include <QString>
#include <span>

#include "archive/order_archive.h"
#include "archive/version_status.h"

namespace ei::gui {

struct StepButtonRow {
    archive::Step step;
    const char* name;  // the button's objectName
};

// The buttons in the order of the engineering change.
std::span<const StepButtonRow> stepButtonRows();

// The version as the archive's permission rules read it.
archive::VersionRecord recordOf(const archive::ArchiveRow& row);

// "当前身份：工程师 li（可存档、提交，作废或删除自己的草稿）".
QString roleText(const archive::Permissions& who);

}  // namespace ei::gui
