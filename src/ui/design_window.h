// The design data sheet's window ("Form1"): the sheet, its four commands and
// the way to the cost sheet. It owns the design sheet record, Module1 and
// the cost sheet window (created when first shown, only hidden after).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QStringList>

#include "design/winding_window_figures.h"
#include "report/verdict.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "ui/desktop.h"
#include "ui/pdf_document.h"
#include "ui/qt_window_services.h"
#include "ui/sheet_form.h"

namespace ei::gui {

class ArchiveCommands;
class CostWindow;
class ExplorerWindow;
class WindingWindowView;
class FileCommands;
class SheetMenu;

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
    // The background menu and the keys of both sheets.
    SheetMenu& menu() { return *menu_; }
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
    // Both sheets, Module1 and the surface as at program start.
    void startNewOrder();
    bool isEnding() const { return ending_; }

    // 选型 (Ctrl+F): every core of the catalogue for this sheet.
    void showExplorer();
    ExplorerWindow* explorer() const { return explorer_.get(); }
    // 绕线窗口 (Ctrl+I): the winding window of the last calculation that fitted.
    void showWindingWindow();
    WindingWindowView* windingWindow() const { return windingView_.get(); }
    // Clears as 清零, types the core (size and stack) and computes once.
    void applyCore(const QString& size, const QString& stack);
    // The listing of the last calculation that ended "能绕下" in this order.
    const QStringList& lastListing() const { return lastListing_; }
    // Forgets the listing, the winding window and the cost sheet's quote (a
    // new order starts).
    void clearLastResults();
    // 导出 PDF…: asks for the file and writes the order's document to it.
    void exportPdf();
    PrintResult writePdf(const QString& path);
    OrderDocument orderDocument();  // what writePdf writes
    // Pages that follow the order's own in the PDF; by default the picture
    // of the winding window of the last calculation that fitted.
    void setMorePdfPages(std::function<std::vector<PdfPage>()> pages);

protected:
    void closeEvent(QCloseEvent* event) override;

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
    QString lastCaption_;               // its core
    FileCommands* files_ = nullptr;     // a child of this window
    SheetMenu* menu_ = nullptr;         // a child of this window
    bool ending_ = false;
    QStringList lastListing_;
    std::function<std::vector<PdfPage>()> morePdfPages_;
    std::optional<Verdict> lastVerdict_;
    ArchiveCommands* archive_;  // a child of this window
};

}  // namespace ei::gui
