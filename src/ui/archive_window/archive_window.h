// 档案: the orders of the archive in a table, newest first, one row per order
// (its latest version) or every version, with a search box, filters for the
// output power and the primary voltage, and the count; the status steps on
// the selected version as the connected role and its status allow, and who
// the desk is.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "archive/archive_table_model.h"
#include "archive/order_archive.h"
#include "archive/version_status.h"
#include "files/version_comparison.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace ei {
class Order;
}

namespace ei::gui {

class CompareWindow;

class ArchiveWindow : public QWidget {
    Q_OBJECT

public:
    // `open` takes a version's design file text into the sheets; as a new
    // order when its second argument is true.
    using OpenVersion = std::function<void(const QString& designFile, bool asNewOrder, qint64 version)>;
    // A version of `order` stored while the window shows lists again.
    explicit ArchiveWindow(OpenVersion open, QWidget* parent = nullptr, const Order* order = nullptr);
    ~ArchiveWindow() override;

    // How the comment of 退回 is asked (title, label, initial text); none
    // when cancelled. Qt's dialog unless replaced.
    using AskText = std::function<std::optional<QString>(QWidget&, const QString&, const QString&, const QString&)>;
    void askWith(AskText ask) { ask_ = std::move(ask); }

    // Opens the archive of the setting (again) and lists it; an archive
    // not there yet is an empty list, and none is created.
    void reopen();
    void reload();
    int rowCount() const { return model_.rowCount(); }
    QTableView* table() const { return table_; }
    QLineEdit* searchBox() const { return search_; }
    // 对比: the two versions selected, the older first, or the one selected
    // and the open sheet; the window opened, or none (then the user was told why).
    CompareWindow* compareSelected();
    // Takes `step` on the selected version; the server's refusal, or why
    // not, goes to the window's status line.
    void takeStep(archive::Step step);

signals:
    // A step was taken on version `id`.
    void stepTaken(qint64 id);

private:
    // The steps and 删除 enabled as the role and the selected version allow;
    // a refused one says why in its tooltip.
    void updateActions();
    void showMessage(const QString& text);
    void openSelected(bool asNewOrder);
    void removeSelected();
    std::optional<int> selectedRow() const;
    // A stored version's file read for the comparison; none after a warning.
    std::optional<OrderVersion> storedVersion(qint64 id);
    // False when the archive cannot be read; then it is tried again a little
    // later, so the list comes back by itself once the server is back.
    bool connectArchive(bool tellFailure);

    OpenVersion open_;
    const Order* order_;
    std::unique_ptr<archive::OrderArchive> archive_;
    archive::ArchiveTableModel model_;
    QLineEdit* search_;
    QLineEdit* powerMin_;
    QLineEdit* powerMax_;
    QComboBox* primary_;
    QCheckBox* allVersions_;
    QLabel* count_;
    QTableView* table_;
    QTimer* retry_;
    AskText ask_;
    archive::Permissions who_;
    std::vector<QPushButton*> stepButtons_;  // as stepButtonRows()
    QPushButton* remove_;
    QLabel* role_;
    QLabel* message_;
};

}  // namespace ei::gui
