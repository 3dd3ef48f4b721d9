// The window services of the design calculation on the Qt desktop: the
// design sheet's surface, the number prompt, the printer and the clock.
#pragma once

#include <QStringList>

#include "sheets/window_services.h"
#include "ui/desktop/desktop.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

class QtWindowServices : public WindowServices {
public:
    QtWindowServices(SheetForm& sheet, const Desktop& desktop) : sheet_(sheet), desktop_(desktop) {}

    void sheetPrint(const std::string& line) override;
    void clearSurface() override;
    void setSurfaceFontSize(int points) override;
    void printerPrint(const std::string& line) override;
    // Sends the lines collected since the last document as one print job.
    void endPrinterDocument() override;
    std::string longDate() override;
    // Modal prompt titled 输入数值, without a default answer; returns the
    // typed text, empty when cancelled.
    std::string promptNumber(const std::string& prompt);

private:
    SheetForm& sheet_;
    const Desktop& desktop_;
    QStringList document_;
};

// The same prompt over any window (选型 asks the 王字 section question so).
std::string promptNumber(QWidget& over, const std::string& prompt);

}  // namespace ei::gui
