// The order on the two sheets as a design file: new, open, save, save as (also
// as a new order) and the recent files (their keys and menu rows are the
// sheets' menu's); every save also stores a version in the archive; a design
// file dropped anywhere on a sheet opens it, any other file is refused. Both
// titles show the file's name and the unsaved-change mark, and nothing typed
// goes without the user's answer to 保存 / 不保存 / 取消.
#pragma once

#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "sheets/cost_sheet.h"
#include "sheets/design_file.h"
#include "ui/documents/desktop.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

class DesignWindow;

// Every text and selection of `from` written into `to` (same field table).
void copyRecord(const SheetRecord& from, SheetRecord& to);
// The cost sheet with the marks of its filled-in prices.
void copyCostSheet(const CostSheet& from, CostSheet& to);

class FileCommands : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecentCount = 10;

    FileCommands(DesignWindow& design, const Desktop& desktop);

    // Gives a sheet window the file drops; its title of today becomes the
    // head of its title.
    void attach(SheetForm& window);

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
    bool saveTo(const QString& path);
    // Puts an order into fresh sheets without asking; `path` empty for an
    // order without a file.
    void takeOrder(const DesignSheet& design, const CostSheet& cost, DesignFileInfo info, const QString& path,
                   bool unsaved = false);

    // With unsaved changes, asks whether to save them: true when the order
    // may be left (saved or given up), false when the user keeps it.
    bool settleChanges();
    // A typed text or a calculation changed the order.
    void markChanged();

    QString path() const { return path_; }
    // Where 导出 PDF… proposes to write: beside the design file under its
    // name, else under the order's customer and date.
    QString proposedPdfPath() const;
    bool isModified() const { return modified_; }
    // The order's id and what else its file carries; 存档 gives it an id.
    DesignFileInfo& info() { return info_; }
    QStringList recentFiles() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Attached {
        SheetForm* window;
        QString title;  // the window's own title, before the file name
    };

    QWidget& front() const;
    QString chooseFileToSave();
    void addRecent(const QString& path);
    void removeRecent(const QString& path);
    void setOrder(const QString& path, DesignFileInfo info);
    void updateTitles();

    DesignWindow& design_;
    const Desktop& desktop_;
    std::vector<Attached> attached_;
    QString path_;  // empty for an order without a file
    DesignFileInfo info_;
    bool modified_ = false;
    bool quiet_ = false;  // the sheets are being filled from a file or reset
};

}  // namespace ei::gui
