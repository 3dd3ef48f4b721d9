#include "documents/winding_card.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/number_rules.h"
#include "documents/document_text.h"

namespace ei {

namespace {

// The lead colour field of each winding: P1, S1..S7.
constexpr std::array<FieldId, kWindingCount> kLeadColours = {
    designField("cboC11"),  designField("Combo3"),  designField("Combo16"), designField("Combo17"),
    designField("Combo18"), designField("Combo19"), designField("Combo20"), designField("Combo21"),
};

std::string windingName(std::size_t w) { return w == 0 ? "P1" : "S" + std::to_string(w); }

std::string materialOf(const DesignSheet& sheet) {
    const std::string& selected = sheet.text(kWireMaterial);
    for (const OptionSpec& o : kDesignOptions) {
        if (o.name == selected) return std::string(o.caption) + " " + sheet.text(designField("Combo25"));
    }
    return sheet.text(designField("Combo25"));
}

// The P2 and P3 rows as notes of the primary, each when any of it is typed.
std::vector<std::string> primaryNotes(const DesignSheet& sheet) {
    std::vector<std::string> notes;
    const std::string& lead2 = sheet.text(designField("txtL2"));
    const std::string& lead3 = sheet.text(designField("txtL3"));
    const std::string& turns2 = sheet.text(designField("TextN24"));
    std::vector<std::string> parts;
    if (!lead2.empty()) parts.push_back("引线 " + lead2 + "（" + sheet.text(designField("cboC12")) + "）");
    if (!lead3.empty()) parts.push_back("引线 " + lead3 + "（" + sheet.text(designField("cboC13")) + "）");
    if (!turns2.empty()) parts.push_back("匝数 " + turns2);
    if (!parts.empty()) {
        std::string note = "P2";
        for (std::size_t i = 0; i < parts.size(); ++i) note += (i == 0 ? " " : "，") + parts[i];
        notes.push_back(std::move(note));
    }
    const std::string& turns3 = sheet.text(designField("TextN34"));
    if (!turns3.empty()) notes.push_back("P3 匝数 " + turns3 + "，引线颜色 " + sheet.text(designField("Combo2")));
    return notes;
}

CardWinding cardWinding(const FinishedPress& press, const DesignSheet& sheet, std::size_t w, double width,
                        const DocumentSettings& settings) {
    const WindingFill& fill = press.window.windings[w];
    CardWinding c;
    c.name = windingName(w);
    c.material = materialOf(sheet);
    c.bareDiameter = fill.bareDiameter;
    c.insulatedDiameter = press.figures.windings.result[w].insulatedDiameter;
    c.strands = fill.strands;
    c.turns = fill.turns;
    c.usableWidth = width - 2 * settings.margin;
    c.leadColour = sheet.text(kLeadColours[w]);
    if (w == 0) c.notes = primaryNotes(sheet);
    layWinding(c, settings);
    return c;
}

// Adds the section's windings' builds and sets its ratio against the depth.
void addUpBuild(CardSection& s, const DocumentSettings& settings) {
    for (const CardWinding& w : s.windings) {
        s.complete = s.complete && !w.tooNarrow;
        s.build += w.build;
    }
    s.ratio = s.depth > 0 ? s.build / s.depth : 0;
    s.overLimit = s.complete && (s.depth <= 0 || s.ratio > settings.buildLimit);
}

}  // namespace

void layWinding(CardWinding& w, const DocumentSettings& settings) {
    w.tapeAfter = settings.windingTape;
    const double turnWidth = w.strands * w.insulatedDiameter;
    const double perLayer = turnWidth > 0 ? Int(w.usableWidth * settings.tightness / turnWidth) : 0;
    if (!(perLayer >= 1)) {
        w.tooNarrow = true;
        return;
    }
    w.turnsPerLayer = static_cast<int>(perLayer);
    w.layers = static_cast<int>(std::ceil(w.turns / perLayer));
    w.lastLayerTurns = w.turns - (w.layers - 1) * perLayer;
    w.build = w.layers * w.insulatedDiameter + (w.layers - 1) * settings.layerTape + settings.windingTape;
}

WindingCard windingCardOf(const FinishedPress& press, const DesignSheet& sheet, const DocumentSettings& settings) {
    WindingCard card;
    card.settings = settings;
    const WindingWindowFigures& f = press.window;
    const bool shared = f.sections == WindowSections::Shared;
    const auto sectionName = [&](bool primary) -> std::string {
        if (shared) return "绕线窗";
        std::string name = primary ? "初级槽" : "次级槽";
        if (f.sections == WindowSections::BigSmall) {
            const WindowSize& own = primary ? f.primaryWindow : f.secondaryWindow;
            const WindowSize& other = primary ? f.secondaryWindow : f.primaryWindow;
            name += own.width >= other.width ? "（大）" : "（小）";
        }
        return name;
    };
    CardSection primary{sectionName(true), f.primaryWindow.width, f.primaryWindow.depth, {}};
    CardSection secondary{sectionName(false), f.secondaryWindow.width, f.secondaryWindow.depth, {}};
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        if (!f.windings[w].inUse || !(f.windings[w].turns > 0)) continue;
        CardSection& s = w == 0 || shared ? primary : secondary;
        s.windings.push_back(cardWinding(press, sheet, w, s.width, settings));
    }
    for (CardSection* s : {&primary, &secondary}) {
        if (s->windings.empty()) continue;
        addUpBuild(*s, settings);
        card.sections.push_back(std::move(*s));
    }
    return card;
}

std::vector<std::string> windingCardLines(const WindingCard& card) {
    const DocumentSettings& s = card.settings;
    std::vector<std::string> lines{"绕线工艺单", "设定：层间胶带 " + shown(s.layerTape, 3) + " mm，绕组间胶带 " +
                                                     shown(s.windingTape, 3) + " mm，边距 " + shown(s.margin, 2) +
                                                     " mm，排线系数 " + shown(s.tightness, 3) + "，叠厚限度 " +
                                                     shown(s.buildLimit, 3)};
    int order = 0;
    for (const CardSection& section : card.sections) {
        lines.push_back(section.name + "：宽 " + shown(section.width, 2) + " mm，深 " + shown(section.depth, 2) +
                        " mm");
        for (const CardWinding& w : section.windings) {
            std::string line = "  " + std::to_string(++order) + ". " + w.name + " " + w.material + "，裸径 " +
                               shown(w.bareDiameter, 3) + " mm，外径 " + shown(w.insulatedDiameter, 3) + " mm，" +
                               shown(w.strands, 0) + " 股，" + shown(w.turns, 0) + " 匝，可绕宽度 " +
                               shown(w.usableWidth, 2) + " mm：";
            if (w.tooNarrow) {
                line += "可绕宽度绕不下一匝（一匝宽 " + shown(w.strands * w.insulatedDiameter, 3) + " mm），无法排层";
            } else {
                line += "每层 " + std::to_string(w.turnsPerLayer) + " 匝，" + std::to_string(w.layers) + " 层";
                if (w.lastLayerTurns < w.turnsPerLayer)
                    line += "（末层 " + shown(w.lastLayerTurns, 0) + " 匝，未绕满）";
                line += "，叠厚 " + shown(w.build, 2) + " mm";
            }
            line += "，其后胶带 " + shown(w.tapeAfter, 3) + " mm，引线 " + w.leadColour;
            lines.push_back(std::move(line));
            for (const std::string& note : w.notes) lines.push_back("     注：" + note);
        }
        if (!section.complete) {
            lines.push_back("  " + section.name + "叠厚无法算出：有绕组绕不下一匝");
            continue;
        }
        lines.push_back("  " + section.name + "叠厚 " + shown(section.build, 2) + " mm，为深度的 " +
                        shown(section.ratio, 2));
        if (section.overLimit) {
            lines.push_back("  警告：" + section.name + "叠厚为深度的 " + shown(section.ratio, 2) + "，超过限度 " +
                            shown(s.buildLimit, 3) + "，按层绕不下（槽满率不计层间与排线，此为建议，结论仍按槽满率）");
        }
    }
    return lines;
}

}  // namespace ei
