#include "archive/order_entry.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUuid>
#include <array>
#include <iterator>

#include "base/number_rules.h"

namespace ei::archive {

namespace {

QString q(const SheetRecord& sheet, FieldId id) { return QString::fromStdString(sheet.text(id)); }

std::optional<double> number(const QString& text) { return parseNumber(text.trimmed().toStdString()); }

// The secondaries' voltage and current texts, S1..S7.
struct SecondaryTexts {
    std::array<std::string, kSecondaryCount> voltage, current;
};

// "9V 0.1A; 12V 2A": the secondaries in use (a voltage of 0 means none).
QString windingsText(const SecondaryTexts& texts) {
    QStringList windings;
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        const QString u = QString::fromStdString(texts.voltage[k]).trimmed();
        const auto value = number(u);
        if (u.isEmpty() || (value && *value == 0)) continue;
        windings << QStringLiteral("%1V %2A").arg(u, QString::fromStdString(texts.current[k]).trimmed());
    }
    return windings.join(QStringLiteral("; "));
}

QString coreText(const std::string& size, const std::string& stack) {
    return QString::fromStdString(size) + QStringLiteral("×") + QString::fromStdString(stack);
}

// U1, P2, the rise, the windings and the core as listed: the figures of the
// press behind the sheet, in the text the press wrote, else the sheet's texts
// as they stand.
void listFigures(OrderEntry& e, const DesignSheet& design, const OrderState& state) {
    if (!state.press) {
        SecondaryTexts typed;
        for (std::size_t k = 0; k < kSecondaryCount; ++k) {
            typed.voltage[k] = design.text(kSecondaryFields[k].voltage);
            typed.current[k] = design.text(kSecondaryFields[k].current);
        }
        e.u1 = q(design, kPrimaryVoltage);
        e.p2 = q(design, kOutputPower);
        e.rise = state.rise;
        e.windings = windingsText(typed);
        e.core = coreText(design.text(kCoreSize), design.text(kStackHeight));
        e.u1Value = number(e.u1);
        e.p2Value = number(e.p2);
        return;
    }
    const PressFigures& f = state.press->figures;
    SecondaryTexts pressed;
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        pressed.voltage[k] = f.inputs.U[k].text;
        pressed.current[k] = f.inputs.I[k].text;
    }
    e.u1 = QString::fromStdString(f.inputs.U1.text);
    e.p2 = QString::fromStdString(formatDouble(f.inputs.P2));
    e.rise = QString::fromStdString(formatDouble(f.losses.temperatureRise));
    e.windings = windingsText(pressed);
    e.core = coreText(f.inputs.coreSize.text, formatSingle(state.press->module1.H));
    e.u1Value = f.inputs.U1.value;
    e.p2Value = number(e.p2);  // the value of the text listed, as a search compares it
}

QString fieldTexts(const SheetRecord& sheet) {
    QStringList texts;
    for (FieldId id = 0; id < sheet.fields().size(); ++id) texts << q(sheet, id);
    return texts.join(QLatin1Char('\n'));
}

}  // namespace

QString newOrderId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

void ensureOrderId(DesignFileInfo& info) {
    if (info.orderId.empty()) info.orderId = newOrderId().toStdString();
}

bool isOrderId(const QString& id) {
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return uuid.match(id).hasMatch();
}

QString settleOrderId(DesignFileInfo& info) {
    const QString id = QString::fromStdString(info.orderId);
    if (id.isEmpty()) return {};
    if (isOrderId(id)) {
        info.orderId = id.toLower().toStdString();
        return {};
    }
    const QString fresh = newOrderId();
    info.orderId = fresh.toStdString();
    return QStringLiteral("订单编号“%1”不是 UUID：这一版作为新订单 %2 存档").arg(id.left(60), fresh);
}

QString withoutForeignOrderId(const QString& designFile, QString& oldId) {
    static const QString key = QStringLiteral("# order: ");
    QStringList lines = designFile.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(key)) continue;
        const QString id = lines[i].mid(key.size());
        if (isOrderId(id)) break;
        oldId = id;
        lines.removeAt(i);
        break;
    }
    return lines.join(QLatin1Char('\n'));
}

QString foldForSearch(const QString& text) { return text.toCaseFolded(); }

EntryResult orderEntry(const DesignSheet& design, const CostSheet& cost, const DesignFileInfo& info,
                       const QString& filePath, const OrderState& state) {
    const DesignFileText file = designFileText(design, cost, info);
    if (file.error) return {std::nullopt, QString::fromStdString(file.error->message)};
    OrderEntry e;
    e.orderId = QString::fromStdString(info.orderId);
    e.filePath = filePath;
    e.designFile = QString::fromStdString(file.text);
    e.customer = q(design, kCustomer);
    e.contact = q(design, kContact);
    e.orderDate = q(design, kOrderDate);
    e.deliveryDate = q(design, kDeliveryDate);
    e.quantity = q(design, kQuantity);
    listFigures(e, design, state);
    e.verdict = state.verdict;
    e.quote = state.quote;
    e.searchText = foldForSearch(fieldTexts(design) + QLatin1Char('\n') + fieldTexts(cost));
    return {std::move(e), {}};
}

}  // namespace ei::archive
