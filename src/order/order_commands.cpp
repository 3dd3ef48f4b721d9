// The order's commands: the press, the cost sheet's price, the design file
// opened and saved, and a version stored in the archive.
#include <utility>

#include <QFile>
#include <QFileInfo>

#include "archive/archive_location.h"
#include "design/apply_press.h"
#include "files/text_file.h"
#include "order/order.h"
#include "words/press_wording.h"

namespace ei {

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

PressInputs Order::pressInputs(WindowServices& services) const {
    return {design_, module1_, services.longDate(), &catalogue_, &pressWording(), &info_.documents};
}

void Order::takeResult(const PressResult& result, const SheetRecord::Texts& before, WindowServices& services,
                       const std::function<void()>& applied) {
    if (const auto* done = std::get_if<FinishedPress>(&result)) applyPress(*done, design_, module1_, services);
    if (applied) applied();
    takePress(result, before);
}

PressResult Order::compute(WindowServices& services, const AnswerQuestion& answer,
                           const std::function<void()>& applied) {
    markChanged();
    const DesignSheet::Texts before = design_.texts();
    PressResult result = pressAnswering(pressInputs(services), answer);
    takeResult(result, before, services, applied);
    return result;
}

PressResult Order::compute(WindowServices& services, const std::vector<std::string>& answers) {
    const DesignSheet::Texts before = design_.texts();
    PressResult result = pressDesign(pressInputs(services), answers);
    if (std::holds_alternative<PressQuestion>(result)) return result;
    markChanged();
    takeResult(result, before, services, {});
    return result;
}

CostResult Order::computeCost(const std::string& date, const std::string& day) {
    markChanged();
    const std::string metal = pressedMetal_.empty() ? design_.text(kWireMaterial) : pressedMetal_;
    CostResult outcome =
        ei::computeCost(cost_, module1_, date, catalogue_, dataSet_.prices, editedPrices_, CostFacts{metal, day});
    if (const auto* priced = std::get_if<PricedDesign>(&outcome)) quotePriced(*priced);
    return outcome;
}

Order::Opened Order::open(const QString& path) {
    const TextFileRead file = readTextFile(localPath(path), kDesignFileMaxSize);
    if (file.error) return {QString::fromStdString(*file.error), std::nullopt};
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    if (const auto error = readDesignFile(file.text, design, cost, info)) {
        return {QStringLiteral("%1 不是可以打开的设计文件：\n%2")
                    .arg(fileName(path), QString::fromStdString(error->message)),
                std::nullopt};
    }
    return {std::nullopt, take(design, cost, std::move(info), QFileInfo(path).absoluteFilePath())};
}

std::optional<QString> Order::saveTo(const QString& path) {
    // The file carries the order's id, so that its versions in the archive
    // stay one order; a failed write keeps the order as it was.
    DesignFileInfo info = withOrderState(info_);
    archive::ensureOrderId(info);
    const DesignFileText text = designFileText(design_, cost_, info);
    std::optional<std::string> error;
    if (text.error) error = text.error->message;
    else error = writeTextFileAtomically(localPath(path), text.text);
    if (error) return QStringLiteral("无法保存 %1：\n%2").arg(fileName(path), QString::fromStdString(*error));
    setFile(QFileInfo(path).absoluteFilePath(), std::move(info));
    return std::nullopt;
}

archive::OrderState Order::archiveState() const {
    archive::OrderState state;
    state.verdict = QString::fromStdString(withOrderState({}).verdict);
    state.rise = QString::fromStdString(design_.text(kTemperatureRise));
    if (shownPress()) state.press = &*lastPress_;
    // A quote for an earlier design is no quote of this version.
    if (costComputed() && !quoteEarlier()) state.quote = QString::fromStdString(priced_->quote.text);
    return state;
}

archive::StoreOutcome Order::store(const QString& location) {
    // The version's file carries the order's state; the order keeps the id
    // that storing gives it.
    DesignFileInfo info = withOrderState(info_);
    const archive::StoreOutcome outcome = archive::storeOrder(location, design_, cost_, info, path_, archiveState(),
                                                              {draftReason_, archive::deskAuthor(), archiveVersion_});
    info_.orderId = info.orderId;
    if (outcome.ok) {
        openedFromArchive(outcome.versionId, archive::documentRevision(outcome.record));
        emit stored();
    }
    return outcome;
}

}  // namespace ei
