#include "ui/forms/status_strip.h"

#include <QStringList>

namespace ei::gui {

QString statusText(const OrderStatus& status) {
    QStringList parts;
    if (!status.outcome.isEmpty()) parts << status.outcome;
    if (!status.advice.isEmpty()) parts << status.advice;
    if (status.inputsChanged) parts << QStringLiteral("输入已改动，请重新计算");
    if (status.quoteEarlier) parts << QStringLiteral("报价是较早设计的报价，请在成本单上按“计算”重新计价");
    if (!status.dataSet.isEmpty()) parts << status.dataSet;
    if (status.newerVersion) parts << QStringLiteral("价目表有新版本 %1（重新计价）").arg(*status.newerVersion);
    if (!status.message.isEmpty()) parts << status.message;
    return parts.join(QStringLiteral("　｜　"));
}

StatusStrip::StatusStrip(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("statusStrip"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(236, 236, 236));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setContentsMargins(6, 0, 6, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    // A click on the strip is not a click on the sheet's background.
    setAttribute(Qt::WA_NoMousePropagation);
}

void StatusStrip::showStatus(const OrderStatus& status) {
    const QString text = statusText(status);
    setText(text);
    setToolTip(text);
}

}  // namespace ei::gui
