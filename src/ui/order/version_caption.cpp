#include "ui/order/version_caption.h"

#include "archive/version_status.h"

namespace ei::gui {

QString versionCaption(const DocumentRevision& revision) {
    // A draft is what every store makes: only the other statuses are told.
    if (!revision.stored || revision.status == VersionStatus::Draft) return {};
    QString caption = archive::statusName(revision.status);
    if (!revision.revision.empty()) caption += QStringLiteral(" %1 版").arg(QString::fromStdString(revision.revision));
    if (revision.editedSinceOpen) caption += QStringLiteral("已修改：存档将另存为新草稿");
    return caption;
}

}  // namespace ei::gui
