#include "ui/sheet_form.h"

#include <stdexcept>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "ui/form_builder.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string_view captionOf(std::span<const OptionSpec> options, std::string_view name) {
    for (const OptionSpec& o : options) {
        if (o.name == name) return o.caption;
    }
    return name;
}

bool focusable(ControlKind kind) {
    return kind == ControlKind::Field || kind == ControlKind::Option || kind == ControlKind::Button;
}

}  // namespace

SheetForm::SheetForm(QWidget* parent) : QWidget(parent), surfaceFont_(fontFor(FontRole::Base)) {}

SheetForm::~SheetForm() {
    if (record_) record_->setWriteListener({});
}

void SheetForm::build(SheetRecord& record, const FormLayout& layout, std::span<const OptionSpec> options) {
    record_ = &record;
    layout_ = &layout;
    setWindowTitle(qs(layout.title));
    // Fixed size, close button, no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(layout.width), px(layout.height));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFont(fontFor(FontRole::Base));

    fields_.assign(record.fields().size(), nullptr);
    const QRect client = rect();
    QWidget* previous = nullptr;
    for (const ControlRow& row : layout.controls) {
        QWidget* widget = nullptr;
        switch (row.kind) {
            case ControlKind::Field:
            case ControlKind::Frame: {
                const auto id = record.find(row.name);
                if (!id) throw std::logic_error("layout names a field the record lacks");
                if (row.kind == ControlKind::Field) {
                    widget = buildField(row, record.fieldSpec(*id), this);
                    wire(*id, widget);
                } else {
                    widget = buildFrame(row, record.fieldSpec(*id), this);
                    widget->installEventFilter(this);
                }
                fields_[*id] = widget;
                break;
            }
            case ControlKind::Option: {
                const auto group = record.groupOfOption(row.name);
                if (!group || !fields_[*group]) throw std::logic_error("option placed before its group");
                auto* radio = static_cast<QRadioButton*>(buildOption(row, captionOf(options, row.name), fields_[*group]));
                radio->setChecked(record.isSelected(*group, row.name));
                const FieldId g = *group;
                const std::string_view name = row.name;
                connect(radio, &QRadioButton::toggled, this, [this, g, name](bool on) {
                    if (!on || showing_) return;
                    taking_ = g;
                    record_->select(g, name);
                    taking_ = -1;
                });
                options_.emplace_back(row.name, radio);
                widget = radio;
                break;
            }
            case ControlKind::Caption:
            case ControlKind::Vertical: widget = buildCaption(row, this); break;
            case ControlKind::Button: {
                widget = buildButton(row, this);
                const QString name = qs(row.name);
                connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                        [this, name] { emit commandClicked(name); });
                break;
            }
            case ControlKind::Line:
            case ControlKind::Box: continue;
        }
        if (!focusable(row.kind)) continue;
        const QWidget* placed = row.kind == ControlKind::Option ? widget->parentWidget() : widget;
        if (!client.intersects(placed->geometry())) {
            widget->setFocusPolicy(Qt::NoFocus);  // never seen, never reached by Tab
            continue;
        }
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
    record.setWriteListener([this](FieldId id, const std::string& text) {
        showText(id, text);
        emit recordChanged();
    });
}

void SheetForm::wire(FieldId id, QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::editTextChanged, this, [this, id](const QString& text) { takeText(id, text); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id](const QString& text) { takeText(id, text); });
    }
}

void SheetForm::takeText(FieldId id, const QString& text) {
    if (showing_) return;
    taking_ = id;
    record_->setText(id, text.toStdString());
    taking_ = -1;
}

void SheetForm::showText(FieldId id, const std::string& text) {
    if (static_cast<int>(id) == taking_) return;  // the widget already shows it
    QWidget* widget = fields_[id];
    if (!widget) return;
    showing_ = true;
    const QString shown = QString::fromStdString(text);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (list->currentText() != shown) list->setEditText(shown);
        list->lineEdit()->setCursorPosition(0);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != shown) edit->setText(shown);
        edit->setCursorPosition(0);
    } else {
        for (const auto& [name, radio] : options_) {
            if (name == text && radio->parentWidget() == widget) static_cast<QRadioButton*>(radio)->setChecked(true);
        }
    }
    showing_ = false;
}

QWidget* SheetForm::control(std::string_view name) const {
    if (record_) {
        if (const auto id = record_->find(name)) return fields_[*id];
    }
    for (const auto& [option, radio] : options_) {
        if (option == name) return radio;
    }
    return nullptr;
}

void SheetForm::focusField(FieldId id) {
    QWidget* widget = fields_[id];
    if (!widget) return;
    if (record_->fieldSpec(id).kind == FieldKind::OptionGroup) {
        for (const auto& [name, radio] : options_) {
            if (radio->parentWidget() == widget && record_->isSelected(id, name)) widget = radio;
        }
    }
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* list = qobject_cast<QComboBox*>(widget)) list->lineEdit()->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

void SheetForm::printLine(const QString& line) {
    // The window keeps its size, so a line that starts below the client area
    // is never seen: the print position moves on, the line is not kept.
    if (printTop_ < height()) {
        surface_.push_back({line, surfaceFont_, printTop_});
        update(QRect(0, printTop_, width(), QFontMetrics(surfaceFont_).height() + 1));
    }
    printTop_ += QFontMetrics(surfaceFont_).lineSpacing();
}

void SheetForm::clearSurface() {
    QRegion drawn;
    for (const SurfaceLine& l : surface_) drawn += QRect(0, l.top, width(), QFontMetrics(l.font).height() + 1);
    surface_.clear();
    printTop_ = 0;
    update(drawn);
}

void SheetForm::setSurfaceFontSize(int points) { surfaceFont_.setPointSize(points); }

QStringList SheetForm::surfaceLines() const {
    QStringList lines;
    for (const SurfaceLine& line : surface_) lines << line.text;
    return lines;
}

QList<int> SheetForm::surfaceLineTops() const {
    QList<int> tops;
    for (const SurfaceLine& line : surface_) tops << line.top;
    return tops;
}

void SheetForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (const SurfaceLine& line : surface_) {
        painter.setFont(line.font);
        painter.drawText(QPoint(0, line.top + QFontMetrics(line.font).ascent()), line.text);
    }
    if (!layout_) return;
    for (const ControlRow& row : layout_->controls) {
        if (row.kind != ControlKind::Line && row.kind != ControlKind::Box) continue;
        painter.setPen(QPen(Qt::black, row.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (row.kind == ControlKind::Line) {
            painter.drawLine(px(row.x), px(row.y), px(row.x + row.w), px(row.y + row.h));
        } else {
            painter.drawRect(px(row.x), px(row.y), px(row.w), px(row.h));
        }
    }
}

void SheetForm::mousePressEvent(QMouseEvent* event) {
    pressedOnBackground_ = event->button() == Qt::LeftButton;
    event->accept();
}

void SheetForm::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressedOnBackground_ = false;
    event->accept();
    if (click) emit backgroundClicked();
}

bool SheetForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    drop->acceptProposedAction();
    if (event->type() != QEvent::Drop) return true;
    for (const DropRule& rule : layout_->drops) {
        const auto group = record_->find(rule.group);
        if (group && fields_[*group] == watched) record_->select(*group, rule.option);
    }
    return true;
}

}  // namespace ei::gui
