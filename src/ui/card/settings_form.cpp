#include "ui/card/settings_form.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <tuple>
#include <utility>

#include "base/number_rules.h"
#include "sheets/text_rules.h"

namespace ei::gui {

namespace {

// A number of the form: its text box and its range, as the design file
// reads it.
struct SettingField {
    const char* name;  // objectName of its text box
    const SettingRange& range;
    const char* label = nullptr;  // when not the range's own word
};

// clang-format off
constexpr SettingField kFields[] = {
    {"layerTape",    settingRange(&DocumentSettings::layerTape)},
    {"windingTape",  settingRange(&DocumentSettings::windingTape)},
    {"margin",       settingRange(&DocumentSettings::margin)},
    {"tightness",    settingRange(&DocumentSettings::tightness)},
    {"buildLimit",   settingRange(&DocumentSettings::buildLimit), "厚度限度"},
    {"ambient",      settingRange(&DocumentSettings::ambient)},
    {"validityDays", settingRange(&DocumentSettings::validityDays)},
    {"closePacking", kClosePackingRange},
};
// clang-format on

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString labelOf(const SettingField& field) { return QString::fromUtf8(field.label ? field.label : field.range.what); }

// By WindingStyle.
const QStringList kStyleItems = {QStringLiteral("自动"), QStringLiteral("层绕"), QStringLiteral("密绕")};

QString windingKey(std::size_t winding) {
    return winding == 0 ? QStringLiteral("P1") : QStringLiteral("S%1").arg(winding);
}

// Why a finish colour cannot be kept; empty when it can (empty: as the start).
QString colourFault(std::size_t winding, const QString& colour) {
    if (colour.contains(QLatin1Char(',')) || colour.contains(QLatin1Char('=')))
        return QStringLiteral("%1 止端引线颜色 “%2” 不能含有逗号或 “=”").arg(windingKey(winding), colour);
    if (const auto fault = fieldTextFault(colour.toStdString()))
        return QStringLiteral("%1 止端引线颜色%2").arg(windingKey(winding), qs(*fault));
    return {};
}

// Why `text` is no value of the field; empty when it is one (then in `value`).
QString fieldFault(const SettingField& field, const QString& text, double& value) {
    const SettingRange& f = field.range;
    const auto number = parseNumber(text.trimmed().toStdString());
    if (number && f.takes(*number)) {
        value = *number;
        return {};
    }
    const QString low = qs(formatDouble(f.low)), high = qs(formatDouble(f.high));
    const QString range =
        f.lowOpen ? QStringLiteral("大于 %1、至多 %2 ").arg(low, high) : QStringLiteral(" %1 至 %2 ").arg(low, high);
    return QStringLiteral("%1 “%2” 不是%3的%4")
        .arg(labelOf(field), text, range, f.whole ? QStringLiteral("整数") : QStringLiteral("数"));
}

// Why a part number cannot be kept; empty when it can (then in `kept`).
QString partNumberFault(const QString& what, const QString& text, std::string& kept) {
    const std::string typed = text.trimmed().toStdString();
    if (const auto fault = fieldTextFault(typed)) return what + QStringLiteral(" 的内容") + qs(*fault);
    kept = typed;
    return {};
}

}  // namespace

SettingsForm::SettingsForm(std::function<DocumentSettings()> defaults, QWidget* parent)
    : QWidget(parent), defaults_(std::move(defaults)) {
    auto* form = new QFormLayout;
    for (const SettingField& f : kFields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.name));
        connect(edit, &QLineEdit::textEdited, this, &SettingsForm::check);
        connect(edit, &QLineEdit::returnPressed, this, &SettingsForm::apply);
        form->addRow(labelOf(f), edit);
        edits_.push_back(edit);
    }
    insulation_ = new QComboBox(this);
    insulation_->setObjectName(QStringLiteral("insulationClass"));
    for (const InsulationClass& c : kInsulationClasses)
        insulation_->addItem(QStringLiteral("%1（%2 ℃）").arg(qs(std::string(c.name))).arg(c.temperature));
    connect(insulation_, &QComboBox::activated, this, &SettingsForm::check);
    form->insertRow(5, QStringLiteral("绝缘等级"), insulation_);
    for (auto [edit, name, label] : {std::tuple{&partNumber_, "partNumber", "本厂料号"},
                                     std::tuple{&customerPartNumber_, "customerPartNumber", "客户料号"}}) {
        *edit = new QLineEdit(this);
        (*edit)->setObjectName(QString::fromLatin1(name));
        connect(*edit, &QLineEdit::textEdited, this, &SettingsForm::check);
        connect(*edit, &QLineEdit::returnPressed, this, &SettingsForm::apply);
        form->addRow(QString::fromUtf8(label), *edit);
    }
    // Between the primary and the secondaries: the 测试规范's hi-pot and insulation figures.
    insulationType_ = new QComboBox(this);
    insulationType_->setObjectName(QStringLiteral("insulationType"));
    for (const std::string_view name : kInsulationTypeNames) insulationType_->addItem(qs(std::string(name)));
    connect(insulationType_, &QComboBox::activated, this, &SettingsForm::check);
    form->insertRow(6, QStringLiteral("绝缘类型"), insulationType_);
    direction_ = new QComboBox(this);
    direction_->setObjectName(QStringLiteral("windingDirection"));
    direction_->addItems({QStringLiteral("顺时针"), QStringLiteral("逆时针")});
    connect(direction_, &QComboBox::activated, this, &SettingsForm::check);
    form->addRow(QStringLiteral("绕向"), direction_);

    // Each winding's style and the colour of its finish lead.
    auto* windings = new QGridLayout;
    windings->addWidget(new QLabel(QStringLiteral("绕组"), this), 0, 0);
    windings->addWidget(new QLabel(QStringLiteral("绕法"), this), 0, 1);
    windings->addWidget(new QLabel(QStringLiteral("止端引线颜色（空：同起端）"), this), 0, 2);
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        const int row = static_cast<int>(w) + 1;
        windings->addWidget(new QLabel(windingKey(w), this), row, 0);
        auto* style = new QComboBox(this);
        style->setObjectName(QStringLiteral("style%1").arg(windingKey(w)));
        style->addItems(kStyleItems);
        connect(style, &QComboBox::activated, this, &SettingsForm::check);
        windings->addWidget(style, row, 1);
        styles_.push_back(style);
        auto* finish = new QLineEdit(this);
        finish->setObjectName(QStringLiteral("finish%1").arg(windingKey(w)));
        connect(finish, &QLineEdit::textEdited, this, &SettingsForm::check);
        connect(finish, &QLineEdit::returnPressed, this, &SettingsForm::apply);
        windings->addWidget(finish, row, 2);
        finishes_.push_back(finish);
    }

    fault_ = new QLabel(this);
    fault_->setObjectName(QStringLiteral("settingsFault"));
    fault_->setStyleSheet(QStringLiteral("color: rgb(220, 0, 0)"));
    fault_->setWordWrap(true);
    apply_ = new QPushButton(QStringLiteral("应用"), this);
    apply_->setObjectName(QStringLiteral("applySettings"));
    auto* restore = new QPushButton(QStringLiteral("恢复默认"), this);
    restore->setObjectName(QStringLiteral("restoreDefaults"));
    connect(apply_, &QPushButton::clicked, this, &SettingsForm::apply);
    connect(restore, &QPushButton::clicked, this, &SettingsForm::restoreDefaults);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restore);
    buttons->addWidget(apply_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(windings);
    layout->addWidget(fault_);
    layout->addLayout(buttons);
    layout->addStretch();
    showSettings(defaults_());
}

QString SettingsForm::textOf(const DocumentSettings& settings, std::size_t field) const {
    return qs(formatDouble(settings.*kFields[field].range.member));
}

void SettingsForm::showSettings(const DocumentSettings& settings) {
    shown_ = settings;
    for (std::size_t i = 0; i < edits_.size(); ++i) edits_[i]->setText(textOf(settings, i));
    insulation_->setCurrentIndex(static_cast<int>(settings.insulationClass));
    partNumber_->setText(qs(settings.partNumber));
    customerPartNumber_->setText(qs(settings.customerPartNumber));
    insulationType_->setCurrentIndex(static_cast<int>(settings.insulationType));
    direction_->setCurrentIndex(settings.counterClockwise ? 1 : 0);
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        styles_[w]->setCurrentIndex(static_cast<int>(settings.styles[w]));
        finishes_[w]->setText(qs(settings.finishColours[w]));
    }
    check();
}

ReadSettings SettingsForm::read() const {
    DocumentSettings settings = shown_;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const QString fault = fieldFault(kFields[i], edits_[i]->text(), settings.*kFields[i].range.member);
        if (!fault.isEmpty()) return {std::nullopt, fault};
    }
    settings.insulationClass = static_cast<std::size_t>(std::max(0, insulation_->currentIndex()));
    for (auto [edit, member, what] :
         {std::tuple{partNumber_, &DocumentSettings::partNumber, "本厂料号"},
          std::tuple{customerPartNumber_, &DocumentSettings::customerPartNumber, "客户料号"}}) {
        const QString fault = partNumberFault(QString::fromUtf8(what), edit->text(), settings.*member);
        if (!fault.isEmpty()) return {std::nullopt, fault};
    }
    settings.insulationType = InsulationType(std::max(0, insulationType_->currentIndex()));
    settings.counterClockwise = direction_->currentIndex() == 1;
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        const QString colour = finishes_[w]->text().trimmed();
        if (const QString fault = colourFault(w, colour); !fault.isEmpty()) return {std::nullopt, fault};
        settings.finishColours[w] = colour.toStdString();
        settings.styles[w] = static_cast<WindingStyle>(std::max(0, styles_[w]->currentIndex()));
    }
    return {settings, {}};
}

bool SettingsForm::isUntouched() const {
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        if (edits_[i]->text() != textOf(shown_, i)) return false;
    }
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        if (styles_[w]->currentIndex() != static_cast<int>(shown_.styles[w]) ||
            finishes_[w]->text() != qs(shown_.finishColours[w]))
            return false;
    }
    return insulation_->currentIndex() == static_cast<int>(shown_.insulationClass) &&
           direction_->currentIndex() == (shown_.counterClockwise ? 1 : 0) &&
           partNumber_->text() == qs(shown_.partNumber) &&
           customerPartNumber_->text() == qs(shown_.customerPartNumber) &&
           insulationType_->currentIndex() == static_cast<int>(shown_.insulationType);
}

void SettingsForm::check() {
    const ReadSettings typed = read();
    fault_->setText(typed.fault);
    apply_->setEnabled(typed.settings.has_value());
}

void SettingsForm::apply() {
    const ReadSettings typed = read();
    if (!typed.settings) return;
    showSettings(*typed.settings);  // as the order will have them: "0.50" shows as 0.5
    emit applied(*typed.settings);
}

// The part numbers are the order's, not settings with a default: they stay
// as typed (as last shown while a typed one cannot be kept).
void SettingsForm::restoreDefaults() {
    DocumentSettings defaults = defaults_();
    for (auto [edit, member] : {std::pair{partNumber_, &DocumentSettings::partNumber},
                                std::pair{customerPartNumber_, &DocumentSettings::customerPartNumber}}) {
        if (!partNumberFault({}, edit->text(), defaults.*member).isEmpty()) defaults.*member = shown_.*member;
    }
    showSettings(defaults);
    emit applied(shown_);
}

}  // namespace ei::gui
