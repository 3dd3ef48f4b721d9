#include "ui/forms/status_strip.h"

#include <QPainter>
#include <QStringList>

namespace ei::gui {

namespace {

const QString kBetweenParts = QStringLiteral("　｜　");

}  // namespace

QString statusText(const OrderStatus& status) {
    QStringList parts;
    if (!status.outcome.isEmpty()) parts << status.outcome;
    if (!status.advice.isEmpty()) parts << status.advice;
    if (!status.designAdvice.isEmpty()) parts << status.designAdvice;
    if (status.inputsChanged) parts << QStringLiteral("输入已改动，请重新计算");
    if (status.quoteEarlier) parts << QStringLiteral("报价是较早设计的报价，请在成本单上按“计算”重新计价");
    if (!status.dataSet.isEmpty()) parts << status.dataSet;
    if (!status.priceList.isEmpty()) parts << status.priceList;
    if (!status.priceListOld.isEmpty()) parts << status.priceListOld;
    if (status.newerVersion) parts << QStringLiteral("价目表有新版本 %1（重新计价）").arg(*status.newerVersion);
    if (!status.message.isEmpty()) parts << status.message;
    return parts.join(kBetweenParts);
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
    status_ = status;
    const QString text = statusText(status);
    setText(text);
    setToolTip(text);
    update();
}

QString StatusStrip::shownText() const {
    const QFontMetrics metrics(font());
    const int room = contentsRect().width();
    const QString whole = statusText(status_);
    if (metrics.horizontalAdvance(whole) <= room) return whole;
    if (status_.message.isEmpty()) return metrics.elidedText(whole, Qt::ElideRight, room);
    OrderStatus older = status_;
    older.message.clear();
    const QString newest = kBetweenParts + status_.message;
    const int left = room - metrics.horizontalAdvance(newest);
    // Room for less than four characters of the older parts: the message alone.
    const QString olderText = statusText(older);
    if (olderText.isEmpty() || left < 4 * metrics.horizontalAdvance(QChar(0x6C34)))
        return metrics.elidedText(status_.message, Qt::ElideMiddle, room);
    return metrics.elidedText(olderText, Qt::ElideRight, left) + newest;
}

void StatusStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), shownText());
}

}  // namespace ei::gui
