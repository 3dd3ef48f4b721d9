#include "ui/forms/field_validator.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

#include "sheets/text_rules.h"

namespace ei::gui {

namespace {

// How far a text is from the rules: bytes over the limit, NULs and line breaks.
std::size_t faultSize(const std::string& text) {
    std::size_t size = text.size() > kFieldMaxBytes ? text.size() - kFieldMaxBytes : 0;
    for (char c : text) size += (c == '\0' || c == '\r' || c == '\n') ? 1 : 0;
    return size;
}

// Refuses an edit that moves the text further from the rules; a text that
// already broke them (an archived version) can still be mended.
class FieldTextValidator : public QValidator {
public:
    explicit FieldTextValidator(QLineEdit& edit) : QValidator(&edit) {
        connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text.toStdString(); });
        connect(&edit, &QLineEdit::inputRejected, this,
                [this, &edit] { QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), refused_, &edit); });
    }

    State validate(QString& input, int&) const override {
        const std::string text = input.toStdString();
        const auto fault = fieldTextFault(text);
        if (!fault) return Acceptable;
        if (faultSize(text) <= faultSize(last_)) return Intermediate;
        refused_ = QStringLiteral("不能这样输入：内容") + QString::fromStdString(*fault);
        return Invalid;
    }

private:
    std::string last_;
    mutable QString refused_;
};

}  // namespace

void guardFieldText(QLineEdit& edit) { edit.setValidator(new FieldTextValidator(edit)); }

}  // namespace ei::gui
