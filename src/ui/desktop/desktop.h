// What the sheets hand to the desktop: the printer and its preview, the file
// dialogs and the end of the program.
// The system's own by default; tests route them elsewhere.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include "ui/desktop/file_dialogs.h"
#include "ui/desktop/printing.h"
#include "ui/desktop/text_dialog.h"

namespace ei::gui {

class DocumentsPreview;

struct Desktop {
    std::function<PrintResult(const QStringList&)> printListing = [](const QStringList& lines) {
        return gui::printListing(lines);
    };
    std::function<PrintResult(QWidget&)> printWindowImage = [](QWidget& window) {
        return gui::printWindowImage(window);
    };
    // 打印文档…: the preview; none shows it modally, until the user closes it.
    std::function<void(DocumentsPreview&)> showPrintPreview;
    std::function<QString(QWidget&)> chooseFileToOpen = [](QWidget& parent) { return gui::chooseFileToOpen(parent); };
    std::function<QString(QWidget&, const QString&)> chooseFileToSave = [](QWidget& parent, const QString& suggested) {
        return gui::chooseFileToSave(parent, suggested);
    };
    std::function<QString(QWidget&, const QString&)> chooseFileToExport =
        [](QWidget& parent, const QString& suggested) { return gui::chooseFileToExport(parent, suggested); };
    std::function<ChangedFileAnswer(QWidget&, const QString&)> askAboutChangedFile =
        [](QWidget& parent, const QString& path) { return gui::askAboutChangedFile(parent, path); };
    // The reason of a change (变更说明) a store needs: none when cancelled.
    std::function<std::optional<QString>(QWidget&, const QString&, const QString&, const QString&)> askNote =
        [](QWidget& parent, const QString& title, const QString& label, const QString& initial) {
            return gui::askNote(parent, title, label, initial);
        };
    std::function<void()> quit = [] { QCoreApplication::exit(0); };
};

}  // namespace ei::gui
