#include "ui/forms/sheet_form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "sheets/text_rules.h"
#include "ui/forms/field_starts.h"
#include "ui/forms/form_builder.h"
#include "ui/forms/status_strip.h"
#include "ui/forms/window_keys.h"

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

// A result or a row's label: read, not typed. Tab passes it by; a click
// still puts the cursor in it, to select and copy.
bool passedByTab(const FieldSpec& field) {
    return field.role == FieldRole::Result || field.kind == FieldKind::RowLabel;
}

std::string_view hintOf(std::span<const FieldHint> hints, std::string_view name) {
    for (const FieldHint& h : hints) {
        if (h.name == name) return h.text;
    }
    return {};
}

// Whether the line edit shows `text` whole: its width less the frame and the
// edit's own margins.
bool fitsIn(const QLineEdit& edit, const QString& text) {
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
    const QMargins margins = edit.textMargins();
    const int room = edit.width() - 2 * frame - 4 - margins.left() - margins.right();
    return edit.fontMetrics().horizontalAdvance(text) <= room;
}

// The field as a step of the undo names it: its label without the unit,
// "S1 电压" of "S1 电压(V)".
QString stepCaption(const FieldSpec& field) {
    QString caption = QString::fromStdString(fieldTitle(field));
    if (caption.endsWith(QLatin1Char(')'))) {
        const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
        if (open > 0) caption = caption.left(open).trimmed();
    }
    return caption;
}

QLineEdit* lineEditOf(QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget)) return list->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

}  // namespace

SheetForm::SheetForm(QWidget* parent) : QWidget(parent) {}

SheetForm::~SheetForm() {
    if (record_) {
        record_->setWriteListener({});
        record_->setUndoListener({});
    }
}

void SheetForm::build(SheetRecord& record, const FormLayout& layout, std::span<const OptionSpec> options) {
    record_ = &record;
    layout_ = &layout;
    optionSpecs_ = options;
    setWindowTitle(qs(layout.title));
    // Fixed size, close button, no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(layout.width), px(layout.height) + StatusStrip::kHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFont(fontFor(FontRole::Base));

    fields_.assign(record.fields().size(), nullptr);
    hints_.assign(record.fields().size(), QString());
    notes_.assign(record.fields().size(), QString());
    const QRect client = sheetArea();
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
                    hints_[*id] = qs(hintOf(layout.hints, row.name));
                    wire(*id, widget);
                    showStartWithoutFocus(*widget);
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
                auto* radio =
                    static_cast<QRadioButton*>(buildOption(row, captionOf(options, row.name), fields_[*group]));
                radio->setChecked(record.isSelected(*group, row.name));
                const FieldId g = *group;
                const std::string_view name = row.name;
                const QString step = QStringLiteral("选择 ") + qs(captionOf(options, row.name));
                connect(radio, &QRadioButton::toggled, this, [this, g, name, step](bool on) {
                    if (!on || showing_) return;
                    emit editStarting();
                    taking_ = g;
                    record_->select(g, name);
                    taking_ = -1;
                    emit edited(step);
                });
                options_.emplace_back(row.name, radio);
                widget = radio;
                break;
            }
            case ControlKind::Caption:
            case ControlKind::Vertical:
                widget = buildCaption(row, this);
                break;
            case ControlKind::Button: {
                widget = buildButton(row, this);
                const QString name = qs(row.name);
                connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
                        [this, name] { emit commandClicked(name); });
                break;
            }
            case ControlKind::Line:
            case ControlKind::Box:
                continue;
        }
        if (!focusable(row.kind)) continue;
        if (row.kind == ControlKind::Field && passedByTab(record.fieldSpec(*record.find(row.name)))) {
            widget->setFocusPolicy(Qt::ClickFocus);
            continue;
        }
        const QWidget* placed = row.kind == ControlKind::Option ? widget->parentWidget() : widget;
        if (!client.intersects(placed->geometry())) {
            widget->setFocusPolicy(Qt::NoFocus);  // never seen, never reached by Tab
            continue;
        }
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
    isHeld_.assign(record.fields().size(), 0);
    record.setWriteListener([this](FieldId id, const std::string& text) {
        if (hold(id)) return;
        showText(id, text);
        emit recordChanged();
    });
    record.setUndoListener([this](FieldId id, const std::string& text) {
        if (!hold(id)) showText(id, text);
    });
    // The record is the truth, also for a window built after it was written.
    for (FieldId id = 0; id < fields_.size(); ++id) {
        if (record.fieldSpec(id).kind != FieldKind::OptionGroup && record.text(id) != record.fieldSpec(id).defaultText)
            showText(id, record.text(id));
        showTip(id);
    }
    addShortcut("cmdcaculate",
                {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::CTRL | Qt::Key_Return),
                 QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::Key_F9)});
    addShortcut("cmdPrint", {QKeySequence(Qt::CTRL | Qt::Key_P)});
    putWindowKeysFirst(*this);
    surface_.cover(layout);
    // Seen before the window's keys: the undo keys of a field that was typed in.
    for (QWidget* field : fields_) {
        QLineEdit* edit = lineEditOf(field);
        if (!edit) continue;
        field->installEventFilter(this);
        if (edit != field) edit->installEventFilter(this);
    }
    // Over the controls that lie below the sheet, never seen.
    statusStrip_ = new StatusStrip(this);
    statusStrip_->setGeometry(0, px(layout.height), width(), StatusStrip::kHeight);
    statusStrip_->raise();
}

QRect SheetForm::sheetArea() const { return layout_ ? QRect(0, 0, px(layout_->width), px(layout_->height)) : rect(); }

QRect imageArea(const QWidget& window) {
    const auto* sheet = qobject_cast<const SheetForm*>(&window);
    return sheet ? sheet->sheetArea() : window.rect();
}

// The keys act as the button does, on the window in front only.
void SheetForm::addShortcut(std::string_view button, const QList<QKeySequence>& keys) {
    bool placed = false;
    for (const ControlRow& row : layout_->controls)
        placed = placed || (row.kind == ControlKind::Button && row.name == button);
    if (!placed) return;
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    const QString name = qs(button);
    connect(action, &QAction::triggered, this, [this, name] { emit commandClicked(name); });
    addAction(action);
}

void SheetForm::showTip(FieldId id) {
    QWidget* widget = fields_[id];
    QLineEdit* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* list = qobject_cast<QComboBox*>(widget)) edit = list->lineEdit();
    if (!edit) return;
    QString tip = hints_[id];
    const QString text = edit->text();
    if (!text.isEmpty() && !fitsIn(*edit, text)) tip = tip.isEmpty() ? text : text + QLatin1Char('\n') + tip;
    if (!notes_[id].isEmpty()) tip = tip.isEmpty() ? notes_[id] : tip + QLatin1Char('\n') + notes_[id];
    if (widget->toolTip() != tip) widget->setToolTip(tip);
}

void SheetForm::setFieldNote(FieldId id, const QString& note) {
    if (id >= notes_.size() || notes_[id] == note) return;
    notes_[id] = note;
    showTip(id);
}

void SheetForm::wire(FieldId id, QWidget* widget) {
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::editTextChanged, this, [this, id](const QString& text) { takeText(id, text); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, id](const QString& text) { takeText(id, text); });
    }
}

void SheetForm::holdFields(bool hold) {
    if (!hold) showHeldFields();
    holding_ = hold;
}

bool SheetForm::hold(FieldId id) {
    if (!holding_) return false;
    if (!isHeld_[id]) held_.push_back(id);
    isHeld_[id] = 1;
    return true;
}

void SheetForm::showHeldFields() {
    if (held_.empty()) return;
    for (FieldId id : std::exchange(held_, {})) {
        isHeld_[id] = 0;
        showText(id, record_->text(id));
    }
    emit recordChanged();
}

void SheetForm::takeText(FieldId id, const QString& text) {
    if (showing_) return;
    taking_ = id;
    record_->setText(id, text.toStdString());
    taking_ = -1;
    showTip(id);
}

void SheetForm::showText(FieldId id, const std::string& text) {
    if (static_cast<int>(id) == taking_) return;  // the widget already shows it
    QWidget* widget = fields_[id];
    if (!widget) return;
    showing_ = true;
    const QString shown = QString::fromStdString(text);
    // The tip follows the text; a text that stays keeps its tip.
    bool changed = true;
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        changed = list->currentText() != shown;
        if (changed) list->setEditText(shown);
        list->lineEdit()->setCursorPosition(0);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        changed = edit->text() != shown;
        if (changed) edit->setText(shown);
        edit->setCursorPosition(0);
    } else {
        for (const auto& [name, radio] : options_) {
            if (name == text && radio->parentWidget() == widget) static_cast<QRadioButton*>(radio)->setChecked(true);
        }
    }
    showing_ = false;
    if (changed) showTip(id);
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

// The sheet itself takes the keys: it types nothing, and Tab goes on to the
// first field.
void SheetForm::unfocusFields() { setFocus(Qt::OtherFocusReason); }

void SheetForm::printLine(const QString& line) { update(surface_.printLine(line)); }

void SheetForm::clearSurface() { update(surface_.clear()); }

void SheetForm::setSurfaceFontSize(int points) { surface_.setFontSize(points); }

void SheetForm::keepSurface() { surface_.keep(); }

void SheetForm::restoreSurface() {
    surface_.restore();
    update();
}

SheetPicture SheetForm::picture() const {
    if (!record_ || !layout_) return {};
    SheetPicture picture = sheetPicture(*record_, *layout_, optionSpecs_, surface_);
    for (FieldId id = 0; id < fields_.size(); ++id) {
        const QWidget* field = fields_[id];
        if (!field || record_->fieldSpec(id).kind == FieldKind::OptionGroup) continue;
        picture.looks[id].text = field->palette().color(QPalette::Text);
        picture.looks[id].italic = field->font().italic();
    }
    return picture;
}

void SheetForm::showSurface(const Surface& shown) {
    surface_ = shown;
    update();
}

bool SheetForm::editChanged() const {
    return entered_ >= 0 && record_->text(static_cast<FieldId>(entered_)) != enteredText_;
}

void SheetForm::finishEdit() {
    if (!editChanged()) return;
    const auto id = static_cast<FieldId>(entered_);
    enteredText_ = record_->text(id);
    emit edited(QStringLiteral("输入 ") + stepCaption(record_->fieldSpec(id)));
}

void SheetForm::settleEdit() {
    if (entered_ >= 0) enteredText_ = record_->text(static_cast<FieldId>(entered_));
}

bool SheetForm::routeUndoKeys(FieldId id, QEvent* event) {
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    const bool undo = pressed == QKeySequence(Qt::CTRL | Qt::Key_Z);
    const bool redo =
        pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || pressed == QKeySequence(Qt::CTRL | Qt::Key_Y);
    if (!undo && !redo) return false;
    const bool own = entered_ == static_cast<int>(id) && editChanged();
    // Accepted, the key comes to the field; refused, the window's undo takes it.
    if (event->type() == QEvent::ShortcutOverride) {
        event->setAccepted(own);
        return true;
    }
    if (own) {
        QLineEdit* edit = lineEditOf(fields_[id]);
        if (undo) edit->undo();
        else edit->redo();
    }
    return true;
}

void SheetForm::paintEvent(QPaintEvent* event) {
    // The fields a press changed ask for their own small rectangles: what
    // lies wholly outside them is not drawn at all.
    const QRegion& asked = event->region();
    QPainter painter(this);
    surface_.paint(painter, asked);
    if (!layout_) return;
    // On the screen the ruling comes from its picture; a PDF or a printer
    // gets the lines themselves.
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) {
        drawRuling(painter, *layout_, asked);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ruling_.isNull() || ruling_.devicePixelRatio() != ratio) {
        ruling_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        ruling_.setDevicePixelRatio(ratio);
        ruling_.fill(Qt::transparent);
        QPainter onPicture(&ruling_);
        drawRuling(onPicture, *layout_, QRegion(rect()));
    }
    for (const QRect& r : asked) {
        const QRectF source(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio);
        painter.drawImage(QRectF(r), ruling_, source);
    }
}

void SheetForm::mousePressEvent(QMouseEvent* event) {
    pressedOnBackground_ = event->button() == Qt::LeftButton;
    event->accept();
}

void SheetForm::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressedOnBackground_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressedOnBackground_ = false;
    event->accept();
    if (click) emit backgroundClicked();
}

bool SheetForm::eventFilter(QObject* watched, QEvent* event) {
    for (FieldId id = 0; id < fields_.size(); ++id) {
        QLineEdit* edit = lineEditOf(fields_[id]);
        if (!edit || (watched != fields_[id] && watched != edit)) continue;
        switch (event->type()) {
            case QEvent::FocusIn:
                if (entered_ == static_cast<int>(id)) break;
                entered_ = static_cast<int>(id);
                enteredText_ = record_->text(id);
                emit editStarting();
                break;
            case QEvent::FocusOut:
                finishEdit();
                entered_ = -1;
                break;
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
                return routeUndoKeys(id, event);
            default:
                break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    drop->acceptProposedAction();
    if (event->type() != QEvent::Drop) return true;
    for (const DropRule& rule : layout_->drops) {
        const auto group = record_->find(rule.group);
        if (!group || fields_[*group] != watched) continue;
        emit editStarting();
        record_->select(*group, rule.option);
        emit edited(QStringLiteral("选择 ") + stepCaption(record_->fieldSpec(*group)));
    }
    return true;
}

}  // namespace ei::gui
