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
#include "sheets/design_file.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "ui/documents/desktop.h"
#include "ui/documents/pdf_document.h"
#include "ui/documents/qt_window_services.h"
#include "ui/forms/sheet_form.h"
#include "ui/forms/status_strip.h"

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

    // The state of the order that both sheets' strips show.
    const OrderStatus& status() const { return status_; }
    // A message of a file or archive command, in both strips.
    void tell(const QString& message);
    // Whether the cost sheet's quote is for an earlier design than the one
    // Module1 holds after the last press.
    bool quoteEarlier() const { return quoteEarlier_; }
    // The cost sheet priced the design that Module1 holds.
    void quotePriced();
    // `info` with what the design file keeps of the order's state: the
    // verdict of the last press (or the one the file was saved with) and
    // whether the quote is for an earlier design.
    DesignFileInfo withOrderState(DesignFileInfo info) const;
    // A file or an archived version was taken into the sheets: its saved
    // verdict and quote mark; its results are not from a press of this run.
    void takeOrderState(const DesignFileInfo& info);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void command(const QString& button);
    // The inputs as the last press read them, and whether they still are.
    void keepPressedInputs();
    bool inputsDiffer() const;
    void showStatus();
    void updateWindingView();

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
    std::vector<FieldId> inputs_;             // inputs, "both" fields and option groups
    std::vector<std::string> pressedInputs_;  // their texts after the last press
    bool inputsTaken_ = false;                // cleared or opened since the last press
    std::string savedVerdict_;                // of the file or version opened
    bool quoteEarlier_ = false;
    OrderStatus status_;
    ArchiveCommands* archive_;  // a child of this window
};

}  // namespace ei::gui
