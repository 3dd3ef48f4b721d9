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

// Every pixel a ruled line or box can touch, its pen and caps included.
QRect ruledBounds(const ControlRow& row) {
    const QRect r = QRect(QPoint(px(row.x), px(row.y)), QPoint(px(row.x + row.w), px(row.y + row.h))).normalized();
    const int reach = row.pen + 1;
    return r.adjusted(-reach, -reach, reach, reach);
}

// The ruled lines and boxes of a sheet that touch `asked`: opaque black
// without antialiasing, so a picture of them puts down the same pixels.
void drawRuling(QPainter& painter, const FormLayout& layout, const QRegion& asked) {
    for (const ControlRow& row : layout.controls) {
        if (row.kind != ControlKind::Line && row.kind != ControlKind::Box) continue;
        if (!asked.intersects(ruledBounds(row))) continue;
        painter.setPen(QPen(Qt::black, row.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (row.kind == ControlKind::Line) {
            painter.drawLine(px(row.x), px(row.y), px(row.x + row.w), px(row.y + row.h));
        } else {
            painter.drawRect(px(row.x), px(row.y), px(row.w), px(row.h));
        }
    }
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

// The strip keeps only as many lines as it can ever show.
constexpr std::size_t kStripKept = 64;
constexpr int kStripGap = 12;  // between the columns of the strip [px]

// The print position's column: clear of the window's edge, so that no glyph
// of a line is cut there [px].
constexpr int kSurfaceLeft = 3;

// An older verdict: readable, yet plainly not the current one.
const QColor kFadedText(170, 170, 170);

}  // namespace

SheetForm::SheetForm(QWidget* parent) : QWidget(parent), surfaceFont_(fontFor(FontRole::Base)) {}

SheetForm::~SheetForm() {
    if (record_) {
        record_->setWriteListener({});
        record_->setUndoListener({});
    }
}

void SheetForm::build(SheetRecord& record, const FormLayout& layout, std::span<const OptionSpec> options) {
    record_ = &record;
    layout_ = &layout;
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
    // Seen before the window's keys: the undo keys of a field that was typed in.
    for (QWidget* field : fields_) {
        QLineEdit* edit = lineEditOf(field);
        if (!edit) continue;
        field->installEventFilter(this);
        if (edit != field) edit->installEventFilter(this);
    }
    findFreeSpace();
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

// What covers the surface, and the free band below all of it.
void SheetForm::findFreeSpace() {
    const QRect client = sheetArea();
    int lowest = 0;
    for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || !client.intersects(c->geometry())) continue;
        covered_.push_back(c->geometry());
    }
    for (const ControlRow& row : layout_->controls) {
        if (row.kind != ControlKind::Line && row.kind != ControlKind::Box) continue;
        // A ruled sheet covers its inside as well; a line its pen width.
        QRect r(px(row.x), px(row.y), px(row.w) + 1, px(row.h) + 1);
        covered_.push_back(r.adjusted(-row.pen, -row.pen, row.pen, row.pen));
    }
    for (const QRect& r : covered_) lowest = std::max(lowest, std::min(r.bottom() + 1, client.height()));
    stripBand_ = QRect(QPoint(4, lowest), QPoint(client.right() - 4, client.bottom()));
}

bool SheetForm::isFree(const QRect& r) const {
    if (!sheetArea().contains(r) || r.intersects(stripBand_)) return false;
    for (const QRect& c : covered_) {
        if (c.intersects(r)) return false;
    }
    return true;
}

// Lays out the newest strip lines that fit: top to bottom, then the next
// column to the right, each column as wide as its widest line.
void SheetForm::layoutStrip() {
    const auto layoutFrom = [this](std::size_t first, std::vector<QRect>& rects) {
        rects.clear();
        int x = stripBand_.left(), y = stripBand_.top(), columnWidth = 0;
        for (std::size_t i = first; i < strip_.size(); ++i) {
            const QFontMetrics metrics(strip_[i].font);
            const int h = metrics.height();
            if (y + h > stripBand_.bottom() + 1 && y > stripBand_.top()) {
                x += columnWidth + kStripGap;
                y = stripBand_.top();
                columnWidth = 0;
            }
            const int w = metrics.horizontalAdvance(strip_[i].text) + 1;
            rects.emplace_back(x, y, w, h);
            columnWidth = std::max(columnWidth, w);
            y += h;
        }
        return x + columnWidth <= stripBand_.right() + 1;
    };
    std::size_t first = 0;
    while (first + 1 < strip_.size() && !layoutFrom(first, stripRects_)) ++first;
    if (first + 1 >= strip_.size()) layoutFrom(first, stripRects_);
}

int SheetForm::newestVerdict() const {
    int newest = -1;
    for (const auto* lines : {&surface_, &strip_}) {
        for (const SurfaceLine& l : *lines) {
            if (verdictLines_.contains(l.text)) newest = std::max(newest, l.serial);
        }
    }
    return newest;
}

bool SheetForm::isOlderVerdict(const SurfaceLine& line, int newest) const {
    return line.serial != newest && verdictLines_.contains(line.text);
}

QList<SheetForm::ShownLine> SheetForm::shownLines() const {
    std::vector<std::pair<int, ShownLine>> shown;
    const int newest = newestVerdict();
    for (const SurfaceLine& l : surface_) {
        if (!l.atPosition) continue;
        const QFontMetrics metrics(l.font);
        shown.push_back({l.serial,
                         {l.text, QRect(kSurfaceLeft, l.top, metrics.horizontalAdvance(l.text) + 1, metrics.height()),
                          isOlderVerdict(l, newest)}});
    }
    const std::size_t first = strip_.size() - stripRects_.size();
    for (std::size_t i = 0; i < stripRects_.size(); ++i) {
        const SurfaceLine& l = strip_[first + i];
        shown.push_back({l.serial, {l.text, stripRects_[i], isOlderVerdict(l, newest)}});
    }
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ShownLine> lines;
    for (auto& [serial, line] : shown) lines.push_back(std::move(line));
    return lines;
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

void SheetForm::printLine(const QString& line) {
    // The surface keeps the lines that start inside the client area at their
    // print positions; a line that something covers there, or that starts
    // below the window, is shown in the strip instead.
    const QFontMetrics metrics(surfaceFont_);
    const QRect at(kSurfaceLeft, printTop_, metrics.horizontalAdvance(line) + 1, metrics.height());
    const bool free = isFree(at);
    const int serial = printed_++;
    if (printTop_ < sheetArea().height()) {
        surface_.push_back({line, surfaceFont_, printTop_, free, serial});
        if (free) update(at);
    }
    if (!free) {
        strip_.push_back({line, surfaceFont_, 0, false, serial});
        if (strip_.size() > kStripKept) strip_.erase(strip_.begin());
        layoutStrip();
        update(stripBand_);
    }
    printTop_ += metrics.lineSpacing();
}

void SheetForm::clearSurface() {
    QRegion drawn(stripBand_);
    for (const SurfaceLine& l : surface_) drawn += QRect(0, l.top, width(), QFontMetrics(l.font).height() + 1);
    surface_.clear();
    strip_.clear();
    stripRects_.clear();
    printTop_ = 0;
    printed_ = 0;
    update(drawn);
}

void SheetForm::setSurfaceFontSize(int points) { surfaceFont_.setPointSize(points); }

void SheetForm::keepSurface() { kept_ = surface(); }

void SheetForm::restoreSurface() { showSurface(kept_); }

SheetForm::Surface SheetForm::surface() const { return {surfaceFont_, surface_, strip_, printTop_, printed_}; }

void SheetForm::showSurface(const Surface& surface) {
    clearSurface();
    surfaceFont_ = surface.font;
    surface_ = surface.lines;
    strip_ = surface.strip;
    printTop_ = surface.printTop;
    printed_ = surface.printed;
    layoutStrip();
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

void SheetForm::paintEvent(QPaintEvent* event) {
    // The fields a press changed ask for their own small rectangles: what
    // lies wholly outside them is not drawn at all.
    const QRegion& asked = event->region();
    QPainter painter(this);
    const int newest = newestVerdict();
    for (const SurfaceLine& line : surface_) {
        if (!line.atPosition || !asked.intersects(QRect(0, line.top, width(), QFontMetrics(line.font).height())))
            continue;
        painter.setPen(isOlderVerdict(line, newest) ? kFadedText : QColor(Qt::black));
        painter.setFont(line.font);
        painter.drawText(QPoint(kSurfaceLeft, line.top + QFontMetrics(line.font).ascent()), line.text);
    }
    const std::size_t first = strip_.size() - stripRects_.size();
    for (std::size_t i = 0; i < stripRects_.size(); ++i) {
        const SurfaceLine& line = strip_[first + i];
        painter.setPen(isOlderVerdict(line, newest) ? kFadedText : QColor(Qt::black));
        painter.setFont(line.font);
        painter.drawText(QPoint(stripRects_[i].left(), stripRects_[i].top() + QFontMetrics(line.font).ascent()),
                         line.text);
    }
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
