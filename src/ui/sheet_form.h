// A sheet window built from its layout and bound to its record. The record
// is the truth: an edit in a widget goes to the record, and every write to
// the record shows in its widget at once. The window's own background is a
// text surface (lines drawn beneath the controls) with the ruled lines.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/form_layout.h"

namespace ei::gui {

class SheetForm : public QWidget {
    Q_OBJECT

public:
    explicit SheetForm(QWidget* parent = nullptr);
    ~SheetForm() override;

    // The widget that shows a field, group or option of the record.
    QWidget* control(std::string_view name) const;

    void printLine(const QString& line);
    void clearSurface();
    void setSurfaceFontSize(int points);
    // The lines kept on the surface, their tops and the print position [px].
    QStringList surfaceLines() const;
    QList<int> surfaceLineTops() const;
    int printPosition() const { return printTop_; }
    QFont surfaceFont() const { return surfaceFont_; }

    // Puts the focus on a field and selects its text.
    void focusField(FieldId id);

signals:
    void backgroundClicked();
    // A text or selection of the record changed, typed or written.
    void recordChanged();
    void commandClicked(const QString& button);

protected:
    // Builds the controls; called by the window that owns the record.
    void build(SheetRecord& record, const FormLayout& layout, std::span<const OptionSpec> options);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SurfaceLine {
        QString text;
        QFont font;
        int top;  // [px]
    };

    void wire(FieldId id, QWidget* widget);
    void showText(FieldId id, const std::string& text);  // record to widget
    void takeText(FieldId id, const QString& text);       // widget to record

    SheetRecord* record_ = nullptr;
    const FormLayout* layout_ = nullptr;
    std::vector<QWidget*> fields_;                                // by FieldId
    std::vector<std::pair<std::string_view, QWidget*>> options_;  // option name, radio button
    bool showing_ = false;                                        // writing record texts into widgets
    int taking_ = -1;                                             // field being edited in its widget
    bool pressedOnBackground_ = false;

    QFont surfaceFont_;
    std::vector<SurfaceLine> surface_;  // only the lines that start inside the client area
    int printTop_ = 0;  // print position [px]
};

}  // namespace ei::gui
