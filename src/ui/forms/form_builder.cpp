#include "ui/forms/form_builder.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "ui/forms/field_validator.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Colours, font and place that every built control shares. Clicks stay with
// the control: the window's own click means its bare background. A control
// whose font is the window's inherits it (a font of its own costs a new text
// layout, and a list makes its drop-down for it).
void dress(QWidget* w, const ControlRow& row, QPalette::ColorRole backRole, QPalette::ColorRole foreRole) {
    w->setObjectName(qs(row.name));
    if (const QFont font = fontFor(row.font); font != w->font()) w->setFont(font);
    QPalette palette = w->palette();
    if (!row.back.none) {
        palette.setColor(backRole, colourOf(row.back));
        if (backRole == QPalette::Window) w->setAutoFillBackground(true);
    }
    palette.setColor(foreRole, colourOf(row.fore));
    w->setPalette(palette);
    w->setGeometry(pixelRect(row));
    w->setAttribute(Qt::WA_NoMousePropagation);
}

// Text written top to bottom, its characters (spaces left out) spread evenly
// over the height, like the row group names of a ruled form.
class VerticalCaption : public QWidget {
public:
    VerticalCaption(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QString glyphs = text_;
        glyphs.remove(QLatin1Char(' '));
        if (glyphs.isEmpty()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const int slot = height() / static_cast<int>(glyphs.size());
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            painter.drawText(QRect(0, static_cast<int>(i) * slot, width(), slot), Qt::AlignCenter, glyphs.mid(i, 1));
        }
    }

private:
    QString text_;
};

// The panel and frame of a text box are antialiased paths, the most of a
// field's repaint; the same size, state and colours always give the same
// pixels, so on the screen they are drawn once into a pixmap and copied from
// then on.
class CachedPanelStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // Only on the screen: a PDF or a printer keeps its lines as lines.
        const QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
        if (element != PE_PanelLineEdit || !frame || !engine || engine->type() != QPaintEngine::Raster ||
            !painter->device() || painter->worldTransform().type() > QTransform::TxTranslate ||
            option->palette.base().style() != Qt::SolidPattern || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const PanelKey key{option->rect.size(),
                           static_cast<uint>(option->state),
                           frame->lineWidth,
                           option->palette.base().color().rgba(),
                           option->palette.window().color().rgba(),
                           option->palette.highlight().color().rgba(),
                           painter->device()->devicePixelRatioF()};
        auto cached = std::find_if(panels_.begin(), panels_.end(), [&key](const auto& p) { return p.first == key; });
        if (cached == panels_.end()) {
            if (panels_.size() >= kPanelsKept) panels_.clear();
            QPixmap pixmap(option->rect.size() * key.ratio);
            pixmap.setDevicePixelRatio(key.ratio);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            QStyleOptionFrame at(*frame);
            at.rect.moveTopLeft(QPoint(0, 0));
            QProxyStyle::drawPrimitive(element, &at, &p, widget);
            p.end();
            panels_.emplace_back(key, std::move(pixmap));
            cached = std::prev(panels_.end());
        }
        painter->drawPixmap(option->rect.topLeft(), cached->second);
    }

private:
    // What the pixels of a panel depend on.
    struct PanelKey {
        QSize size;
        uint state;
        int lineWidth;
        QRgb base, window, highlight;
        qreal ratio;
        bool operator==(const PanelKey&) const = default;
    };
    static constexpr std::size_t kPanelsKept = 64;  // a sheet has a handful of sizes
    mutable std::vector<std::pair<PanelKey, QPixmap>> panels_;
};

// One for every text box of the application, over the application's style.
QStyle* textBoxStyle() {
    static QStyle* const style = new CachedPanelStyle(QStyleFactory::create(QApplication::style()->name()));
    return style;
}

// The sheets' lists are as narrow as 40 px: a slim drop-down button leaves
// their text room for a number ("400" in 工作频率) beside it.
class SlimArrowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect r = option->rect;
        const int frame = 2;
        const QRect arrow(r.right() - kArrowWidth + 1, r.top(), kArrowWidth, r.height());
        const QRect text(r.left() + frame, r.top() + frame, r.width() - kArrowWidth - frame, r.height() - 2 * frame);
        return visualRect(option->direction, r, part == SC_ComboBoxArrow ? arrow : text);
    }

private:
    static constexpr int kArrowWidth = 12;  // [px]
};

QStyle* listStyle() {
    static QStyle* const style = new SlimArrowStyle(QStyleFactory::create(QApplication::style()->name()));
    return style;
}

}  // namespace

// Font and colours go on first, so that each text is laid out once.
QWidget* buildField(const ControlRow& row, const FieldSpec& fieldSpec, QWidget* parent) {
    if (fieldSpec.kind == FieldKind::List) {
        auto* list = new QComboBox(parent);
        list->setStyle(listStyle());
        dress(list, row, QPalette::Base, QPalette::Text);
        // Editable through a line edit of its own: the drop-down is made when
        // it first opens, not for every list at the start.
        list->setLineEdit(new QLineEdit(list));
        list->setInsertPolicy(QComboBox::NoInsert);  // a typed text stays the field's text only
        list->setCompleter(nullptr);                 // and is not completed to an item ("1" to "1.5")
        for (std::string_view item : fieldSpec.items) list->addItem(qs(item));
        list->setEditText(qs(fieldSpec.defaultText));
        list->lineEdit()->setAlignment(alignmentOf(row.align));
        guardFieldText(*list->lineEdit());
        return list;
    }
    auto* edit = new QLineEdit(parent);
    edit->setStyle(textBoxStyle());
    dress(edit, row, QPalette::Base, QPalette::Text);
    edit->setFrame(fieldSpec.kind != FieldKind::RowLabel);
    edit->setAlignment(alignmentOf(row.align));
    edit->setText(qs(fieldSpec.defaultText));
    edit->setCursorPosition(0);
    guardFieldText(*edit);
    return edit;
}

QWidget* buildFrame(const ControlRow& row, const FieldSpec& fieldSpec, QWidget* parent) {
    auto* frame = new QGroupBox(qs(fieldSpec.label), parent);
    dress(frame, row, QPalette::Window, QPalette::WindowText);
    frame->setAcceptDrops(true);
    return frame;
}

QWidget* buildOption(const ControlRow& row, std::string_view caption, QWidget* frame) {
    auto* option = new QRadioButton(qs(caption), frame);
    dress(option, row, QPalette::Window, QPalette::WindowText);
    return option;
}

QWidget* buildCaption(const ControlRow& row, QWidget* parent) {
    QWidget* caption = nullptr;
    if (row.kind == ControlKind::Vertical) {
        caption = new VerticalCaption(qs(row.text), parent);
    } else {
        auto* label = new QLabel(qs(row.text), parent);
        label->setAlignment(alignmentOf(row.align));
        label->setWordWrap(row.align == Align::Wrap);
        caption = label;
    }
    dress(caption, row, QPalette::Window, QPalette::WindowText);
    return caption;
}

QWidget* buildButton(const ControlRow& row, QWidget* parent) {
    auto* button = new QPushButton(qs(row.text), parent);
    dress(button, row, QPalette::Button, QPalette::ButtonText);
    button->setAutoDefault(false);
    return button;
}

}  // namespace ei::gui
