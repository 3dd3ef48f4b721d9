/*
 * Ties the design window to the archive: one action stores both sheets as a version, the other
 * shows the archive window, and a version chosen there is read back into the sheets. info_ is the
 * state they share, set by openVersion and handed to storeOrder by storeCurrent. The archive
 * window is made on first use and then kept.
 */
#include "ui/archive_commands.h"

#include <QAction>

#include "archive/archive_location.h"
#include "archive/store_order.h"
#include "report/verdict.h"
#include "ui/archive_window.h"
#include "ui/cost_window.h"
#include "ui/design_window.h"
#include "ui/qt_window_services.h"

namespace ei::gui {

archive::OrderState orderState(DesignWindow& window) {
    archive::OrderState state;
    if (window.lastVerdict()) state.verdict = QString::fromStdString(archivedVerdict(*window.lastVerdict()));
    state.rise = QString::fromStdString(window.sheet().text(designField("txtT")));
    // The quote is taken only from a computed cost sheet; costWindow() may be null, so it is
    // tested before computed().
    if (const CostWindow* cost = window.costWindow(); cost && cost->computed())
        state.quote = QString::fromStdString(cost->sheet().text(costField("txtQ5")));
    return state;
}

ArchiveCommands::ArchiveCommands(DesignWindow& window) : QObject(&window), window_(window) {
    store_ = new QAction(QStringLiteral("存档"), &window);
    show_ = new QAction(QStringLiteral("档案…"), &window);
    show_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    show_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(store_);
    window.addAction(show_);
    connect(store_, &QAction::triggered, this, &ArchiveCommands::storeCurrent);
    connect(show_, &QAction::triggered, this, &ArchiveCommands::showArchive);
}

// Defaulted here, where ArchiveWindow is a complete type, because unique_ptr must be able to
// delete it; the header only declares the class.
ArchiveCommands::~ArchiveCommands() = default;

void ArchiveCommands::storeCurrent() {
    CostWindow& cost = window_.costSheetWindow();
    const archive::StoreOutcome stored = archive::storeOrder(archive::archiveLocationText(), window_.sheet(),
                                                             cost.sheet(), info_, {}, orderState(window_));
    if (!stored.ok) warn(&window_, QStringLiteral("存档"), stored.message);
    // A hidden window needs no reload, since showArchive reopens the archive each time.
    if (stored.ok && archiveWindow_ && archiveWindow_->isVisible()) archiveWindow_->reload();
}

void ArchiveCommands::showArchive() {
    if (!archiveWindow_) {
        archiveWindow_ = std::make_unique<ArchiveWindow>(
            [this](const QString& text, bool asNewOrder) { openVersion(text, asNewOrder); }, &window_);
    }
    archiveWindow_->show();
    archiveWindow_->raise();
    archiveWindow_->activateWindow();
    archiveWindow_->reopen();
}

bool ArchiveCommands::openVersion(const QString& designFile, bool asNewOrder) {
    if (!confirmDiscard()) return false;
    // Read into a local first, so that info_ keeps its old id when the text cannot be read.
    DesignFileInfo info;
    const auto error =
        readDesignFile(designFile.toStdString(), window_.sheet(), window_.costSheetWindow().sheet(), info);
    if (error) {
        warn(&window_, QStringLiteral("打开"), QString::fromStdString(error->message));
        return false;
    }
    if (asNewOrder) {
        // info_ takes this id below, so the next storeCurrent no longer hands over the id of the
        // version opened.
        info.orderId = archive::newOrderId().toStdString();
        window_.sheet().setText(designField("Text29"), "");
        window_.sheet().setText(designField("Text23"), "");
    }
    info_ = info;
    window_.showDesignSheet();
    return true;
}

}  // namespace ei::gui
