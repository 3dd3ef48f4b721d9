// The order on the two sheets as a design file: new, open, save, save as (also
// as a new order) and the recent files (their keys and menu rows are the
// sheets' menu's); every save also stores a version in the archive; a design
// file dropped anywhere on a sheet opens it, any other file is refused. Both
// titles show the file's name and the unsaved-change mark, and nothing typed
// goes without the user's answer to 保存 / 不保存 / 取消.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "archive/store_order.h"
#include "files/design_file.h"
#include "files/file_identity.h"
#include "order/order.h"
#include "sheets/cost_sheet.h"
#include "ui/desktop/desktop.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

class FileCommands : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecentCount = 10;

    FileCommands(Order& order, const Desktop& desktop, QObject* parent = nullptr);

    // Gives a sheet window the file drops; its title of today becomes the
    // head of its title. Dialogs open over the last window attached that is
    // shown, else over the first.
    void attach(SheetForm& window);
    // How every save also stores a version in the archive.
    void storeWith(std::function<archive::StoreOutcome()> store) { store_ = std::move(store); }

    // The commands; each returns whether it was done.
    bool newOrder();
    bool open();
    bool save();
    bool saveAs();
    // 另存为新订单…: as saveAs, the order under a new id with its order dates
    // emptied, as the archive's command opens a version as a new order.
    bool saveAsNewOrder();
    // Opens a file (a drop, a recent file) after the unsaved-change question.
    bool openFile(const QString& path);
    // As openFile; a recent file that is gone leaves the list.
    void openRecent(const QString& path);

    // Reads a design file into fresh sheets without asking; a file that
    // cannot be read is reported and leaves the sheets as they were.
    bool load(const QString& path);
    // Writes both sheets, then stores them in the archive; a failed write is
    // reported and changes nothing, a refusing archive is reported as such.
    // The order's own file, changed by another program since it was opened
    // or saved, is asked about first (保存为新文件 / 覆盖 / 取消).
    bool saveTo(const QString& path);
    // Puts an order into fresh sheets without asking; `path` empty for an
    // order without a file. A data set it names that the archive does not
    // hold is told once.
    void takeOrder(const DesignSheet& design, const CostSheet& cost, DesignFileInfo info, const QString& path,
                   bool unsaved = false);
    // The window that dialogs open over.
    QWidget& front() const;
    // The dialogs and the printer the commands use.
    const Desktop& desktop() const { return desktop_; }
    // The sheets' titles: the file, the stored version's status and the
    // modified mark.
    void updateTitles();

    // With unsaved changes, asks whether to save them: true when the order
    // may be left (saved or given up), false when the user keeps it.
    bool settleChanges();
    // A typed text or a calculation changed the order.
    void markChanged();

    QString path() const { return order_.path(); }
    // Where 导出 PDF… proposes to write: beside the design file under its
    // name, else under the order's customer and date.
    QString proposedPdfPath() const;
    bool isModified() const { return order_.isModified(); }
    // The order's id and what else its file carries; 存档 gives it an id.
    DesignFileInfo& info() { return order_.info(); }
    QStringList recentFiles() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Attached {
        SheetForm* window;
        QString title;  // the window's own title, before the file name
    };

    QString chooseFileToSave();
    // Whether `path` may be written: the order's own file that another
    // program changed since is asked about.
    enum class SaveOver { Write, SaveAsNew, Stop };
    SaveOver mayWriteOver(const QString& path);
    bool writeTo(const QString& path);
    void rememberFile(const QString& path);
    void addRecent(const QString& path);
    void removeRecent(const QString& path);

    Order& order_;
    const Desktop& desktop_;
    std::function<archive::StoreOutcome()> store_;
    std::vector<Attached> attached_;
    // The order's file as this window last read or wrote it.
    QString knownPath_;
    std::optional<FileIdentity> known_;
};

}  // namespace ei::gui
