// The order's state as a whole, kept before and after a step of its undo and
// put back when the step is undone or redone.

#include "order/order.h"

namespace ei {

Order::State Order::state() const {
    State s;
    s.design = design_.texts();
    s.cost = cost_.texts();
    for (std::size_t i = 0; i < cost_.fields().size(); ++i)
        s.filledIn.push_back(cost_.isFilledIn(static_cast<FieldId>(i)));
    s.module1 = module1_;
    s.notesEdited = notesEdited_;
    s.lastFigures = lastFigures_;
    s.lastCaption = lastCaption_;
    s.lastPress = lastPress_;
    s.lastFit = lastFit_;
    s.pressedMetal = pressedMetal_;
    s.lastVerdict = lastVerdict_;
    s.lastStop = lastStop_;
    s.pressShown = pressShown_;
    s.pressedInputs = pressedInputs_;
    s.pressedSteel = pressedSteel_;
    s.inputsTaken = inputsTaken_;
    s.resultsOfPress = resultsOfPress_;
    s.pressedRatings = pressedRatings_;
    s.choices = choices_;
    s.keptNoted = keptNoted_;
    s.savedVerdict = savedVerdict_;
    s.quoteEarlier = quoteEarlier_;
    s.priced = priced_;
    s.status = status_;
    s.documents = info_.documents;
    s.dataSet = keptDataSet_;
    s.dataSetVersion = dataSetVersion_;
    s.editedPrices = editedPrices_;
    return s;
}

void Order::restore(const State& s) {
    filling_ = true;
    // Put back, not written: the sheets show the texts without taking them
    // for edits.
    design_.restore(s.design);
    cost_.restore(s.cost);
    for (std::size_t i = 0; i < s.filledIn.size() && i < cost_.fields().size(); ++i)
        cost_.setFilledIn(static_cast<FieldId>(i), s.filledIn[i]);
    module1_ = s.module1;
    notesEdited_ = s.notesEdited;
    lastFigures_ = s.lastFigures;
    lastCaption_ = s.lastCaption;
    lastPress_ = s.lastPress;
    lastFit_ = s.lastFit;
    pressedMetal_ = s.pressedMetal;
    lastVerdict_ = s.lastVerdict;
    lastStop_ = s.lastStop;
    pressShown_ = s.pressShown;
    pressedInputs_ = s.pressedInputs;
    pressedSteel_ = s.pressedSteel;
    inputsTaken_ = s.inputsTaken;
    resultsOfPress_ = s.resultsOfPress;
    pressedRatings_ = s.pressedRatings;
    choices_ = s.choices;
    keptNoted_ = s.keptNoted;
    savedVerdict_ = s.savedVerdict;
    quoteEarlier_ = s.quoteEarlier;
    priced_ = s.priced;
    info_.documents = s.documents;
    editedPrices_ = s.editedPrices;
    if (s.dataSet->name != dataSet_.name || s.dataSetVersion != dataSetVersion_)
        setDataSet(*s.dataSet, s.dataSetVersion);
    // The newest stored version is the archive's, not the step's.
    const std::optional<int> newer = status_.newerVersion;
    status_ = s.status;
    status_.newerVersion = newer;
    filling_ = false;
    emit taken();
    emit statusChanged();
    emit resultsChanged();
}

}  // namespace ei
