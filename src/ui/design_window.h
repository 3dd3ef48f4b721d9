// The design data sheet's window ("Form1"): the sheet, its four commands and
// the way to the cost sheet. It owns the design sheet record, Module1 and
// the cost sheet window (created when first shown, only hidden after).
#pragma once

#include <memory>
#include <optional>

#include "report/verdict.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "ui/desktop.h"
#include "ui/qt_window_services.h"
#include "ui/sheet_form.h"

namespace ei::gui {

class ArchiveCommands;
class CostWindow;

class DesignWindow : public SheetForm {
    Q_OBJECT

public:
    explicit DesignWindow(Desktop desktop = {});
    ~DesignWindow() override;

    DesignSheet& sheet() { return sheet_; }
    const Module1& module1() const { return module1_; }
    WindowServices& services() { return services_; }
    CostWindow* costWindow() const { return cost_.get(); }
    CostWindow& ensureCostWindow();
    ArchiveCommands& archiveCommands() const { return *archive_; }
    // The verdict of the last press of the compute command, if any.
    std::optional<Verdict> lastVerdict() const { return lastVerdict_; }

    void compute();
    void clear();
    // Prints this window's image; also while the cost sheet is in front.
    void printImage();
    void endProgram();
    void showCostSheet();
    void showDesignSheet();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void command(const QString& button);

    DesignSheet sheet_;
    Module1 module1_;
    Desktop desktop_;
    QtWindowServices services_;
    std::unique_ptr<CostWindow> cost_;
    bool ending_ = false;
    std::optional<Verdict> lastVerdict_;
    ArchiveCommands* archive_;  // a child of this window
};

}  // namespace ei::gui
