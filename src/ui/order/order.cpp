#include "ui/order/order.h"

#include "base/number_rules.h"
#include "cost/priced_design.h"
#include "ui/documents/winding_window_picture.h"
#include "words/stop_words.h"
#include "words/verdict_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

const QString kNoPressYet = QStringLiteral("尚未计算");

}  // namespace

void copyRecord(const SheetRecord& from, SheetRecord& to) {
    for (std::size_t i = 0; i < from.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (from.fieldSpec(id).kind == FieldKind::OptionGroup) to.select(id, from.text(id));
        else if (to.text(id) != from.text(id)) to.setText(id, from.text(id));
    }
}

void copyCostSheet(const CostSheet& from, CostSheet& to) {
    copyRecord(from, to);
    for (std::size_t i = 0; i < from.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        to.setFilledIn(id, from.isFilledIn(id));
    }
}

Order::Order(QObject* parent) : QObject(parent) {
    for (std::size_t i = 0; i < design_.fields().size(); ++i) {
        const FieldSpec& field = design_.fieldSpec(static_cast<FieldId>(i));
        if (field.kind == FieldKind::OptionGroup || field.role == FieldRole::Input || field.role == FieldRole::Both)
            inputs_.push_back(static_cast<FieldId>(i));
    }
    status_.outcome = kNoPressYet;
}

void Order::takePress(const PressResult& result) {
    const auto* stop = std::get_if<PressStop>(&result);
    const auto* done = std::get_if<FinishedPress>(&result);
    const Verdict verdict = done ? done->verdict : Verdict::Stopped;
    lastVerdict_ = verdict;
    if (done) shownPress_ = done->figures;
    else shownPress_.reset();
    lastPress_.reset();
    if (done) lastPress_ = *done;
    keepPressedInputs();
    status_.outcome = qs(stop ? stopMessage(stop->reason) : verdictLine(verdict));
    status_.advice =
        qs(fillAdvice(verdict, parseNumber(design_.text(kPrimaryFill)), parseNumber(design_.text(kSecondaryFill))));
    // A stopped press leaves Module1's design, and so the quote, as it was.
    if (done) quoteEarlier_ = quoteForEarlierDesign(cost_, module1_);
    showStatus();
    if (verdict == Verdict::Fits) {
        lastFigures_ = done->window;
        lastFit_ = *done;
        lastCaption_ = windingWindowCaption(design_);
        lastListing_.clear();
        for (const std::string& line : done->listing) lastListing_ << QString::fromStdString(line);
    }
    emit resultsChanged();
}

void Order::clearLastResults() {
    lastListing_.clear();
    lastFigures_ = {};
    lastFit_.reset();
    lastCaption_.clear();
    lastPress_.reset();
    costComputed_ = false;
}

void Order::quotePriced() {
    costComputed_ = true;
    quoteEarlier_ = false;
    showStatus();
}

void Order::keepPressedInputs() {
    pressedInputs_.clear();
    for (FieldId id : inputs_) pressedInputs_.push_back(design_.text(id));
    inputsTaken_ = false;
}

bool Order::inputsDiffer() const {
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        if (i >= pressedInputs_.size() || design_.text(inputs_[i]) != pressedInputs_[i]) return true;
    }
    return false;
}

void Order::showStatus() {
    status_.inputsChanged = inputsTaken_ || (lastVerdict_ && inputsDiffer());
    status_.quoteEarlier = quoteEarlier_;
    emit statusChanged();
}

void Order::tell(const QString& message) {
    status_.message = message;
    showStatus();
}

void Order::inputsCleared() {
    shownPress_.reset();
    inputsTaken_ = true;
    showStatus();
}

void Order::designChanged() {
    shownPress_.reset();  // the sheet may no longer show the press's results
    if (lastVerdict_ && status_.inputsChanged != (inputsTaken_ || inputsDiffer())) showStatus();
}

DesignFileInfo Order::withOrderState(DesignFileInfo info) const {
    info.verdict = lastVerdict_ ? archivedVerdict(*lastVerdict_) : savedVerdict_;
    info.quoteEarlier = quoteEarlier_;
    return info;
}

void Order::setFile(const QString& path, DesignFileInfo info) {
    path_ = path;
    info_ = std::move(info);
    modified_ = false;
    emit fileChanged();
}

void Order::markChanged(bool modified) {
    if (filling_ || modified_ == modified) return;
    modified_ = modified;
    emit fileChanged();
}

void Order::setDocumentSettings(const DocumentSettings& settings) {
    if (info_.documents == settings) return;
    info_.documents = settings;
    markChanged();
}

void Order::startNew() {
    filling_ = true;
    copyRecord(DesignSheet(), design_);
    module1_ = Module1();
    copyCostSheet(CostSheet(), cost_);
    clearLastResults();
    lastVerdict_.reset();
    shownPress_.reset();
    pressedInputs_.clear();
    inputsTaken_ = false;
    savedVerdict_.clear();
    quoteEarlier_ = false;
    status_ = OrderStatus();
    status_.outcome = kNoPressYet;
    emit started();
    filling_ = false;
    showStatus();
    emit resultsChanged();
    setFile({}, {});
}

void Order::take(const DesignSheet& design, const CostSheet& cost, DesignFileInfo info, const QString& path,
                 bool unsaved) {
    startNew();
    filling_ = true;
    copyRecord(design, design_);
    copyCostSheet(cost, cost_);
    filling_ = false;
    setFile(path, std::move(info));
    savedVerdict_ = info_.verdict;
    quoteEarlier_ = info_.quoteEarlier;
    inputsTaken_ = true;
    status_.outcome =
        savedVerdict_.empty() ? QStringLiteral("未保存结论") : QStringLiteral("保存时的结论：") + qs(savedVerdict_);
    showStatus();
    emit taken();
    if (unsaved) markChanged();
}

}  // namespace ei::gui
