// The open order: both sheets, Module1, what the last press of 计算 found,
// the state that both sheets' status strips show, the data set it is designed
// and priced with, and the order's file (its path, its id and what else the
// file carries, and whether it is modified). Its commands (compute, price,
// new, open, save, store) are functions with results; the windows observe it
// by its signals and send it commands, and so can a program without windows.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "archive/data_set_keeper.h"
#include "archive/order_entry.h"
#include "archive/store_order.h"
#include "catalog/catalogue.h"
#include "cost/cost_calculation.h"
#include "cost/priced_result.h"
#include "dataset/data_set.h"
#include "design/design_calculation.h"
#include "design/press_result.h"
#include "design/winding_window_figures.h"
#include "documents/document_revision.h"
#include "files/design_file.h"
#include "order/order_status.h"
#include "report/verdict.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "sheets/window_services.h"

namespace ei {

// The key of 重新选择, which the strip's note names.
inline constexpr const char* kReselectKeys = "Ctrl+Shift+R";

// Every text and selection of `from` written into `to` (same field table).
void copyRecord(const SheetRecord& from, SheetRecord& to);
// The cost sheet with the marks of its filled-in prices.
void copyCostSheet(const CostSheet& from, CostSheet& to);

class Order : public QObject {
    Q_OBJECT

public:
    explicit Order(QObject* parent = nullptr);

    DesignSheet& design() { return design_; }
    const DesignSheet& design() const { return design_; }
    CostSheet& cost() { return cost_; }
    const CostSheet& cost() const { return cost_; }
    Module1& module1() { return module1_; }
    const Module1& module1() const { return module1_; }

    // 计算: one press of the design sheet as it stands, each question
    // answered by `answer` (empty: cancelled). A finished press is put on the
    // sheet and Module1, its surface and printer lines through `services`;
    // then `applied` runs (a window shows the fields it held) and the order
    // takes the press. The result is a finished press or a stop.
    PressResult compute(WindowServices& services, const AnswerQuestion& answer,
                        const std::function<void()>& applied = {});
    // The same with the answers given, in order (a program without windows):
    // a question they do not answer is returned, and nothing is applied.
    PressResult compute(WindowServices& services, const std::vector<std::string>& answers);
    // The cost sheet's 计算: prices the design that Module1 holds with the
    // order's data set; a priced design is the order's quote, a refusal
    // names its field and leaves the cost sheet as it was. The wire is priced
    // in the metal of the press that left Module1 (before any, the sheet's);
    // `day` (YYYY-MM-DD) is the one the price list's age is counted to.
    CostResult computeCost(const std::string& date, const std::string& day = {});

    // A press of 计算 ended with `result` (applied to the sheet when it
    // finished); `before` holds the sheet's texts at the press (none: the
    // press chose nothing).
    void takePress(const PressResult& result, const SheetRecord::Texts& before = {});
    // The fields of the design sheet that a press chose (they were 0 then)
    // and that still hold its choice: not typed over, not cleared.
    std::vector<FieldId> chosenFields() const;
    // The user typed into a field: a choice of the program there is his now.
    void fieldTyped(FieldId field);
    // 重新选择: the fields the program chose back to 0, as 清零 sets them, so
    // that the next press chooses again; typed values stay.
    void reselect();
    // Whether the results shown belong to the inputs shown (a press's of
    // them, or a file's saved so).
    bool resultsCurrent() const;
    // The verdict of the last press of the compute command, if any.
    std::optional<Verdict> lastVerdict() const { return lastVerdict_; }
    // Why the last press stopped, when it did: what a document of it says.
    const std::optional<StopReason>& lastStop() const { return lastStop_; }
    // The listing of the last press that ended "能绕下" in this order.
    QStringList lastListing() const;
    // The winding window of the last press that fitted, and its core.
    const WindingWindowFigures& lastFigures() const { return lastFigures_; }
    // "EI-41×20 绕线窗口": the core of that press.
    const QString& lastCaption() const { return lastCaption_; }
    // The figures of the last press while the design sheet shows its
    // results: none after a stop, an edit of the sheet or a new order.
    const PressFigures* shownPress() const { return pressShown_ && lastPress_ ? &lastPress_->figures : nullptr; }
    // The last press, when it finished (the documents are made of it).
    const std::optional<FinishedPress>& lastPress() const { return lastPress_; }
    // 导线种类's option of the last press that finished, whose design Module1
    // holds (a stop leaves it); empty before one.
    const std::string& pressedMetal() const { return pressedMetal_; }
    // The last press that ended "能绕下", for its winding card.
    const std::optional<FinishedPress>& lastFit() const { return lastFit_; }
    // Whether an input or a note the documents print changed since the last
    // press: its documents then show the last computed design.
    bool editedSince(const FinishedPress& press) const;
    // Forgets the listing, the winding window and the cost sheet's quote (a
    // new order starts).
    void clearLastResults();

    // The cost sheet priced the design that Module1 holds.
    void quotePriced(PricedDesign priced);
    // The quote a run without windows ends with (its last cost compute, or
    // its file's), and whether it is for an earlier design than Module1's.
    void takeQuote(std::optional<PricedDesign> priced, bool earlier);
    // Whether the cost sheet has priced the design since the order started,
    // or the file or version opened holds a quote of its compute (a later
    // refused price leaves the quote shown).
    bool costComputed() const { return priced_.has_value(); }
    // What the cost sheet last priced, as its compute gave it (or the file
    // or version opened holds): the quote is made of it.
    const std::optional<PricedDesign>& priced() const { return priced_; }
    // Whether the cost sheet's quote is for an earlier design than the one
    // Module1 holds after the last press.
    bool quoteEarlier() const { return quoteEarlier_; }

    // The state of the order that both sheets' strips show.
    const OrderStatus& status() const { return status_; }
    // A message of a file or archive command, in both strips.
    void tell(const QString& message);
    // The design sheet's inputs were cleared: the results shown are no
    // press's of the inputs shown.
    void inputsCleared();
    // A text of the design sheet changed: the strip says whether the inputs
    // are still those of the last press.
    void designChanged();
    // `info` with what the design file keeps of the order's state: the
    // verdict of the last press (or the one the file was saved with),
    // whether the quote is for an earlier design, the fields the program
    // chose and whether the results are current.
    DesignFileInfo withOrderState(DesignFileInfo info) const;

    // The order's file: empty for an order without one.
    const QString& path() const { return path_; }
    // The order's id and what else its file carries; storing gives it an id.
    DesignFileInfo& info() { return info_; }
    const DesignFileInfo& info() const { return info_; }
    bool isModified() const { return modified_; }
    // The order is now the one of the file at `path` (saved or opened).
    void setFile(const QString& path, DesignFileInfo info);
    // A typed text or a calculation changed the order; `modified` false
    // takes a change back.
    void markChanged(bool modified = true);
    // The documents are set to `settings` (the winding card's dialog).
    void setDocumentSettings(const DocumentSettings& settings);
    // The archive's status, revision and signatures of the version the order
    // was opened from or last stored as (none for a new order or a file),
    // edited since when an input, a note, a price typed, a document setting
    // or the data set differs from the version's (a press choosing what the
    // version left at 0 is no edit).
    DocumentRevision revision() const;
    void setRevision(DocumentRevision revision) { revision_ = std::move(revision); }
    // The stored version the order was opened from or last stored as, with
    // its revision: the base of the next store. A new order or file has none.
    void openedFromArchive(qint64 versionId, DocumentRevision revision);
    std::optional<qint64> archiveVersion() const { return archiveVersion_; }
    // The reason (变更说明) the next stores give, kept until another order
    // is taken; after the order's first release a store needs one.
    const QString& draftReason() const { return draftReason_; }
    void setDraftReason(const QString& reason) { draftReason_ = reason; }
    // Another order made from this one (另存为新订单): no stored version, no
    // revision and no reason of this one's.
    void leaveArchiveVersion() {
        archiveVersion_.reset();
        revision_ = {};
        draftReason_.clear();
    }

    // Both sheets, Module1 and the results as at program start, without a file.
    void startNew();

    // What a step of the order's undo puts back: both sheets, Module1, the
    // press and the quote shown, the program's choices, the status, the data
    // set and the documents' settings; not the file, its id or its mark.
    struct State;
    State state() const;
    // Puts `state` back as opening a file shows an order (taken, the status,
    // the results and, when it differs, the data set); the modified mark is
    // the caller's.
    void restore(const State& state);

    // What opening a design file gave: why it could not be read (the order
    // is as it was), or the warning that the data set it names is not held.
    struct Opened {
        std::optional<QString> error;
        std::optional<QString> missingDataSet;
    };
    // Reads the design file at `path` into fresh sheets; it becomes the
    // order's file.
    Opened open(const QString& path);
    // Writes the order to `path` (atomically) and makes it the order's file;
    // the reason, in Chinese, when it cannot be written: nothing changed then.
    std::optional<QString> saveTo(const QString& path);
    // Stores both sheets as a new draft of the order in the archive at
    // `location` (a path or a postgresql:// URL), with the order's file, the
    // draft's reason and the version it is based on; an order without an id
    // gets one. The new version is then the order's revision.
    archive::StoreOutcome store(const QString& location);
    // What the archive takes from the order when storing: the last verdict,
    // the temperature rise, the quote if the cost sheet was computed, and
    // the figures of the press whose results the sheet shows.
    archive::OrderState archiveState() const;
    // Puts an order into fresh sheets; `path` empty for an order without a
    // file. Its saved verdict, quote mark and chosen fields are taken; its
    // results are not from a press of this run, and count as the inputs'
    // only when it was saved so. A quote of its own cost compute is its
    // quote until the design changes. The data set it names is looked up in the
    // keeper; one not held gives 出厂资料 and the file's prices as typed, and
    // the result says so, in Chinese.
    std::optional<QString> take(const DesignSheet& design, const CostSheet& cost, DesignFileInfo info,
                                const QString& path, bool unsaved = false);

    // Where the team's data sets are kept; null: there is no archive.
    void keepDataSetsIn(archive::DataSetKeeper* keeper) { keeper_ = keeper; }
    archive::DataSetKeeper* dataSetKeeper() const { return keeper_; }
    // The data set the press, 选型 and the cost sheet use, its stored version
    // (0 for 出厂资料) and the catalogue made from it. A new order keeps it.
    const DataSet& dataSet() const { return dataSet_; }
    int dataSetVersion() const { return dataSetVersion_; }
    const Catalogue& catalogue() const { return catalogue_; }
    // The newest stored version when it is newer than the one in use.
    std::optional<int> newerVersion() const { return newerVersion_; }
    // The order now uses a stored version of a data set: it is modified and
    // whatever shows the data set is drawn again.
    void useDataSet(archive::StoredDataSet stored);
    // The order's data set in its newest version (重新计价); the reason in
    // Chinese when the archive cannot give it. 出厂资料 stays as it is.
    std::optional<QString> useNewestDataSet();

    // The user edited a price field of the cost sheet: the price list does
    // not fill it, whatever its text (a typed 0 over the fresh "0" included).
    void priceEdited(FieldId field);
    const std::vector<FieldId>& editedPrices() const { return editedPrices_; }

signals:
    // A new order begins: the surface is cleared, the sheets are filled.
    void started();
    // Another order was taken into the sheets.
    void taken();
    void statusChanged();
    // The last press's results changed (the winding window).
    void resultsChanged();
    // The file or its unsaved-change mark changed.
    void fileChanged();
    // The order uses another data set or version of it.
    void dataSetChanged();
    // A version of the order was stored in the archive.
    void stored();

private:
    // The inputs as the last press read them, and whether they still are.
    void keepPressedInputs();
    bool inputsDiffer() const;
    // The strip's note that a changed rating keeps the program's choices;
    // whether it changed.
    bool showKeptChoices();
    void showStatus();
    void setDataSet(DataSet dataSet, int version);
    // The data set a file names, or 出厂资料 and why.
    std::optional<QString> openDataSet(const std::optional<DataSetRef>& named);
    void findNewerVersion();

    // Whether a note the documents print differs from what `press` read.
    bool notesDifferFrom(const FinishedPress& press) const;
    PressInputs pressInputs(WindowServices& services) const;
    // A press that did not ask: applied when finished, then taken.
    void takeResult(const PressResult& result, const SheetRecord::Texts& before, WindowServices& services,
                    const std::function<void()>& applied);

    DesignSheet design_;
    bool notesEdited_ = false;  // a note the documents print differs from the last press's
    CostSheet cost_;
    Module1 module1_;
    WindingWindowFigures lastFigures_;  // of the last press that fitted
    QString lastCaption_;               // its core
    std::optional<FinishedPress> lastPress_;
    std::string pressedMetal_;
    std::optional<FinishedPress> lastFit_;
    std::optional<Verdict> lastVerdict_;
    std::optional<StopReason> lastStop_;
    bool pressShown_ = false;                  // the design sheet still shows lastPress_'s results
    std::vector<FieldId> inputs_;              // inputs, "both" fields and option groups
    std::vector<std::string> pressedInputs_;   // their texts after the last press
    std::array<std::string, 2> pressedSteel_;  // 铁心材料 and 心片厚度 after the last press
    bool inputsTaken_ = false;                 // cleared or opened since the last press
    bool resultsOfPress_ = false;              // the results are a finished press's (or a file's saved current)
    std::vector<std::string> pressedRatings_;  // voltages, currents and frequency after the last press
    struct Choice {
        FieldId field;
        std::string text;  // as the press left it
    };
    std::vector<Choice> choices_;
    bool keptNoted_ = false;    // the strip was told that a changed rating keeps them
    std::string savedVerdict_;  // of the file or version opened
    bool quoteEarlier_ = false;
    std::optional<PricedDesign> priced_;
    OrderStatus status_;
    QString path_;
    DesignFileInfo info_;
    bool modified_ = false;
    bool filling_ = false;  // the sheets are being filled from a file or reset
    archive::DataSetKeeper* keeper_ = nullptr;
    DataSet dataSet_ = factoryDataSet();
    // The same set as the undo's steps keep it: one copy shared by every step
    // while it is in use.
    std::shared_ptr<const DataSet> keptDataSet_ = std::make_shared<const DataSet>(dataSet_);
    int dataSetVersion_ = 0;
    Catalogue catalogue_ = builtInCatalogue();
    std::optional<int> newerVersion_;
    std::vector<FieldId> editedPrices_;
    DocumentRevision revision_;
    // What the version opened or stored held: the texts of both sheets'
    // inputs and notes, its document settings and data set.
    struct VersionInputs {
        std::vector<std::string> texts;
        DocumentSettings documents;
        int dataSetVersion = 0;
        std::string dataSetName;
        bool operator==(const VersionInputs&) const = default;
    };
    VersionInputs versionInputs() const;
    bool differsFromVersion() const;
    std::optional<VersionInputs> versionInputs_;
    std::optional<qint64> archiveVersion_;
    QString draftReason_;
};

struct Order::State {
    SheetRecord::Texts design;
    SheetRecord::Texts cost;
    std::vector<bool> filledIn;  // of the cost sheet's fields
    Module1 module1;
    bool notesEdited = false;
    WindingWindowFigures lastFigures;
    QString lastCaption;
    std::optional<FinishedPress> lastPress;
    std::optional<FinishedPress> lastFit;
    std::string pressedMetal;
    std::optional<Verdict> lastVerdict;
    std::optional<StopReason> lastStop;
    bool pressShown = false;
    std::vector<std::string> pressedInputs;
    std::array<std::string, 2> pressedSteel;
    bool inputsTaken = false;
    bool resultsOfPress = false;
    std::vector<std::string> pressedRatings;
    std::vector<Choice> choices;
    bool keptNoted = false;
    std::string savedVerdict;
    bool quoteEarlier = false;
    std::optional<PricedDesign> priced;
    OrderStatus status;
    DocumentSettings documents;
    std::shared_ptr<const DataSet> dataSet;
    int dataSetVersion = 0;
    std::vector<FieldId> editedPrices;
};

}  // namespace ei
