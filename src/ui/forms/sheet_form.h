// A sheet window built from its layout and bound to its record. The record
// is the truth: an edit in a widget goes to the record, and every write to
// the record shows in its widget at once. The window's own background is a
// text surface (SheetSurface) with the ruled lines. Below the sheet lies the
// status strip, which is not part of the sheet's image.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "layout/form_layout.h"
#include "paper/sheet_picture.h"
#include "paper/sheet_surface.h"

namespace ei::gui {

class StatusStrip;

class SheetForm : public QWidget {
    Q_OBJECT

public:
    explicit SheetForm(QWidget* parent = nullptr);
    ~SheetForm() override;

    // The widget that shows a field, group or option of the record.
    QWidget* control(std::string_view name) const;
    // The widget of a field of the record, by its id; none for an option group.
    QWidget* fieldControl(FieldId id) const { return id < fields_.size() ? fields_[id] : nullptr; }

    void printLine(const QString& line);
    void clearSurface();
    void setSurfaceFontSize(int points);
    // Keeps the surface as it is now; restoreSurface puts it back.
    void keepSurface();
    void restoreSurface();
    // The surface's lines, font and print position, to be shown again.
    using Surface = SheetSurface;
    const Surface& surface() const { return surface_; }
    void showSurface(const Surface& surface);
    // The lines kept on the surface, their tops and the print position [px].
    QStringList surfaceLines() const { return surface_.lines(); }
    QList<int> surfaceLineTops() const { return surface_.lineTops(); }
    int printPosition() const { return surface_.printPosition(); }
    QFont surfaceFont() const { return surface_.font(); }

    using ShownLine = SheetSurface::ShownLine;
    // Every line drawn, at its print position or in the strip, in the order
    // they were printed.
    QList<ShownLine> shownLines() const { return surface_.shownLines(); }
    QRect stripBand() const { return surface_.stripBand(); }

    // The sheet as it stands now, for paper: the record's texts, the fields'
    // colours and slant, and the surface.
    SheetPicture picture() const;

    // Puts the focus on a field and selects its text.
    void focusField(FieldId id);
    // A line below a field's own tooltip (a mark on it explained); empty: none.
    void setFieldNote(FieldId id, const QString& note);
    // No field has the focus until the user clicks or tabs into one; the
    // sheet's keys still act.
    void unfocusFields();

    // While held (a press), a field the record writes is shown once, when
    // the held fields are shown, however often it was written; the write
    // listener's order is the record's own. Ending the hold shows them.
    void holdFields(bool hold);
    // Shows the fields written while held (before a dialog of the press).
    void showHeldFields();

    // A typed text is one edit when the field loses the focus, or before a
    // command of the order: finishEdit ends it now (edited, if the text
    // changed since the field took the focus), settleEdit takes the field's
    // text as it is now for the start of the next edit.
    void finishEdit();
    void settleEdit();

    // The sheet itself, without the status strip below it [px].
    QRect sheetArea() const;
    StatusStrip& statusStrip() const { return *statusStrip_; }
    // The texts of the verdict lines, of which the newest stands out.
    void setVerdictLines(QStringList lines) { surface_.setVerdictLines(std::move(lines)); }

signals:
    void backgroundClicked();
    // A text or selection of the record changed, typed or written.
    void recordChanged();
    void commandClicked(const QString& button);
    // A field took the focus, or an option is about to be chosen: the order
    // is as before the edit.
    void editStarting();
    // A finished edit or a choice: "输入 S1 电压", "选择 EI".
    void edited(const QString& step);

protected:
    // Builds the controls; called by the window that owns the record.
    void build(SheetRecord& record, const FormLayout& layout, std::span<const OptionSpec> options);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addShortcut(std::string_view button, const QList<QKeySequence>& keys);
    void showTip(FieldId id);
    void wire(FieldId id, QWidget* widget);
    void showText(FieldId id, const std::string& text);  // record to widget
    void takeText(FieldId id, const QString& text);      // widget to record
    bool hold(FieldId id);                               // false when not holding
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in a field: its own undo while its text
    // changed since it took the focus, else the order's.
    bool routeUndoKeys(FieldId id, QEvent* event);
    bool editChanged() const;

    SheetRecord* record_ = nullptr;
    const FormLayout* layout_ = nullptr;
    std::vector<QWidget*> fields_;                                // by FieldId
    std::vector<std::pair<std::string_view, QWidget*>> options_;  // option name, radio button
    bool showing_ = false;                                        // writing record texts into widgets
    int taking_ = -1;                                             // field being edited in its widget
    bool pressedOnBackground_ = false;
    bool holding_ = false;
    std::vector<FieldId> held_;  // written while held, first write first
    std::vector<char> isHeld_;   // by FieldId
    std::span<const OptionSpec> optionSpecs_;
    SheetSurface surface_;
    std::vector<QString> hints_;  // tooltip of each field, by FieldId
    std::vector<QString> notes_;  // below the tooltip, by FieldId
    QImage ruling_;               // the ruled lines and boxes, drawn once for the screen
    StatusStrip* statusStrip_ = nullptr;
    // The field that has the focus and its text then, or since its last
    // finished edit.
    int entered_ = -1;
    std::string enteredText_;
};

// The part of a window that its image shows: a sheet without its status
// strip, any other window whole [px].
QRect imageArea(const QWidget& window);

}  // namespace ei::gui
