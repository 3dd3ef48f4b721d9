/*
 * Keeps an open order consistent while presses, edits, files and data sets change it. A press
 * enters through takePress, which snapshots the input texts; later edits are judged by comparing
 * the sheet with that snapshot. Entry points change plain members first, then showStatus derives
 * the strip's state from them and signals, so a changed member does not show until it runs.
 * Opening an order runs startNew, fills the sheets and picks the data set, with filling_ raised so
 * that markChanged ignores the writes.
 */
#include "order/order.h"

#include <QDate>

#include <algorithm>
#include <utility>

#include "base/number_rules.h"
#include "cost/price_list_age.h"
#include "cost/priced_design.h"
#include "design/apply_press.h"
#include "documents/document_defaults.h"
#include "files/typed_prices.h"
#include "sheets/cleared_fields.h"
#include "sheets/new_order_sheet.h"
#include "words/advice_words.h"
#include "words/data_set_words.h"
#include "words/document_words.h"
#include "words/stop_words.h"
#include "words/verdict_words.h"

namespace ei {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// What makes a design that fits unfit for use, of the press and the order's settings.
QString designAdviceOf(const std::optional<FinishedPress>& press, const DocumentSettings& settings) {
    if (!press) return {};
    QStringList lines;
    for (const std::string& line : adviceLines(adviseDesign(*press, settings))) lines << qs(line);
    return lines.join(QStringLiteral("；"));
}

const QString kNoPressYet = QStringLiteral("尚未计算");

// The advice line after a finished press: the fill ratios as the press found
// them, and the layers of its card when they disagree with the verdict.
QString adviceOf(const FinishedPress& done, const DocumentSettings& documents) {
    const std::string fill = fillAdvice(done.verdict, done.window.K1, done.window.K2);
    const std::string layers = layerAdvice(done, documents);
    // The separator goes in only when both parts have text; otherwise one of them is empty and
    // plain joining gives the other alone.
    return qs(fill.empty() || layers.empty() ? fill + layers : fill + "；" + layers);
}

// The ratings of the order: while one differs from the last press, the
// program's choices on the sheet were made for other ratings.
std::vector<FieldId> ratingFields() {
    // pressedRatings_ is matched with this list by index, so the order must be the same on each
    // call.
    std::vector<FieldId> fields{kPrimaryVoltage, kFrequency};
    for (const SecondaryFields& s : kSecondaryFields) fields.insert(fields.end(), {s.voltage, s.current});
    return fields;
}

// One shared text, because showKeptChoices recognises its own note in the strip by comparing the
// message with it.
const QString& keptChoicesNote() {
    static const QString note =
        QStringLiteral("铁心、线径等沿用上次的选择（重新选择：%1）").arg(QLatin1String(kReselectKeys));
    return note;
}

// Text that parseNumber gives no value for does not count as zero.
bool readsZero(const std::string& text) {
    const auto value = parseNumber(text);
    return value && *value == 0;
}

bool isFactory(const DataSet& dataSet) { return dataSet.name == kFactoryDataSetName; }

QString dataSetText(const DataSet& dataSet) {
    if (isFactory(dataSet)) return QStringLiteral("资料：") + qs(dataSet.name);
    return QStringLiteral("资料：%1 第%2版").arg(qs(dataSet.name), qs(dataSet.prices.version));
}

}  // namespace

void copyRecord(const SheetRecord& from, SheetRecord& to) {
    // The index doubles as the FieldId, which is why both records need the same field table.
    // Option groups are selected unconditionally; a plain text is written only where it differs,
    // so equal fields see no setText.
    for (std::size_t i = 0; i < from.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (from.fieldSpec(id).kind == FieldKind::OptionGroup) to.select(id, from.text(id));
        else if (to.text(id) != from.text(id)) to.setText(id, from.text(id));
    }
}

void copyCostSheet(const CostSheet& from, CostSheet& to) {
    copyRecord(from, to);
    // The marks go in after the texts, so the source's marks are what remains whatever writing a
    // text does to them.
    for (std::size_t i = 0; i < from.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        to.setFilledIn(id, from.isFilledIn(id));
    }
}

Order::Order(QObject* parent) : QObject(parent) {
    // inputs_ is filled once here, and its order is the one in which keepPressedInputs stores the
    // texts. Result and note fields stay out, so editing a note does not make the inputs differ.
    for (std::size_t i = 0; i < design_.fields().size(); ++i) {
        const FieldSpec& field = design_.fieldSpec(static_cast<FieldId>(i));
        if (field.kind == FieldKind::OptionGroup || field.role == FieldRole::Input || field.role == FieldRole::Both)
            inputs_.push_back(static_cast<FieldId>(i));
    }
    status_.outcome = kNoPressYet;
    status_.dataSet = dataSetText(dataSet_);
}

// A finished press must already be on the sheet, since the choices and the snapshot read design_
// as the press left it. A stop forgets lastPress_ but leaves lastFit_, the window figures,
// pressedMetal_ and the quote mark alone.
void Order::takePress(const PressResult& result, const SheetRecord::Texts& before) {
    const auto* stop = std::get_if<PressStop>(&result);
    const auto* done = std::get_if<FinishedPress>(&result);
    const Verdict verdict = done ? done->verdict : Verdict::Stopped;
    lastVerdict_ = verdict;
    lastStop_ = stop ? std::optional(stop->reason) : std::nullopt;
    lastPress_.reset();
    if (done) lastPress_ = *done;
    if (done && done->figures.inputs.wireMetal) pressedMetal_ = done->figures.inputs.wireMetal->option;
    pressShown_ = done != nullptr;
    resultsOfPress_ = done != nullptr;
    // A choice still held at the press stays the program's; a field that was
    // 0 and that the press filled is its choice too.
    if (done && before.size() == design_.fields().size()) {
        // The list is rebuilt from this press. After a stop, or when `before` does not hold a text
        // for each design field, choices_ stays as it was.
        std::vector<Choice> choices;
        for (FieldId id : kClearedFields) {
            // Held means the text at the press was still the recorded one. With "41" recorded, a
            // press that began with "41" keeps the field and records its new text; one that began
            // with a typed "35" drops it.
            const auto held = std::find_if(choices_.begin(), choices_.end(),
                                           [&](const Choice& c) { return c.field == id && c.text == before[id]; });
            // A field that went from "0" to "41" during the press counts as filled; one that began
            // and ended at 0 does not.
            const bool filled = readsZero(before[id]) && !readsZero(design_.text(id));
            if (held != choices_.end() || filled) choices.push_back({id, design_.text(id)});
        }
        choices_ = std::move(choices);
    }
    // This must come before showKeptChoices: with the ratings just snapshotted none differs any
    // more, so the note about kept choices is withdrawn. It runs after a stop too, because the
    // stop belongs to these inputs; resultsOfPress_ still keeps resultsCurrent false then.
    keepPressedInputs();
    showKeptChoices();
    status_.outcome = qs(stop ? stopMessage(stop->reason) : verdictLine(verdict));
    // The fill ratios as the press found them.
    status_.advice = done ? adviceOf(*done, info_.documents) : QString();
    // lastPress_ is empty after a stop, which clears the advice of the press before it.
    status_.designAdvice = designAdviceOf(lastPress_, info_.documents);
    // A stopped press leaves Module1's design, and so the quote, as it was.
    if (done) quoteEarlier_ = quoteForEarlierDesign(priced_, module1_);
    showStatus();
    // Only a fitting press replaces the window, its caption and the listing's source, so after any
    // other verdict they still describe the last fit. resultsChanged is emitted after this, so its
    // observers read the new values.
    if (verdict == Verdict::Fits) {
        lastFigures_ = done->window;
        lastFit_ = *done;
        lastCaption_ = QStringLiteral("EI-%1×%2 绕线窗口")
                           .arg(qs(done->figures.inputs.coreSize.text), qs(formatSingle(done->module1.H)));
    }
    emit resultsChanged();
}

void Order::takeQuote(std::optional<PricedDesign> priced, bool earlier) {
    priced_ = std::move(priced);
    quoteEarlier_ = earlier;
    showStatus();
}

QStringList Order::lastListing() const {
    QStringList lines;
    if (lastFit_) {
        for (const std::string& line : listingLines(*lastFit_)) lines << QString::fromStdString(line);
    }
    return lines;
}

// Clears data only: the verdict, the flags and the snapshots stay, and nothing is signalled.
// startNew resets those itself and announces the change.
void Order::clearLastResults() {
    lastFigures_ = {};
    lastFit_.reset();
    lastCaption_.clear();
    lastPress_.reset();
    pressedMetal_.clear();
    priced_.reset();
}

void Order::quotePriced(PricedDesign priced) {
    priced_ = std::move(priced);
    quoteEarlier_ = false;
    showStatus();
}

void Order::keepPressedInputs() {
    // The entries run parallel to inputs_, and the grade, when it counts, is one extra entry at
    // the end. inputsDiffer relies on this layout and tells the two cases apart by size.
    pressedInputs_.clear();
    for (FieldId id : inputs_) pressedInputs_.push_back(design_.text(id));
    pressedSteel_ = {design_.text(kCoreMaterial), design_.text(kLaminationThickness)};
    // 导线牌号 is an input where the data set fills the window by grade.
    if (dataSet_.designRules.fillByGrade) pressedInputs_.push_back(design_.text(designField("Combo25")));
    pressedRatings_.clear();
    for (FieldId id : ratingFields()) pressedRatings_.push_back(design_.text(id));
    // The snapshot now is the sheet, so an earlier clearing or opening no longer makes the inputs
    // count as changed.
    inputsTaken_ = false;
}

std::vector<FieldId> Order::chosenFields() const {
    std::vector<FieldId> fields;
    for (const Choice& c : choices_) {
        // A choice whose text no longer matches is skipped but stays in choices_, so it counts
        // again if the sheet gets that text back without fieldTyped having been called.
        if (design_.text(c.field) == c.text) fields.push_back(c.field);
    }
    return fields;
}

void Order::fieldTyped(FieldId field) {
    const auto typed =
        std::remove_if(choices_.begin(), choices_.end(), [&](const Choice& c) { return c.field == field; });
    // Typing into a field without a recorded choice changes nothing here. Removing the last choice
    // can withdraw the strip's note, and the status is shown only then.
    if (typed == choices_.end()) return;
    choices_.erase(typed, choices_.end());
    if (showKeptChoices()) showStatus();
}

void Order::reselect() {
    // Collected before the loop, since a field set to "0" no longer holds its recorded choice and
    // would drop out of chosenFields.
    const std::vector<FieldId> chosen = chosenFields();
    if (chosen.empty()) {
        tell(QStringLiteral("没有程序选定的栏目，无需重新选择"));
        return;
    }
    QStringList names;
    for (FieldId id : chosen) {
        names << qs(std::string(design_.fieldSpec(id).label));
        design_.setText(id, "0");
    }
    // The old records are not needed: the next press finds 0 in these fields and records whatever
    // it fills in as a new choice.
    choices_.clear();
    tell(QStringLiteral("已重新选择：%1 置为 0，下次计算重新选定").arg(names.join(QStringLiteral("、"))));
}

// inputsChanged is the value showStatus last computed, so after a change of the sheet
// designChanged must run before this is asked.
bool Order::resultsCurrent() const { return resultsOfPress_ && !status_.inputsChanged; }

bool Order::showKeptChoices() {
    bool ratingChanged = false;
    const std::vector<FieldId> ratings = ratingFields();
    // Before a press pressedRatings_ is empty, so no rating counts as changed. With a choice held,
    // a frequency pressed at "50" and now "60" raises the note; typing "50" again withdraws it.
    for (std::size_t i = 0; i < ratings.size() && i < pressedRatings_.size(); ++i)
        ratingChanged = ratingChanged || design_.text(ratings[i]) != pressedRatings_[i];
    const bool kept = ratingChanged && !chosenFields().empty();
    // Only a change of state touches the message, so the note is not written again over a later
    // message while the rating stays changed.
    if (kept == keptNoted_) return false;
    keptNoted_ = kept;
    if (kept) status_.message = keptChoicesNote();
    else if (status_.message == keptChoicesNote()) status_.message.clear();
    else return false;
    return true;
}

bool Order::inputsDiffer() const {
    if (pressedInputs_.empty()) return false;  // no press, no file's current results
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        // Texts are compared, not numbers, so typing the pressed text back makes the input count
        // as unchanged again.
        if (i >= pressedInputs_.size() || design_.text(inputs_[i]) != pressedInputs_[i]) return true;
    }
    // The sheet's steel is an input while the data set maps it to curve groups.
    const bool steelCounts = !dataSet_.steelGrades.empty();
    if (steelCounts &&
        (design_.text(kCoreMaterial) != pressedSteel_[0] || design_.text(kLaminationThickness) != pressedSteel_[1]))
        return true;
    if (dataSet_.designRules.fillByGrade)
        return pressedInputs_.size() == inputs_.size() || design_.text(designField("Combo25")) != pressedInputs_.back();
    return false;
}

void Order::showStatus() {
    // Recomputed on each call, and statusChanged is emitted even if nothing differs; callers that
    // run per edit, such as designChanged, check for a difference first.
    status_.inputsChanged = inputsTaken_ || inputsDiffer();
    status_.quoteEarlier = quoteEarlier_;
    // The list the quote priced with, and its age then; before a compute, the order's list.
    const PriceListDate prices =
        priced_ && priced_->priceList ? *priced_->priceList : priceListDate(dataSet_.prices, dataSet_.metalPrices, {});
    status_.priceList = qs(priceListText(prices));
    status_.priceListOld = qs(oldPriceListText(prices));
    emit statusChanged();
}

void Order::tell(const QString& message) {
    status_.message = message;
    showStatus();
}

void Order::inputsCleared() {
    pressShown_ = false;
    // Stays set until keepPressedInputs runs, so typing the old values back after a clearing does
    // not make the results current again.
    inputsTaken_ = true;
    showStatus();
}

void Order::designChanged() {
    pressShown_ = false;  // the sheet may no longer show the press's results
    const bool note = showKeptChoices();
    // A printed note typed after the press: the documents say they show the last press.
    const bool notesEdited = lastPress_ && notesDifferFrom(*lastPress_);
    const bool notesFlipped = notesEdited != notesEdited_;
    notesEdited_ = notesEdited;
    // status_.inputsChanged still holds what was last shown, so the strip is refreshed only when
    // the answer flips, not at each typed character. The notes flag is no part of the status; the
    // signal lets observers ask editedSince again.
    if (note || notesFlipped || status_.inputsChanged != (inputsTaken_ || inputsDiffer())) showStatus();
}

DesignFileInfo Order::withOrderState(DesignFileInfo info) const {
    info.verdict = lastVerdict_ ? archivedVerdict(*lastVerdict_) : savedVerdict_;
    info.quoteEarlier = quoteEarlier_;
    info.chosen = chosenFields();
    info.resultsCurrent = resultsCurrent();
    // Any reference that came in with `info` is dropped first. The factory set is saved as no
    // reference at all, which openDataSet reads back as the factory set.
    info.dataSet.reset();
    if (!isFactory(dataSet_)) info.dataSet = DataSetRef{dataSet_.name, dataSet_.prices.version};
    // Only a typed price that reads as the fresh sheet's could be taken for
    // an untouched one.
    info.typedPrices = typedPricesToName(cost_, editedPrices_);
    return info;
}

void Order::setFile(const QString& path, DesignFileInfo info) {
    path_ = path;
    info_ = std::move(info);
    // The mark is always cleared here, so a caller with unsaved content must call markChanged
    // afterwards, as take does.
    modified_ = false;
    emit fileChanged();
}

void Order::markChanged(bool modified) {
    // Writes that fill the sheets are not edits of the user.
    if (filling_) return;
    if (modified_ == modified) return;
    modified_ = modified;
    emit fileChanged();
}

void Order::setDocumentSettings(const DocumentSettings& settings) {
    // Equal settings return early, so confirming them unchanged does not mark the order modified.
    if (info_.documents == settings) return;
    info_.documents = settings;
    // The ambient and the class are the order's: the press's advice follows
    // them; the card is laid again with them, and so is its advice.
    status_.designAdvice = designAdviceOf(lastPress_, info_.documents);
    // Only while the last press is the fitting one does the advice line belong to lastFit_. After
    // a stop or another verdict this would replace that press's advice with an older one's.
    if (lastFit_ && lastVerdict_ == Verdict::Fits) status_.advice = adviceOf(*lastFit_, info_.documents);
    showStatus();
    markChanged();
}

void Order::openedFromArchive(qint64 versionId, DocumentRevision revision) {
    archiveVersion_ = versionId;
    revision_ = std::move(revision);
    // The flag is not kept up to date here: revision() works it out from versionInputs_ on each
    // call. The sheets, the document settings and the data set must therefore already hold the
    // version when this is called.
    revision_.editedSinceOpen = false;
    versionInputs_ = versionInputs();
}

// A stored version's documents say when the order no longer is it.
DocumentRevision Order::revision() const {
    // The flag is set on a copy, so it goes away again once the edits are taken back.
    DocumentRevision shown = revision_;
    if (shown.stored && differsFromVersion()) shown.editedSinceOpen = true;
    return shown;
}

Order::VersionInputs Order::versionInputs() const {
    // Design texts come first, then cost texts. Design results are left out, so recomputing alone
    // does not make the order differ from its version. differsFromVersion walks the design fields
    // with the same test, and the two must stay in step.
    VersionInputs held;
    for (std::size_t i = 0; i < design_.fields().size(); ++i) {
        const FieldSpec& field = design_.fieldSpec(static_cast<FieldId>(i));
        if (field.kind == FieldKind::OptionGroup || field.role != FieldRole::Result)
            held.texts.push_back(design_.text(static_cast<FieldId>(i)));
    }
    for (std::size_t i = 0; i < cost_.fields().size(); ++i) {
        const FieldSpec& field = cost_.fieldSpec(static_cast<FieldId>(i));
        if (field.role == FieldRole::Input || field.role == FieldRole::Note)
            held.texts.push_back(cost_.text(static_cast<FieldId>(i)));
    }
    held.documents = info_.documents;
    held.dataSetVersion = dataSetVersion_;
    held.dataSetName = dataSet_.name;
    return held;
}

bool Order::differsFromVersion() const {
    if (!versionInputs_) return false;
    VersionInputs now = versionInputs();
    // The fields a press chose where the version held 0 count as the version's.
    const std::vector<FieldId> chosen = chosenFields();
    // Counts only the fields that versionInputs kept. With the roles input, result, input, the
    // third field has index 2 in the sheet but its text is at 1.
    std::size_t at = 0;
    for (std::size_t i = 0; i < design_.fields().size(); ++i) {
        const FieldSpec& field = design_.fieldSpec(static_cast<FieldId>(i));
        if (field.kind != FieldKind::OptionGroup && field.role == FieldRole::Result) continue;
        // Copying the version's text over a chosen field makes the two compare equal there, so the
        // choice is not seen as an edit.
        if (at < versionInputs_->texts.size() && std::ranges::find(chosen, static_cast<FieldId>(i)) != chosen.end())
            now.texts[at] = versionInputs_->texts[at];
        ++at;
    }
    return now != *versionInputs_;
}

void Order::startNew() {
    revision_ = {};
    archiveVersion_.reset();
    versionInputs_.reset();
    draftReason_.clear();
    // Stays raised until the handlers of started have run, so whatever they write to the sheets
    // does not mark the order modified.
    filling_ = true;
    const QDate today = QDate::currentDate();
    copyRecord(
        newOrderSheet(dataSet_.newOrder, {std::chrono::year(today.year()), std::chrono::month(unsigned(today.month())),
                                          std::chrono::day(unsigned(today.day()))}),
        design_);
    module1_ = Module1();
    copyCostSheet(CostSheet(), cost_);
    clearLastResults();
    lastVerdict_.reset();
    lastStop_.reset();
    pressShown_ = false;
    pressedInputs_.clear();
    pressedRatings_.clear();
    inputsTaken_ = false;
    resultsOfPress_ = false;
    choices_.clear();
    keptNoted_ = false;
    savedVerdict_.clear();
    quoteEarlier_ = false;
    editedPrices_.clear();
    // This wipes the whole status, so the data set's text and its newer version are put back
    // below: the data set itself carries over to the new order.
    status_ = OrderStatus();
    status_.outcome = kNoPressYet;
    status_.dataSet = dataSetText(dataSet_);
    status_.newerVersion = newerVersion_;
    emit started();
    filling_ = false;
    showStatus();
    emit resultsChanged();
    // A new order's documents start from the defaults of its data set.
    DesignFileInfo fresh;
    fresh.documents = defaultDocumentSettings(dataSet_);
    setFile({}, std::move(fresh));
}

std::optional<QString> Order::take(const DesignSheet& design, const CostSheet& cost, DesignFileInfo info,
                                   const QString& path, bool unsaved) {
    // Clears the previous order's press, choices, typed prices and archive version, so nothing of
    // it survives where this file holds no value.
    startNew();
    filling_ = true;
    copyRecord(design, design_);
    copyCostSheet(cost, cost_);
    editedPrices_ = info.typedPrices;
    // Needs cost_ and editedPrices_ filled already: when the named set cannot be had, openDataSet
    // passes both to keepPricesAsTyped.
    std::optional<QString> missing = openDataSet(info.dataSet);
    filling_ = false;
    // What the file will name: the data set in use and the prices typed.
    info.dataSet.reset();
    // Emptied because withOrderState works both out again from the order's members when the file
    // is written.
    info.typedPrices.clear();
    setFile(path, std::move(info));
    // Read from info_, as `info` has been moved from.
    savedVerdict_ = info_.verdict;
    quoteEarlier_ = info_.quoteEarlier;
    // A quote of the file's own cost compute stays its quote.
    priced_ = savedPricing(cost_);
    for (FieldId id : info_.chosen) {
        // A saved choice whose field reads 0 is dropped, since the next press will choose there
        // anyway. The others are recorded with the text now on the sheet, so they count as held.
        if (!readsZero(design_.text(id))) choices_.push_back({id, design_.text(id)});
    }
    // Results saved as the inputs' stay so until an input changes.
    resultsOfPress_ = info_.resultsCurrent;
    // Results saved as current get a snapshot to be compared with. Otherwise inputsTaken_ keeps
    // the inputs marked as changed, whatever is typed, until a press.
    if (resultsOfPress_) keepPressedInputs();
    else inputsTaken_ = true;
    status_.outcome =
        savedVerdict_.empty() ? QStringLiteral("未保存结论") : QStringLiteral("保存时的结论：") + qs(savedVerdict_);
    showStatus();
    emit taken();
    // Comes after setFile, which clears the mark.
    if (unsaved) markChanged();
    return missing;
}

void Order::setDataSet(DataSet dataSet, int version) {
    dataSetVersion_ = version;
    // The catalogue is made before the set is moved from on the next line.
    catalogue_ = isFactory(dataSet) ? builtInCatalogue() : makeCatalogue(dataSet);
    dataSet_ = std::move(dataSet);
    // A new shared copy each time, so states that hold the previous pointer keep the set they were
    // taken with. The status text changes here without statusChanged; callers follow up with
    // showStatus.
    keptDataSet_ = std::make_shared<const DataSet>(dataSet_);
    findNewerVersion();
    status_.dataSet = dataSetText(dataSet_);
    emit dataSetChanged();
}

void Order::findNewerVersion() {
    newerVersion_.reset();
    if (keeper_ && !isFactory(dataSet_)) {
        // No version number asks the keeper for the newest. A failed load counts as no newer
        // version, and no reason is reported.
        const auto newest = keeper_->loadDataSet(qs(dataSet_.name), std::nullopt);
        if (const auto* stored = std::get_if<archive::StoredDataSet>(&newest);
            stored && stored->version > dataSetVersion_)
            newerVersion_ = stored->version;
    }
    status_.newerVersion = newerVersion_;
}

std::optional<QString> Order::openDataSet(const std::optional<DataSetRef>& named) {
    if (!named || named->name == kFactoryDataSetName) {
        setDataSet(factoryDataSet(), 0);
        return std::nullopt;
    }
    const QString name = qs(named->name), version = qs(named->version);
    QString why = qs(noArchiveReason());
    bool whole = false;
    // "3" loads version 3, while "3a" leaves `whole` false and falls through to the reasons below.
    // Zero is refused because it stands for the factory set in dataSetVersion_.
    const int number = version.toInt(&whole);
    if (keeper_ && whole && number > 0) {
        auto loaded = keeper_->loadDataSet(name, number);
        if (auto* stored = std::get_if<archive::StoredDataSet>(&loaded)) {
            setDataSet(std::move(stored->dataSet), stored->version);
            return std::nullopt;
        }
        why = std::get<QString>(loaded);
    } else if (keeper_) {
        why = qs(versionNotStoredReason());
    }
    setDataSet(factoryDataSet(), 0);
    // The file's prices stay as typed: nothing is filled in again.
    keepPricesAsTyped(cost_, editedPrices_);
    return qs(missingDataSetWarning(named->name, named->version, why.toStdString()));
}

void Order::useDataSet(archive::StoredDataSet stored) {
    setDataSet(std::move(stored.dataSet), stored.version);
    markChanged();
    showStatus();
}

std::optional<QString> Order::useNewestDataSet() {
    if (isFactory(dataSet_)) return std::nullopt;
    if (!keeper_) return QStringLiteral("没有档案，无法取得资料“%1”的最新版本。").arg(qs(dataSet_.name));
    auto newest = keeper_->loadDataSet(qs(dataSet_.name), std::nullopt);
    if (auto* stored = std::get_if<archive::StoredDataSet>(&newest)) {
        // When the newest version is already in use the order is not marked modified, and the
        // result is still success.
        if (stored->version != dataSetVersion_) useDataSet(std::move(*stored));
        return std::nullopt;
    }
    return QStringLiteral("无法取得资料“%1”的最新版本：%2").arg(qs(dataSet_.name), std::get<QString>(newest));
}

void Order::priceEdited(FieldId field) {
    // Each field is held once, however often its price is edited.
    if (std::find(editedPrices_.begin(), editedPrices_.end(), field) == editedPrices_.end())
        editedPrices_.push_back(field);
}

// The inputs are judged against the last press, as the status last showed them; only the notes are
// compared with `press` itself.
bool Order::editedSince(const FinishedPress& press) const { return status_.inputsChanged || notesDifferFrom(press); }

bool Order::notesDifferFrom(const FinishedPress& press) const {
    return readDesignNotes(design_) != press.figures.inputs.notes;
}

}  // namespace ei
