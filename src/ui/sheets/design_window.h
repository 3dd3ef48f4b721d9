// The design data sheet's window ("Form1"): the sheet, its four commands and
// the way to the cost sheet. It shows the open order, which the application
// owns, sends it the sheet's commands and observes it; it owns the order's
// other windows, which observe the same order: the cost sheet (created when
// first shown, only hidden after), 选型, the winding window and card, 工厂资料.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QStringList>

#include "explore/optimise_space.h"
#include "order/order.h"
#include "paper/pdf_document.h"
#include "sheets/design_sheet.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/qt_window_services.h"
#include "ui/forms/sheet_form.h"
#include "ui/forms/status_strip.h"

namespace ei::gui {

class ArchiveCommands;
class CardWindow;
class CostWindow;
class ExplorerWindow;
class OptimiserWindow;
class FactoryDataWindow;
class WindingWindowView;
class FileCommands;
class SheetMenu;
class OrderUndo;

class DesignWindow : public SheetForm {
    Q_OBJECT

public:
    // The window of `order`, which outlives it.
    explicit DesignWindow(Order& order, Desktop desktop = {});
    ~DesignWindow() override;

    Order& order() { return order_; }
    // The record this window shows: the order's design sheet.
    DesignSheet& sheet() { return order_.design(); }
    WindowServices& services() { return services_; }
    CostWindow* costWindow() const { return cost_.get(); }
    // The cost sheet's window, created hidden when it does not exist yet.
    CostWindow& costSheetWindow();
    FileCommands& files() { return *files_; }
    // The background menu and the keys of both sheets.
    SheetMenu& menu() { return *menu_; }
    ArchiveCommands& archiveCommands() const { return *archive_; }

    // With `answer`, its questions are answered by it instead of the dialog.
    void compute(const AnswerQuestion& answer = {});
    void clear();
    // 重新选择: the program's choices back to 0, one step.
    void reselect();
    // The order's undo, shared with the cost sheet.
    OrderUndo& undo() { return *undo_; }
    // Prints this window's image; also while the cost sheet is in front.
    void printImage();
    void endProgram();
    void showCostSheet();
    void showDesignSheet();
    bool isEnding() const { return ending_; }

    // 重新计价 (Ctrl+R): the cost sheet, in front, priced with the newest
    // version of the order's data set.
    void reprice();

    // 选型 (Ctrl+F): every core of the catalogue for this sheet.
    void showExplorer();
    ExplorerWindow* explorer() const { return explorer_.get(); }
    void showOptimiser();
    OptimiserWindow* optimiser() const { return optimiser_.get(); }
    // 用于本订单 of 优化: the candidate typed (清零's fields at 0) and computed
    // with its answers, as one step "优化".
    void applyCandidate(const Candidate& candidate, bool keepDiameters);
    // 绕线窗口 (Ctrl+I): the winding window of the last calculation that fitted.
    void showWindingWindow();
    WindingWindowView* windingWindow() const { return windingView_.get(); }
    // 绕线工艺单 (Ctrl+Shift+W): the winding card of the last press and the
    // settings of the order's documents.
    void showWindingCard();
    CardWindow* windingCard() const { return card_.get(); }
    // 工厂资料 (Ctrl+Shift+D): the team's data sets; the one chosen there
    // prices this order.
    void showFactoryData();
    FactoryDataWindow* factoryData() const { return factoryData_.get(); }
    // Clears as 清零, types the core (size and stack) and computes once.
    void applyCore(const QString& size, const QString& stack);
    // 导出 PDF…: asks for the file and writes the order's document to it.
    void exportPdf();
    PrintResult writePdf(const QString& path);
    OrderDocument orderDocument();  // what writePdf writes
    // The design sheet as it stands, with the marks of the program's choices.
    SheetPicture sheetPicture() const;
    // 打印文档… (Ctrl+Shift+P): the print preview with a choice of documents.
    void printDocuments();
    // The winding card, the datasheet and the quote of the order, as pages.
    std::vector<PdfPage> documentPages();
    // Pages that follow the order's own in the PDF; by default the picture
    // of the winding window of the last calculation that fitted.
    void setMorePdfPages(std::function<std::vector<PdfPage>()> pages);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void command(const QString& button);
    // A new order: the surface as at program start.
    void startOrder();
    void showStatus();
    // The program's choices and the results of an earlier press, marked.
    void showMarks();
    void updateWindingView();
    // The sheet in front: the cost sheet while it shows, else this one.
    QWidget& frontSheet();

    Order& order_;
    Desktop desktop_;
    QtWindowServices services_;
    std::unique_ptr<CostWindow> cost_;
    std::unique_ptr<ExplorerWindow> explorer_;
    std::unique_ptr<OptimiserWindow> optimiser_;
    std::unique_ptr<WindingWindowView> windingView_;
    std::unique_ptr<CardWindow> card_;
    std::unique_ptr<FactoryDataWindow> factoryData_;
    FileCommands* files_ = nullptr;       // a child of this window
    ArchiveCommands* archive_ = nullptr;  // a child of this window
    SheetMenu* menu_ = nullptr;           // a child of this window
    OrderUndo* undo_ = nullptr;           // the order's
    bool ending_ = false;
    std::function<std::vector<PdfPage>()> morePdfPages_;
};

}  // namespace ei::gui
