// The state of the order in one line, the same on both sheets' strips: the
// outcome of the last press (or the verdict a file was saved with), the fill
// past the sheet's advice, the design past its limits, whether the inputs
// shown are still those of the last press, whether the quote is for this
// design, the data set and
// price-list version the order uses (and a newer version of it, when the
// archive holds one), the date of its price list (marked when more than a
// year old at the compute), and the last message of the file and archive
// commands.
#pragma once

#include <optional>

#include <QString>

namespace ei {

struct OrderStatus {
    QString outcome;                  // the verdict line or the stop message
    QString advice;                   // the fill past the advice, if any
    QString designAdvice;             // regulation, class temperature, flux density past their limits
    bool inputsChanged = false;       // the results shown are not from the inputs shown
    bool quoteEarlier = false;        // the cost sheet's quote is for an earlier design
    QString dataSet;                  // "资料：厂甲 第3版"
    std::optional<int> newerVersion;  // of the order's data set, when one is stored
    QString message;                  // of the last file or archive command
    QString priceList;                // the date of the price list the quote priced with
    QString priceListOld;             // its mark when more than a year old at the compute
};

}  // namespace ei
