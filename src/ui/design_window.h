// The design data sheet's window ("Form1"): the sheet, its four commands and
// the way to the cost sheet. It owns the design sheet record, Module1 and
// the cost sheet window (created when first shown, only hidden after).
#pragma once

#include <memory>

#include <QMenu>

#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "design/winding_window_figures.h"
#include "ui/desktop.h"
#include "ui/qt_window_services.h"
#include "ui/sheet_form.h"

namespace ei::gui {

class CostWindow;
class ExplorerWindow;
class WindingWindowView;

class DesignWindow : public SheetForm {
    Q_OBJECT

public:
    explicit DesignWindow(Desktop desktop = {});
    ~DesignWindow() override;

    DesignSheet& sheet() { return sheet_; }
    const Module1& module1() const { return module1_; }
    WindowServices& services() { return services_; }
    CostWindow* costWindow() const { return cost_.get(); }

    void compute();
    void clear();
    // Prints this window's image; also while the cost sheet is in front.
    void printImage();
    void endProgram();
    void showCostSheet();
    void showDesignSheet();

    // 选型 (Ctrl+F): every core of the catalogue for this sheet.
    void showExplorer();
    ExplorerWindow* explorer() const { return explorer_.get(); }
    // 绕线窗口 (Ctrl+I): the winding window of the last calculation that fitted.
    void showWindingWindow();
    WindingWindowView* windingWindow() const { return windingView_.get(); }
    // Clears as 清零, types the core (size and stack) and computes once.
    void applyCore(const QString& size, const QString& stack);
    // The entries of the background's context menu.
    void fillBackgroundMenu(QMenu& menu);

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void command(const QString& button);

    DesignSheet sheet_;
    Module1 module1_;
    Desktop desktop_;
    QtWindowServices services_;
    std::unique_ptr<CostWindow> cost_;
    std::unique_ptr<ExplorerWindow> explorer_;
    std::unique_ptr<WindingWindowView> windingView_;
    WindingWindowFigures lastFigures_;  // of the last press that fitted
    bool ending_ = false;
};

}  // namespace ei::gui
