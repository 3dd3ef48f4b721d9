#include "ui/sheets/field_marks.h"

#include <algorithm>

#include <QPainter>
#include <QWidget>

#include "order/order.h"
#include "paper/order_document.h"
#include "sheets/cleared_fields.h"
#include "ui/forms/sheet_form.h"

namespace ei::gui {

namespace {

constexpr const char* kOwnTextColour = "eiOwnTextColour";
constexpr const char* kMarkName = "chosenMark";

// The corner in the field's top left: drawn over its text box, never in the
// way of a click.
class ChosenMark : public QWidget {
public:
    explicit ChosenMark(QWidget* field) : QWidget(field) {
        setObjectName(QString::fromLatin1(kMarkName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(1, 1, kChosenMarkSize, kChosenMarkSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kChosenColour);
        const QPointF corner[] = {{0, 0}, {qreal(width()), 0}, {0, qreal(height())}};
        painter.drawPolygon(corner, 3);
    }
};

// Found by its name: the class has no meta-object of its own to cast by.
ChosenMark* markOf(const QWidget& field) {
    return dynamic_cast<ChosenMark*>(
        field.findChild<QWidget*>(QString::fromLatin1(kMarkName), Qt::FindDirectChildrenOnly));
}

void setTextColour(QWidget& field, const QColor& colour) {
    if (field.palette().color(QPalette::Text) == colour) return;
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, colour);
    field.setPalette(palette);
}

}  // namespace

void showChosenFields(SheetForm& window, const std::vector<FieldId>& chosen) {
    for (FieldId id : kClearedFields) {
        QWidget* field = window.fieldControl(id);
        if (!field) continue;
        const bool marked = std::find(chosen.begin(), chosen.end(), id) != chosen.end();
        ChosenMark* mark = markOf(*field);
        if (!mark && !marked) continue;
        if (!mark) mark = new ChosenMark(field);
        mark->setVisible(marked);
        window.setFieldNote(id, marked
                                    ? QStringLiteral("由上次计算选定（重新选择：%1）").arg(QLatin1String(kReselectKeys))
                                    : QString());
        if (marked) mark->raise();
        if (field->font().italic() != marked) {
            QFont font = field->font();
            font.setItalic(marked);
            field->setFont(font);
        }
    }
}

void showResultsStale(SheetForm& window, const DesignSheet& sheet, bool stale) {
    for (std::size_t i = 0; i < sheet.fields().size(); ++i) {
        const FieldSpec& described = sheet.fieldSpec(static_cast<FieldId>(i));
        if (described.role != FieldRole::Result) continue;
        QWidget* field = window.fieldControl(static_cast<FieldId>(i));
        if (!field) continue;
        QVariant own = field->property(kOwnTextColour);
        if (!own.isValid()) {
            if (!stale) continue;
            own = field->palette().color(QPalette::Text);
            field->setProperty(kOwnTextColour, own);
        }
        setTextColour(*field, stale ? kStaleText : own.value<QColor>());
    }
}

void showSteelNotes(SheetForm& window, bool steelCounts) {
    const QString notOfTheDesign = QStringLiteral("仅作记录，不参与计算");
    for (FieldId id : {kCoreMaterial, kLaminationThickness})
        window.setFieldNote(id, steelCounts ? QString() : notOfTheDesign);
    for (const char* option : {"opt3", "opt4"}) {
        if (QWidget* button = window.control(option)) button->setToolTip(notOfTheDesign);
    }
}

bool showsChosenMark(const QWidget& field) {
    const ChosenMark* mark = markOf(field);
    return mark && !mark->isHidden() && field.font().italic();
}

}  // namespace ei::gui
