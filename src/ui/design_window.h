// The design data sheet's window ("Form1"): the sheet, its four commands and
// the way to the cost sheet. It owns the design sheet record, Module1 and
// the cost sheet window (created when first shown, only hidden after).
#pragma once

#include <memory>

#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "ui/desktop.h"
#include "ui/qt_window_services.h"
#include "ui/sheet_form.h"

namespace ei::gui {

class CostWindow;
class FileCommands;

class DesignWindow : public SheetForm {
    Q_OBJECT

public:
    explicit DesignWindow(Desktop desktop = {});
    ~DesignWindow() override;

    DesignSheet& sheet() { return sheet_; }
    const Module1& module1() const { return module1_; }
    WindowServices& services() { return services_; }
    CostWindow* costWindow() const { return cost_.get(); }
    // The cost sheet's window, created hidden when it does not exist yet.
    CostWindow& costSheetWindow();
    FileCommands& files() { return *files_; }

    void compute();
    void clear();
    // Prints this window's image; also while the cost sheet is in front.
    void printImage();
    void endProgram();
    void showCostSheet();
    void showDesignSheet();
    // Both sheets, Module1 and the surface as at program start.
    void startNewOrder();
    bool isEnding() const { return ending_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void command(const QString& button);

    DesignSheet sheet_;
    Module1 module1_;
    Desktop desktop_;
    QtWindowServices services_;
    std::unique_ptr<CostWindow> cost_;
    FileCommands* files_ = nullptr;  // a child of this window
    bool ending_ = false;
};

}  // namespace ei::gui
