// 工厂资料: the factory's data sets, edited. A chooser of the data set and
// version (出厂资料 first, built in and never changed: an edit of it starts an
// unsaved copy that is named when it is saved), the table of cores, the price
// list, and the commands: add, remove and copy a core, import and export the
// CSV files, save as a new version with a note, and use the chosen version
// for the order. An unsaved edit asks before it is left.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "archive/data_set_keeper.h"
#include "ui/factory_data/company_panel.h"
#include "ui/factory_data/core_table_model.h"
#include "ui/factory_data/data_set_tables_panel.h"
#include "ui/factory_data/edited_tables.h"
#include "ui/factory_data/factory_data_dialogs.h"
#include "ui/factory_data/grades_order_panel.h"
#include "ui/factory_data/price_list_panel.h"
#include "ui/factory_data/wire_metals_panel.h"

class QComboBox;
namespace ei::gui {
class CheckedCellDelegate;
}
class QLabel;
class QTableView;
class QTableWidget;

namespace ei::gui {

class FactoryDataWindow : public QWidget {
    Q_OBJECT

public:
    // `keeper` may be null: then only 出厂资料, export and import, and saving
    // says there is no archive. `name` and `version` are the order's data set.
    FactoryDataWindow(archive::DataSetKeeper* keeper, const QString& name, int version, FactoryDataDialogs dialogs = {},
                      QWidget* parent = nullptr);

    // Shows a data set's version (出厂资料: version 0) after the
    // unsaved-edit question; 出厂资料 when the archive does not hold it.
    bool selectDataSet(const QString& name, int version);
    // The data set as shown, edits included.
    DataSet shownDataSet() const;
    bool isModified() const { return modified_; }
    // Why saving is blocked, in Chinese; none when it is not.
    std::optional<QString> firstFault() const;

    // The commands; each returns whether it was done.
    void addCore();
    void removeCore();
    void copyCore();
    bool importFolder();
    bool exportFolder();
    bool saveAsNewVersion();
    // Emits useForOrder with the chosen version; an unsaved edit must be
    // saved first, because an order names a stored version.
    bool chooseForOrder();
    // With an unsaved edit, asks 保存 / 不保存 / 取消: true when it may be left.
    bool settleEdits();

    CoreTableModel& cores() { return cores_; }
    QTableView* coreTable() const { return table_; }
    PriceListPanel& priceList() { return *prices_; }
    // 自动选芯表, the curve groups and the steel grades, as typed.
    DataSetTablePanel& coreChoices() { return *choicesPanel_; }
    DataSetTablePanel& curveGroups() { return *curvesPanel_; }
    DataSetTablePanel& steelGrades() { return *steelPanel_; }
    WireMetalsPanel& wireMetals() { return *metals_; }
    GradesOrderPanel& gradesOrder() { return *gradesOrder_; }

signals:
    void useForOrder(const ei::archive::StoredDataSet& set);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Choice {
        QString name;
        int version = 0;  // 0: 出厂资料
    };
    void reloadChoices();
    void chosen(int index);
    void showSet(const DataSet& set, const QString& name, int version);
    void showTables(const DataSet& set);
    void markEdited();
    void showState();
    void showFault();
    // The line below the tabs: a fault in red, a command's outcome in the
    // window's own colour.
    void warnBelow(const QString& text);
    void tellBelow(const QString& text);
    // The name to save under: asked when the edit started from 出厂资料.
    std::optional<QString> nameToSave();
    int newestVersion(const QString& name) const;
    bool isFactory() const { return name_ == QString::fromUtf8(kFactoryDataSetName.data()); }
    // The set's tables beside the cores: the files of the tabs edited, `tried`
    // (when given) standing for the rows of its tab.
    DataSetTablePanel* panelOf(SetTable table) const;
    DataSetFiles editedTables(std::optional<std::pair<SetTable, TableTexts>> tried = {}) const;
    // The fault of the tables, typed or not, against the cores as they stand.
    std::optional<DataSetFault> tablesFault(const DataSetFiles& edited) const;
    QString tablesFaultMessage(const DataSetFault& fault) const;
    // Why `text` cannot stand in a cell of a tab: the tables' fault with it.
    QString tableCellCheck(SetTable table, const QModelIndex& index, const QString& text) const;
    void markTablesFault();

    archive::DataSetKeeper* keeper_;
    FactoryDataDialogs dialogs_;
    std::vector<Choice> choices_;
    std::vector<archive::DataSetVersionInfo> stored_;
    archive::StoredDataSet loaded_;  // the version chosen, as stored
    QString name_;                   // of the data set shown
    int basedOn_ = 0;                // the stored version the edit started from
    bool modified_ = false;
    QComboBox* chooser_;
    CoreTableModel cores_;
    QTableView* table_;
    PriceListPanel* prices_;
    CheckedCellDelegate* delegate_;  // its curve groups those of the set shown
    DataSetTablePanel* choicesPanel_;
    DataSetTablePanel* curvesPanel_;
    DataSetTablePanel* steelPanel_;
    WireMetalsPanel* metals_;
    GradesOrderPanel* gradesOrder_;
    QTableWidget* testRules_;  // read only: they come in by 导入…
    CompanyPanel* company_;
    QLabel* state_;
    QLabel* fault_;
    int chosenIndex_ = 0;
};

}  // namespace ei::gui
