// The words of the order's documents: the winding card, the datasheet (规格书)
// and the quote as lines of text, and the names they are made of. eicalc
// --card prints the card's lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "design/winding_window_figures.h"
#include "documents/datasheet.h"
#include "documents/quote.h"
#include "documents/winding_card.h"
#include "words/card_words.h"
#include "words/language.h"

namespace ei {

// P1 for winding 0, Sk for winding k.
std::string windingName(std::size_t winding, Language language = Language::Chinese);
// The notes of the primary's P2 and P3 rows: each when any of it is typed.
std::vector<std::string> cardTapNotes(const CardTaps& taps, Language language = Language::Chinese);
// Why a winding cannot be laid, whole ("…，无法排层") and short (a label or
// a note); empty for a winding that is laid.
std::string cardLayingProblem(const CardWinding& winding, const DocumentSettings& settings,
                              Language language = Language::Chinese);
std::string cardLayingShort(const CardWinding& winding, Language language = Language::Chinese);
// The note of a winding whose grade's table lacks its wire, so that the
// sheet's insulated diameter lays it; empty for any other.
// Where the insulated diameter comes from: "QZ-1 漆包线外径" or the sheet's table.
std::string cardDiameterSource(const CardWinding& winding, Language language = Language::Chinese);
std::string cardDiameterNote(const CardWinding& winding, Language language = Language::Chinese);
// "绕组厚度无法算出：…" for a section with a winding that is not laid.
std::string cardIncompleteLine(const CardSection& section, Language language = Language::Chinese);
// 套装, 工字 or 王字.
std::string bobbinName(WindowSections sections, Language language = Language::Chinese);

std::vector<std::string> windingCardLines(const WindingCard& card, Language language = Language::Chinese);
std::vector<std::string> datasheetLines(const Datasheet& sheet, Language language = Language::Chinese);
std::vector<std::string> quoteLines(const Quote& quote, Language language = Language::Chinese);

// The price list a compute priced with: "价目表 2026-12-01", or 出厂资料's
// list, which has no date.
std::string priceListText(const PriceListDate& date, Language language = Language::Chinese);
// The quote's line of it: "价格依据 …".
std::string quotePriceListLine(const PriceListDate& date, Language language = Language::Chinese);
// The mark of a list more than a year old at the compute; empty for a younger one.
std::string oldPriceListText(const PriceListDate& date, Language language = Language::Chinese);

}  // namespace ei
