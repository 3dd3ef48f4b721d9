#include "ui/desktop/printing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <memory>

#include "ui/forms/field_starts.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

namespace {

// How the user knows the printer: its queue name, or the file it writes.
QString printerLabel(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return printer.outputFileName();
    if (!printer.printerName().isEmpty()) return printer.printerName();
    return QStringLiteral("默认打印机");
}

PrintResult failure(const QString& message) { return {false, message}; }

PrintResult cannotStart(const QPrinter& printer) {
    return failure(QStringLiteral("打印机“%1”无法开始打印（未连接、未开机或出错），请检查打印机后再打印。")
                       .arg(printerLabel(printer)));
}

PrintResult notFinished(const QPrinter& printer) {
    return failure(QStringLiteral("打印机“%1”出错，打印未能完成，请检查打印机后再打印。").arg(printerLabel(printer)));
}

bool printerFailed(const QPrinter& printer) {
    const QPrinter::PrinterState state = printer.printerState();
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

// The system's default printer, or why it cannot be used.
std::unique_ptr<QPrinter> openDefaultPrinter(PrintResult& why) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            why = failure(QStringLiteral("没有可用的打印机，无法打印。请先安装一台打印机并设为默认打印机。"));
        else why = failure(QStringLiteral("没有设置默认打印机，无法打印。请在系统中选择一台默认打印机。"));
        return {};
    }
    if (info.state() == QPrinter::Error) {
        why =
            failure(QStringLiteral("打印机“%1”已停用或出错，无法打印。请检查打印机后再打印。").arg(info.printerName()));
        return {};
    }
    why = {};
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

}  // namespace

PrintResult printListing(const QStringList& lines, QPrinter* printer) {
    std::unique_ptr<QPrinter> own;
    if (printer == nullptr) {
        PrintResult why;
        own = openDefaultPrinter(why);
        if (!own) return why;
        own->setDocName(QStringLiteral("变压器设计数据"));
        printer = own.get();
    }

    QPainter painter;
    if (!painter.begin(printer)) return cannotStart(*printer);
    painter.setFont(listingFont());
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal pageHeight = painter.viewport().height();

    qreal top = 0;
    bool pageHasLines = false;
    for (const QString& line : lines) {
        if (pageHasLines && top + metrics.height() > pageHeight) {
            if (!printer->newPage()) {
                painter.end();
                return notFinished(*printer);
            }
            top = 0;
            pageHasLines = false;
        }
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
        pageHasLines = true;
    }

    if (!painter.end() || printerFailed(*printer)) return notFinished(*printer);
    return {};
}

PrintResult printWindowImage(QWidget& window, QPrinter* printer) {
    // The window as it looks, children included; a hidden window gets its
    // pending layout done first so that the image matches what it would show.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) layout->activate();
    QPixmap image;
    {
        const FieldStartsShown starts(window);
        image = window.grab(imageArea(window));
    }
    if (image.isNull()) return failure(QStringLiteral("窗口图像为空，无法打印。"));
    image.setDevicePixelRatio(1.0);

    std::unique_ptr<QPrinter> own;
    if (printer == nullptr) {
        PrintResult why;
        own = openDefaultPrinter(why);
        if (!own) return why;
        own->setDocName(QStringLiteral("变压器设计数据单"));
        // The sheets are wider than high: use the page across.
        if (image.width() > image.height()) own->setPageOrientation(QPageLayout::Landscape);
        printer = own.get();
    }

    QPainter painter;
    if (!painter.begin(printer)) return cannotStart(*printer);
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);

    if (!painter.end() || printerFailed(*printer)) return notFinished(*printer);
    return {};
}

}  // namespace ei::gui
