// The design window used for a long while, as an engineer does: thousands of
// presses on changing sheets, with prompts, stops, clears, the listing, the
// printed image and trips to the cost sheet in between. The surface keeps
// only what the window can show, the process stops growing once warm, every
// press ends with a verdict or a warning, typed texts stay, and the same
// round of sheets leaves the same sheets every time round.
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include "support/gui_test_support.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Resident set size of this process [bytes].
long residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * sysconf(_SC_PAGESIZE) : -1;
}

double mib(long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

const QStringList kVerdicts = {QStringLiteral("能绕下"), QStringLiteral("绕不下"),
                               QStringLiteral("温升超过150度计算停止")};

bool isBobbinLine(const QString& line) { return line.startsWith(QStringLiteral("胶芯绕线")); }

struct Entry {
    const char* name;
    const char* text;
};

// What happens on the sheets before the press itself.
enum class Before {
    Nothing,
    Clear,        // 清  零
    Print,        // 打 印
    CostByClick,  // to the cost sheet and back by clicks on the backgrounds
    CostByCall,   // the same through showCostSheet and showDesignSheet
};

enum class Ends { Verdict, Stop };

struct Press {
    const char* what;
    Before before;
    std::vector<Entry> typed;          // design sheet fields, typed before the press
    std::vector<const char*> clicked;  // options, clicked before the press
    std::vector<Entry> answers;        // prompt (how it starts) and the answer; other prompts are cancelled
    Ends ends;
    const char* verdict = nullptr;      // the verdict expected, when the sheet is made for one
    int repeat = 1;                     // presses on the same sheet
    std::vector<Entry> costTyped = {};  // cost sheet fields, typed on the trip
    bool costStops = false;             // the cost calculation on the trip stops
};

// One round of sheets. It starts with a clear and the inputs it varies, so
// from the second time round every round starts from the same sheets.
const std::vector<Press>& round() {
    static const std::vector<Press> presses = {
        {"the start sheet after a clear",
         Before::Clear,
         {{"cboU1", "220"}, {"cboE5", "15"}, {"cboF1", "50"}, {"txtd00", "2.12"}, {"cboU2", "9"},  {"cboI2", "0.1"},
          {"cboU3", "0"},   {"cboI3", "0"},  {"cboU4", "0"},  {"cboI4", "0"},     {"cboU5", "0"},  {"cboI5", "0"},
          {"cboU6", "0"},   {"cboI6", "0"},  {"cboU7", "0"},  {"cboI11", "0"},    {"cboU8", "0"},  {"cboI12", "0"},
          {"txtNpp", "1"},  {"txtNaa", "1"}, {"txtNbb", "1"}, {"txtNcc", "1"},    {"txtNdd", "1"}, {"txtNee", "1"},
          {"txtNff", "1"},  {"txtNgg", "1"}},
         {"opt13", "opt11", "opt7", "Opt21", "Opt6", "opt14", "opt3"},
         {},
         Ends::Verdict,
         "能绕下"},
        {"the same sheet again, its choices as inputs", Before::Nothing, {}, {}, {}, Ends::Verdict, "能绕下", 2},
        {"with the listing", Before::Nothing, {{"Text3", "王工"}}, {"opt12"}, {}, Ends::Verdict, "能绕下"},
        {"an adapter too hot for EI-35 × 11.5",
         Before::Clear,
         {{"TxtEI", "35"}, {"txtH", "11.5"}, {"cboU2", "12"}, {"cboI2", "0.5"}},
         {"Opt22"},
         {},
         Ends::Verdict,
         "温升超过150度计算停止"},
        {"open, EI-35 × 13.5 does not hold 12 V 0.5 A",
         Before::Clear,
         {{"TxtEI", "35"}, {"txtH", "13.5"}},
         {"Opt21"},
         {},
         Ends::Verdict,
         "绕不下"},
        {"110 V, two secondaries, 60 Hz, after a clear",
         Before::Clear,
         {{"cboU1", "110"},
          {"cboF1", "60"},
          {"cboU2", "12"},
          {"cboI2", "1"},
          {"cboU3", "6.0"},
          {"cboI3", "0.5"},
          {"Text15", "华东电器厂"}},
         {},
         {},
         Ends::Verdict},
        {"hot test, aluminium", Before::Nothing, {}, {"Opt5", "opt15"}, {}, Ends::Verdict},
        {"bobbin sizes typed, equal sections",
         Before::Nothing,
         {},
         {"opt10"},
         {{"胶芯绕线宽度(mm)", "18"}, {"胶芯绕线深度(mm)", "7.5"}},
         Ends::Verdict},
        {"bobbin sizes typed, shared window",
         Before::Nothing,
         {},
         {"opt8"},
         {{"胶芯绕线宽度(mm)", "17.4"}, {"胶芯绕线深度(mm)", "6.3"}},
         Ends::Verdict,
         nullptr,
         3},
        {"big and small sections, the primary in the small one",
         Before::Nothing,
         {},
         {"opt9"},
         {{"胶芯绕线宽度(大)(mm)", "12"},
          {"胶芯绕线深度(大)(mm)", "7"},
          {"胶芯绕线宽度(小)(mm)", "8"},
          {"胶芯绕线深度(小)(mm)", "7"},
          {"初级大=0,次级大=1", "1"}},
         Ends::Verdict,
         nullptr,
         2},
        {"a bobbin size cancelled",
         Before::Nothing,
         {},
         {},
         {{"胶芯绕线宽度(大)(mm)", "12"}, {"胶芯绕线深度(大)(mm)", "7"}},
         Ends::Stop},
        {"built-in sizes, the primary in the big section",
         Before::Nothing,
         {},
         {"opt11"},
         {{"初级大=0,次级大=1", "0"}},
         Ends::Verdict},
        {"priced on the cost sheet, then equal sections",
         Before::CostByClick,
         {},
         {"opt7"},
         {},
         Ends::Verdict,
         nullptr,
         1,
         {{"txtX1", "62"}, {"txtX2", "65"}, {"txtY4", "0.35"}, {"txtG12", "8"}}},
        {"copper, cold test, no listing", Before::Nothing, {}, {"opt14", "Opt6", "opt13"}, {}, Ends::Verdict},
        {"primary voltage not a number", Before::Nothing, {{"cboU1", "2x0"}}, {}, {}, Ends::Stop},
        {"240 V, class 30, S1 24 V 2 A alone",
         Before::Nothing,
         {{"cboU1", "240"},
          {"cboE5", "30"},
          {"cboU2", "24"},
          {"cboI2", "2"},
          {"cboU3", "0"},
          {"cboI3", "0"},
          {"TxtEI", "0"},
          {"txtH", "0"}},
         {},
         {},
         Ends::Verdict},
        {"all seven secondaries, with the listing",
         Before::Nothing,
         {{"cboE5", "20"},
          {"cboU2", "12"},
          {"cboI2", "0.2"},
          {"cboU3", "9.0"},
          {"cboI3", "0.2"},
          {"cboU4", "6.0"},
          {"cboI4", "0.2"},
          {"cboU5", "5.0"},
          {"cboI5", "0.1"},
          {"cboU6", "3.0"},
          {"cboI6", "0.1"},
          {"cboU7", "1.5"},
          {"cboI11", "0.1"},
          {"cboU8", "24"},
          {"cboI12", "0.1"},
          {"TxtEI", "0"},
          {"txtH", "0"}},
         {"opt12"},
         {},
         Ends::Verdict,
         nullptr,
         2},
        {"a core size typed, the stack asked",
         Before::Nothing,
         {{"TxtEI", "48"}, {"txtH", "0"}},
         {},
         {{"输入铁芯迭厚", "26.5"}},
         Ends::Verdict},
        {"the stack prompt cancelled", Before::Nothing, {{"txtH", "0"}}, {}, {}, Ends::Stop},
        {"the sheet printed, then pressed", Before::Print, {{"txtH", "23.5"}}, {}, {}, Ends::Verdict},
        {"a core price not a number on the cost sheet",
         Before::CostByCall,
         {},
         {},
         {},
         Ends::Verdict,
         nullptr,
         1,
         {{"txtG12", "8元"}},
         true},
        {"S1 at 100 A: no core below 500 W",
         Before::Nothing,
         {{"cboI2", "100"}, {"TxtEI", "0"}, {"txtH", "0"}},
         {},
         {},
         Ends::Stop},
        {"S1 without a voltage", Before::Nothing, {{"cboI2", "0.1"}, {"cboU2", "0"}}, {}, {}, Ends::Stop},
    };
    return presses;
}

// Everything a press leaves, apart from the surface and today's date.
QStringList snapshot(const SheetRecord& record) {
    QStringList texts;
    for (std::size_t i = 0; i < record.fields().size(); ++i) {
        const FieldSpec& f = record.fields()[i];
        if (f.name != "txtRO") texts << qs(f.name) + "=" + qs(record.text(static_cast<FieldId>(i)));
    }
    return texts;
}

bool typedOnly(const SheetRecord& record, const QString& name) {
    const auto id = record.find(name.toStdString());
    if (!id) return false;
    const FieldRole role = record.fieldSpec(*id).role;
    return role == FieldRole::Input || role == FieldRole::Note;
}

// The offscreen platform notes every raise() and size hint it cannot do;
// over thousands of trips to the cost sheet that says nothing. Everything
// else goes on to the test log.
QtMessageHandler testLog = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) return;
    testLog(type, context, message);
}

struct QuietPlatform {
    QuietPlatform() { testLog = qInstallMessageHandler(quietPlatform); }
    ~QuietPlatform() { qInstallMessageHandler(testLog); }
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfPresses();
};

void SoakTest::thousandsOfPresses() {
    const int wanted =
        qEnvironmentVariableIsSet("EI_SOAK_PRESSES") ? qEnvironmentVariableIntValue("EI_SOAK_PRESSES") : 2500;
    const QuietPlatform quiet;
    const std::vector<Press>& presses = round();
    int perRound = 0;
    for (const Press& p : presses) perRound += p.repeat;
    const int warmRounds = std::max(2, 300 / perRound);  // caches filled, allocator settled
    const int rounds = std::max(warmRounds + 2, (wanted + perRound - 1) / perRound);

    RecordingDesktop desk;
    ei::Order wOrder;
    DesignWindow w(wOrder, desk.desktop());
    w.show();
    const int clientHeight = w.sheetArea().height();
    // The most lines that can start inside the client area: in the smaller
    // of the two surface fonts (the base font, 10 points after a listing).
    QFont ten = w.surfaceFont();
    ten.setPointSize(10);
    const int tightest = std::min(QFontMetrics(w.surfaceFont()).lineSpacing(), QFontMetrics(ten).lineSpacing());
    const int fitting = (clientHeight + tightest - 1) / tightest;

    const Press* current = nullptr;
    EveryDialog dialogs([&current](const QString& prompt) {
        for (const Entry& a : current->answers) {
            if (prompt.startsWith(qs(a.name))) return qs(a.text);
        }
        return QString();
    });

    std::map<QString, QString> typedDesign, typedCost;  // texts the calculations never write
    std::vector<QStringList> reference;                 // what each press of the second round left
    int total = 0, dropped = 0, stops = 0, mostKept = 0, grabs = 0, listings = 0;
    std::map<QString, int> verdicts;
    long warmRss = -1;
    QElapsedTimer clock;
    clock.start();
    const long startRss = residentBytes();

    for (int r = 0; r < rounds; ++r) {
        if (r == warmRounds) warmRss = residentBytes();
        int index = 0;
        for (const Press& p : presses) {
            current = &p;
            const QString where = QStringLiteral("round %1, “%2”").arg(r).arg(p.what);
            switch (p.before) {
                case Before::Nothing:
                    break;
                case Before::Clear:
                    click(w, "cmdclear");
                    QVERIFY2(w.surfaceLines().isEmpty() && w.printPosition() == 0, qPrintable(where));
                    break;
                case Before::Print:
                    click(w, "cmdPrint");
                    QCOMPARE(desk.printedWindows, std::vector<QWidget*>{&w});
                    desk.printedWindows.clear();
                    desk.printedWhileVisible.clear();
                    break;
                case Before::CostByClick:
                case Before::CostByCall: {
                    const bool byClick = p.before == Before::CostByClick;
                    if (byClick) QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
                    else w.showCostSheet();
                    CostWindow* cost = w.costWindow();
                    QVERIFY2(cost && cost->isVisible() && !w.isVisible(), qPrintable(where));
                    for (const Entry& e : p.costTyped) {
                        type(*cost, e.name, e.text);
                        if (typedOnly(cost->sheet(), e.name)) typedCost[e.name] = e.text;
                    }
                    click(*cost, "cmdcaculate");
                    QVERIFY2(dialogs.warnings.size() == (p.costStops ? 1 : 0) &&
                                 (!p.costStops || dialogs.warnings[0].startsWith(QStringLiteral("计算停止: "))),
                             qPrintable(where + ": " + dialogs.warnings.join(" | ")));
                    dialogs.warnings.clear();
                    QVERIFY2(!cost->grab().isNull(), qPrintable(where));
                    ++grabs;
                    if (byClick) QTest::mouseClick(cost, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
                    else w.showDesignSheet();
                    QVERIFY2(w.isVisible() && !cost->isVisible(), qPrintable(where));
                    break;
                }
            }
            for (const Entry& e : p.typed) {
                type(w, e.name, e.text);
                if (typedOnly(w.sheet(), e.name)) typedDesign[e.name] = e.text;
            }
            for (const char* option : p.clicked) click(w, option);

            for (int again = 0; again < p.repeat; ++again, ++index, ++total) {
                const QStringList lines = w.surfaceLines();
                const int from = w.printPosition();
                const int spacing = QFontMetrics(w.surfaceFont()).lineSpacing();
                const auto& s = w.sheet();
                const bool listing = s.isSelected(designOption("opt12"));
                const int bobbinLines = s.isSelected(designOption("opt11"))  ? 0
                                        : s.isSelected(designOption("opt9")) ? 4
                                                                             : 2;

                click(w, "cmdcaculate");
                // Back in the main loop, as after a real press: paint, deferred deletes.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();

                // The surface: earlier lines stay, the new ones start where the
                // print position was, one line spacing apart, and only those
                // that start inside the client area are kept.
                const QStringList now = w.surfaceLines();
                const QList<int> tops = w.surfaceLineTops();
                QVERIFY2(now.mid(0, lines.size()) == lines, qPrintable(where));
                const int moved = w.printPosition() - from;
                QVERIFY2(moved >= 0 && moved % spacing == 0, qPrintable(where));
                const int printed = moved / spacing;
                int shown = 0;
                for (int i = 0; i < printed; ++i) {
                    if (from + i * spacing < clientHeight) {
                        QVERIFY2(tops.value(lines.size() + shown) == from + i * spacing, qPrintable(where));
                        ++shown;
                    }
                }
                QVERIFY2(now.size() == lines.size() + shown, qPrintable(where));
                dropped += printed - shown;
                QVERIFY2(now.size() <= fitting, qPrintable(where));
                for (int top : tops) QVERIFY2(top >= 0 && top < clientHeight, qPrintable(where));
                mostKept = std::max(mostKept, static_cast<int>(now.size()));
                const QStringList added = now.mid(lines.size());

                // The press ended: with a warning, or with its bobbin lines and
                // one verdict, of which the window keeps what it can show.
                if (p.ends == Ends::Stop) {
                    QVERIFY2(
                        dialogs.warnings.size() == 1 && dialogs.warnings[0].startsWith(QStringLiteral("计算停止: ")),
                        qPrintable(where + ": " + dialogs.warnings.join(" | ")));
                    QVERIFY2(printed <= bobbinLines, qPrintable(where));
                    for (const QString& line : added) QVERIFY2(isBobbinLine(line), qPrintable(where + ": " + line));
                    ++stops;
                } else {
                    QVERIFY2(dialogs.warnings.isEmpty(), qPrintable(where + ": " + dialogs.warnings.join(" | ")));
                    QVERIFY2(printed == bobbinLines + 1, qPrintable(where));
                    for (qsizetype i = 0; i < added.size(); ++i) {
                        const bool last = i == printed - 1;
                        QVERIFY2(last ? kVerdicts.contains(added[i]) : isBobbinLine(added[i]),
                                 qPrintable(where + ": " + added[i]));
                        if (last) ++verdicts[added[i]];
                    }
                    if (p.verdict) {
                        QVERIFY2(shown == printed, qPrintable(where + ": the verdict is not on the window"));
                        QCOMPARE(added.last(), QString::fromUtf8(p.verdict));
                    }
                }
                // A listing goes to the printer after each design that fits
                // while 要 is selected, and only then.
                QVERIFY2(desk.listings.size() <= (listing ? 1u : 0u), qPrintable(where));
                if (shown == printed && !added.isEmpty())
                    QVERIFY2((desk.listings.size() == 1) == (listing && added.last() == kVerdicts[0]),
                             qPrintable(where));
                for (const QStringList& l : desk.listings) QCOMPARE(l.value(0), longDate());

                // Typed texts and chosen options stay as typed and clicked.
                for (const auto& [name, text] : typedDesign) {
                    QVERIFY2(shownText(w, name) == text && qs(s.text(*s.find(name.toStdString()))) == text,
                             qPrintable(where + ": " + name + " shows " + shownText(w, name)));
                }
                for (const char* option : p.clicked) {
                    QVERIFY2(s.isSelected(*s.groupOfOption(option), option), qPrintable(where + ": " + option));
                }
                if (CostWindow* cost = w.costWindow()) {
                    for (const auto& [name, text] : typedCost)
                        QVERIFY2(shownText(*cost, name) == text, qPrintable(where + ": " + name));
                }

                // The same round leaves the same sheets.
                QStringList left = snapshot(s);
                if (CostWindow* cost = w.costWindow()) left << snapshot(cost->sheet());
                left << dialogs.prompts << dialogs.warnings << QString::number(printed);
                for (const QStringList& l : desk.listings) left << l.mid(1);
                if (r == 1) reference.push_back(left);
                if (r > 1)
                    QVERIFY2(left == reference[static_cast<std::size_t>(index)],
                             qPrintable(where + ": differs from round 1"));

                listings += static_cast<int>(desk.listings.size());
                desk.listings.clear();
                dialogs.prompts.clear();
                dialogs.warnings.clear();
                if (total % 50 == 0) {
                    const QPixmap image = w.grab();
                    QVERIFY2(!image.isNull() && image.size() == w.size(), qPrintable(where));
                    ++grabs;
                }
            }
        }
    }
    const long endRss = residentBytes();
    qInfo(
        "%d presses in %d rounds, %lld ms; surface: at most %d of %d fitting lines (%d px apart) kept, %d lines "
        "dropped; "
        "%d stops, %d listings, %d grabs",
        total, rounds, static_cast<long long>(clock.elapsed()), mostKept, fitting, tightest, dropped, stops, listings,
        grabs);
    for (const auto& [verdict, count] : verdicts) qInfo("%s seen on the window %d times", qPrintable(verdict), count);
    qInfo("resident: %.1f MiB at start, %.1f MiB after %d warm-up rounds, %.1f MiB at the end (+%.2f MiB)",
          mib(startRss), mib(warmRss), warmRounds, mib(endRss), mib(endRss - warmRss));

    QVERIFY(total >= wanted);
    QVERIFY(dropped > 0);  // the surface did run past the window's bottom
    for (const QString& v : kVerdicts) QVERIFY2(verdicts[v] > 0, qPrintable(v));
#if defined(__SANITIZE_ADDRESS__)
        // The address sanitizer holds freed memory in quarantine and adds shadow
        // pages, so the resident size says nothing about leaks there; its leak
        // checker does at the end.
#else
    // The test takes back what each press hands it (listings, prompts,
    // warnings) and keeps one round of snapshots, and the allocator and Qt's
    // caches have settled in the warm-up. A warning box kept per stop (some
    // 35 KB each) or a listing kept per press passes this bound within the
    // rounds after the warm-up; kept surface lines (some 100 bytes each) would
    // not, which is why the surface is checked line by line above.
    QVERIFY(startRss > 0 && warmRss > 0 && endRss > 0);
    QVERIFY2(endRss - warmRss < 4L * 1024 * 1024,
             qPrintable(QStringLiteral("grew by %1 MiB").arg(mib(endRss - warmRss))));
#endif
}

QTEST_MAIN(SoakTest)
#include "soak_tests.moc"
