// The settings of an order's documents as a form: the winding card's tapes,
// margin, winding tightness, build limit and close packing, the winding
// direction, each winding's style and finish lead colour, the insulation
// class and the ambient of the datasheet, the quote's validity, the part
// numbers the datasheet prints, the insulation type. Each text is checked as it
// is typed; while one is bad the form says why in Chinese and applies
// nothing. 应用 (or Enter) hands the settings on; 恢复默认 shows the defaults
// and hands them on.
#pragma once

#include <functional>

#include <optional>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "sheets/document_settings.h"

namespace ei::gui {

// The settings the form's texts give, or why they do not (the first bad one).
struct ReadSettings {
    std::optional<DocumentSettings> settings;
    QString fault;
};

class SettingsForm : public QWidget {
    Q_OBJECT

public:
    // `defaults` gives what 恢复默认 shows (the order's data set's).
    explicit SettingsForm(
        std::function<DocumentSettings()> defaults = [] { return DocumentSettings{}; }, QWidget* parent = nullptr);

    // Shows `settings`, as the order has them.
    void showSettings(const DocumentSettings& settings);
    // The settings as typed.
    ReadSettings read() const;
    // Whether the texts are still those last shown.
    bool isUntouched() const;

    // Hands on the settings typed, if they are good.
    void apply();
    void restoreDefaults();

signals:
    void applied(const DocumentSettings& settings);

private:
    void check();
    QString textOf(const DocumentSettings& settings, std::size_t field) const;

    std::vector<QLineEdit*> edits_;  // in the order of the form's table
    QComboBox* insulation_ = nullptr;
    QLineEdit* partNumber_ = nullptr;          // 本厂料号
    QLineEdit* customerPartNumber_ = nullptr;  // 客户料号
    QComboBox* insulationType_ = nullptr;
    QComboBox* direction_ = nullptr;
    std::vector<QComboBox*> styles_;    // by winding, P1 first
    std::vector<QLineEdit*> finishes_;  // by winding, P1 first
    QLabel* fault_ = nullptr;
    QPushButton* apply_ = nullptr;
    std::function<DocumentSettings()> defaults_;
    DocumentSettings shown_;
};

}  // namespace ei::gui
