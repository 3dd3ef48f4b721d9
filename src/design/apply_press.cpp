#include "design/apply_press.h"

#include <array>
#include <iterator>

#include "base/number_rules.h"
#include "design/press_texts.h"

namespace ei {

std::vector<std::string> listingLines(const FinishedPress& press) {
    if (!press.listing || !press.words) return {};
    return press.words->listing(*press.listing);
}

std::string writtenText(const FieldWrite& write) {
    switch (write.rule) {
        case FieldWrite::Rule::Double:
            return formatDouble(write.value);
        case FieldWrite::Rule::Single:
            return formatSingle(static_cast<float>(write.value));
        case FieldWrite::Rule::Text:
            break;
    }
    return write.text;
}

namespace {

// Without a listener only the last write of each field shows: the others
// are neither formatted nor stored.
void applyLastWrites(const std::vector<FieldWrite>& writes, DesignSheet& sheet) {
    std::array<const FieldWrite*, std::size(kDesignFields)> last{};  // every design sheet has these fields
    for (const FieldWrite& w : writes) last[w.field] = &w;
    for (const FieldWrite& w : writes) {
        if (last[w.field] == &w) sheet.setText(w.field, writtenText(w));
    }
}

}  // namespace

void applyWrites(const std::vector<FieldWrite>& writes, DesignSheet& sheet) {
    if (!sheet.hasWriteListener()) {
        applyLastWrites(writes, sheet);
        return;
    }
    // A pass often writes the value of the pass before again: its text is made once.
    struct Made {
        const FieldWrite* write = nullptr;
        std::string text;
    };
    std::vector<Made> made(sheet.fields().size());
    for (const FieldWrite& w : writes) {
        Made& last = made[w.field];
        if (w.rule == FieldWrite::Rule::Text) {
            last.write = nullptr;
            sheet.setText(w.field, w.text);
            continue;
        }
        if (!last.write || last.write->rule != w.rule || last.write->value != w.value) {
            last = {&w, writtenText(w)};
        }
        sheet.setText(w.field, last.text);
    }
}

void applySurface(const std::vector<SurfaceEvent>& events, const PressWords& words, WindowServices& services) {
    for (const SurfaceEvent& e : events) {
        if (e.kind == SurfaceEvent::Kind::FontSize) services.setSurfaceFontSize(e.points);
        else services.sheetPrint(surfaceLine(e, words));
    }
}

void applyPress(const FinishedPress& press, DesignSheet& sheet, Module1& module1, WindowServices& services) {
    applyWrites(press.writes, sheet);
    module1 = press.module1;
    if (!press.surface.empty()) applySurface(press.surface, *press.words, services);
    if (!press.printListing) return;
    for (const std::string& line : listingLines(press)) services.printerPrint(line);
    services.endPrinterDocument();
}

}  // namespace ei
