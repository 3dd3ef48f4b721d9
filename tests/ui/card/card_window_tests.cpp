// 绕线工艺单 from the sheets' menu: the card of the last press or why there is
// none, and the settings of the order's documents, checked as typed, applied
// to the order, saved in its design file and its archived version, and
// taken back to the defaults.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "archive/order_archive.h"
#include "files/design_file.h"
#include "support/gui_test_support.h"
#include "support/pdf_tools.h"
#include "ui/card/card_window.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// Holds what a window's desktop works on, so it must be declared before the DesignWindow and
// outlive it. The path helper only builds a name inside the temporary directory and creates
// nothing.
struct Files {
    QTemporaryDir dir;
    RecordingDesktop desk;
    QString toOpen;
    Desktop desktop() {
        Desktop d = desk.desktop();
        // The lambda holds this and reads toOpen when the chooser is called, so a test may set the
        // path after the window is made.
        d.chooseFileToOpen = [this](QWidget&) { return toOpen; };
        return d;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

// The start sheet pressed and saved to order.eis.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives empty bytes. A test for a line being absent would pass on
    // those, so such tests verify the save first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The design file of the newest version in the archive at `path`.
QString newestVersion(const QString& path) {
    QString error, text;
    std::vector<archive::ArchiveRow> rows;
    const auto opened = archive::OrderArchive::open(*archive::parseArchiveLocation(path).location, error);
    // The order of the conditions matters: the archive is tested before it is used, and the rows
    // are tested for emptiness before front() is read. list and designFile report failure by a
    // true result. The first row listed is taken as the newest version.
    if (!opened || opened->list({}, rows) || rows.empty() || opened->designFile(rows.front().id, text))
        QTest::qFail("no version in the archive", __FILE__, __LINE__);
    return text;
}

// The default design pressed in a window and saved to its file.
struct SavedOrder {
    // Members are built in this order: the window takes the order and a desktop that points into
    // f, and path is made from f. Destruction runs backwards, so the window goes before both.
    Files f;
    ei::Order order;
    DesignWindow w{order, f.desktop()};
    QString path = f.path("order.eis");
    bool saved = false;
    SavedOrder() {
        w.compute();
        // A constructor cannot stop the test that declares the object, so the result is kept for
        // the test to verify before it goes on.
        saved = w.files().saveTo(path);
    }
};

// Why the settings as typed are no settings; empty when they are.
QString faultText(CardWindow& card) {
    auto* label = qobject_cast<QLabel*>(child(card, "settingsFault"));
    // A missing label gives a text of its own, since an empty one would read as settings without a
    // fault.
    return label ? label->text() : QStringLiteral("<no label>");
}

// The card's window, opened by the menu's command as the user does.
CardWindow& openCard(DesignWindow& w) {
    for (QAction* a : w.actions()) {
        if (a->text() == QStringLiteral("绕线工艺单…")) {
            if (a->shortcut() != QKeySequence(QStringLiteral("Ctrl+Shift+W"))) QTest::qFail("key", __FILE__, __LINE__);
            a->trigger();
        }
    }
    if (!w.windingCard()) QTest::qFail("no card window", __FILE__, __LINE__);
    return *w.windingCard();
}

}  // namespace

// Each test makes its own order, window and directory. What the tests share is the settings
// directory and the archive in it, so a version read back must be the newest and not merely the
// first ever saved.
class CardWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheLastFitOrWhyNone();
    // Qt Test calls the slot ending in _data first and then runs its namesake once for each row.
    void windingNotLaidSaysWhy_data();
    void windingNotLaidSaysWhy();
    void badValueAppliesNothing_data();
    void badValueAppliesNothing();
    void goodValueIsTheOrders();
    void partNumbersAreTheOrders();
    void insulationTypeIsTheOrders();
    void windingSettingsAreTheOrders();

private:
    // A member and not a local of initTestCase, so the directory lasts until the last test has
    // run.
    QTemporaryDir settings_;
};

// Qt Test runs this before the other slots, so the settings path and the archive variable are in
// place before the first window is made.
void CardWindowTest::initTestCase() {
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    qputenv("EI_ARCHIVE", settings_.filePath(QStringLiteral("archive.sqlite")).toUtf8());
}

// Before a press, after one that fitted, one that did not and one that stopped.
void CardWindowTest::showsTheLastFitOrWhyNone() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    // The card is opened before the first press and the same reference is used to the end, without
    // a call to refresh: each press must bring the open card up to date by itself.
    CardWindow& card = openCard(w);
    QVERIFY(card.isVisible());
    QCOMPARE(card.noneText(), QStringLiteral("没有绕线工艺单：尚未计算"));
    QVERIFY(card.card().sections.empty());

    w.compute();
    QVERIFY(card.noneText().isEmpty());
    QCOMPARE(card.card().sections.size(), std::size_t(2));
    auto* table = qobject_cast<QTableWidget*>(child(card, "cardTable"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("P1"));
    QCOMPARE(table->item(0, 8)->text(), QStringLiteral("密绕（系数 0.866）"));  // 0.063 mm, 自动
    // The cell is compared with the card's own data and not with a fixed number, so this checks
    // that the table shows the first winding of the first section.
    QCOMPARE(table->item(0, 10)->text(), QString::number(card.card().sections[0].windings[0].layers));

    // These values make a design that is computed to the end but does not fit, which must take
    // away the card of the press before.
    w.sheet().setText(designField("TxtEI"), "41");
    w.sheet().setText(designField("txtH"), "16.5");
    w.sheet().setText(designField("cboU2"), "12");
    w.sheet().setText(designField("cboI2"), "0.4");
    w.sheet().setText(designField("txtd20"), "0.45");
    w.compute();
    QCOMPARE(card.noneText(), QStringLiteral("没有绕线工艺单：结论是 “绕不下”，不是 “能绕下”"));
    QVERIFY(card.card().sections.empty());
    // The table found earlier is read again, so it must be emptied in place and not replaced by
    // another.
    QCOMPARE(table->rowCount(), 0);

    w.sheet().setText(kFrequency, "0");
    {
        // Answers the dialogs raised while the press stops; the braces end it with that press.
        EveryDialog answers([](const QString&) { return QString(); });
        w.compute();
    }
    // The stop's own message follows the prefix, so the card names the cause and not just that
    // there is no result.
    QCOMPARE(card.noneText(), QStringLiteral("没有绕线工艺单：计算停止：工作频率必须大于 0。"));
}

void CardWindowTest::windingNotLaidSaysWhy_data() {
    QTest::addColumn<bool>("ownBobbin");       // S1 of 3e9 V at 1e-10 A on an own bobbin
    QTest::addColumn<QStringList>("answers");  // its width and depth
    QTest::addColumn<QString>("tightness");
    QTest::addColumn<QString>("why");
    // The huge depth of 1e9 lets the verdict be a fit although the turns need 2849801243 layers,
    // far over the cap of 10000. The verdict and the laying of layers are thus separate checks.
    QTest::newRow("beyond the layers of any bobbin") << true << QStringList{"10", "1e9"} << QStringLiteral("0.95")
                                                     << QStringLiteral("须绕 2849801243 层，超过上限 10000 层");
    // The start sheet is kept here. Scaled by 0.001, the usable width is narrower than one turn,
    // so the count per layer comes to no whole turn.
    QTest::newRow("tightness leaves no whole turn") << false << QStringList{} << QStringLiteral("0.001")
                                                    << QStringLiteral("按排线系数 0.001，可绕宽度每层排不下一整匝");
}

// A winding that cannot be laid: the card's table leaves its layers empty
// and says why, in the words of the card's PDF page.
void CardWindowTest::windingNotLaidSaysWhy() {
    QFETCH(bool, ownBobbin);
    QFETCH(QStringList, answers);
    QFETCH(QString, tightness);
    QFETCH(QString, why);
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    if (ownBobbin) {
        w.sheet().select(*w.sheet().groupOfOption("opt10"), "opt10");
        w.sheet().setText(designField("cboU2"), "3e9");
        w.sheet().setText(designField("cboI2"), "1e-10");
    }
    {
        // Answers are taken from the front, so their order in the row must be that of the dialogs:
        // 10 for the width, then 1e9 for the depth. Once they are used up, further dialogs get an
        // empty string.
        EveryDialog dialogs([&answers](const QString&) { return answers.isEmpty() ? QString() : answers.takeFirst(); });
        w.compute();
    }
    // Without a fit the card has no sections, and there would be no S1 row to look at below.
    QCOMPARE(w.order().lastVerdict(), std::optional<Verdict>(Verdict::Fits));
    CardWindow& card = openCard(w);
    // A copy is changed and put back whole, so the other settings stay as they were.
    DocumentSettings settings = w.order().info().documents;
    settings.tightness = tightness.toDouble();
    w.order().setDocumentSettings(settings);
    // The settings went to the order directly and not through the card's form, so the card is told
    // to lay itself out again.
    card.refresh();
    auto* table = qobject_cast<QTableWidget*>(child(card, "cardTable"));
    QVERIFY(table);
    // The row is found by the winding's name; -1 remains if there is none, and the check after the
    // loop stops the test before the row is used.
    int s1 = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == QStringLiteral("S1")) s1 = row;
    QVERIFY(s1 >= 0);
    QCOMPARE(table->item(s1, 10)->text(), QString());  // no layers
    const QString note = table->item(s1, 15)->text();
    QVERIFY2(note.contains(why) && note.endsWith(QStringLiteral("无法排层")), qPrintable(note));

    const QString path = f.path(QStringLiteral("card.pdf"));
    QVERIFY(w.writePdf(path).ok);
    const PdfFacts pdf = readPdf(path);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    const QString page = documentPageText(pdf.texts, DocumentPage::Card);
    // The note is taken from the table and looked for on the page, so a change of wording in just
    // one of the two places fails here.
    QVERIFY2(page.contains(QStringLiteral("S1：") + note), qPrintable(note + QStringLiteral("\nnot in: ") + page));
}

void CardWindowTest::badValueAppliesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // The margin's range includes 0, while tightness and the build limit exclude it, as the
    // wording of their reasons shows.
    QTest::newRow("a margin below 0") << "margin"
                                      << "-1"
                                      << "边距(mm) “-1” 不是 0 至 20 的数";
    QTest::newRow("a tightness over 1") << "tightness"
                                        << "1.2"
                                        << "排线系数 “1.2” 不是大于 0、至多 1 的数";
    QTest::newRow("a build limit of 0") << "buildLimit"
                                        << "0"
                                        << "厚度限度 “0” 不是大于 0、至多 2 的数";
    // An empty field is a fault; it stands neither for 0 nor for the default.
    QTest::newRow("no tape") << "layerTape"
                             << ""
                             << "层间胶带厚度(mm) “” 不是 0 至 5 的数";
    // The whole text must be a number: 0.1mm is refused and not read as 0.1.
    QTest::newRow("no number") << "windingTape"
                               << "0.1mm"
                               << "绕组间胶带厚度(mm) “0.1mm” 不是 0 至 5 的数";
    QTest::newRow("part of a day") << "validityDays"
                                   << "2.5"
                                   << "报价有效期(天) “2.5” 不是 1 至 3650 的整数";
    // One over the limit: 4097 one-byte characters against 4096 bytes. This reason does not quote
    // the text typed.
    QTest::newRow("a part number too long")
        << "partNumber" << QString(4097, QLatin1Char('x')) << "本厂料号 的内容超过 4096 字节（栏目最长 4 KiB）";
    QTest::newRow("a loose close packing") << "closePacking"
                                           << "0.3"
                                           << "密绕系数 “0.3” 不是 0.5 至 1 的数";
    // The design file writes a finish colour as S1=黑, so a colour with an equals sign in it could
    // not be told from the separator.
    QTest::newRow("two finish colours") << "finishS1"
                                        << "黑,白"
                                        << "S1 止端引线颜色 “黑,白” 不能含有逗号或 “=”";
}

// The reason shows as typed; neither 应用 nor Enter changes the order.
void CardWindowTest::badValueAppliesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.compute();
    QVERIFY(w.files().saveTo(f.path("order.eis")));
    CardWindow& card = openCard(w);
    const WindingCard before = card.card();
    // Shows that the settings are applied together or not at all. In the margin row the next line
    // overwrites this value.
    type(card, "margin", "0.3");  // a good value typed beside the bad one
    type(card, field, text);
    QCOMPARE(faultText(card), reason);
    auto* apply = qobject_cast<QPushButton*>(child(card, "applySettings"));
    QVERIFY(apply && !apply->isEnabled());
    // A click on a disabled button does nothing in Qt. Enter in the field is another way to apply,
    // so it is tried separately.
    click(card, "applySettings");
    QTest::keyClick(child(card, field), Qt::Key_Return);
    QCOMPARE(w.order().info().documents, DocumentSettings{});
    QVERIFY(!w.files().isModified());
    // The margin comes off both sides, so the 0.3 typed above would have narrowed the usable width
    // from width - 0.4, at the default 0.2, to width - 0.6.
    QCOMPARE(card.card().sections[0].windings[0].usableWidth, before.sections[0].windings[0].usableWidth);
}

// Applied, the setting is the order's: it is modified, the card is laid
// again, the file and the archived version carry the line and reopen with
// it; 恢复默认 takes the line out again.
void CardWindowTest::goodValueIsTheOrders() {
    SavedOrder saved;
    QVERIFY(saved.saved);
    Files& f = saved.f;
    DesignWindow& w = saved.w;
    const QString& path = saved.path;
    CardWindow& card = openCard(w);
    type(card, "margin", "0.5");
    QCOMPARE(faultText(card), QString());
    click(card, "applySettings");
    QCOMPARE(w.order().info().documents.margin, 0.5);
    QVERIFY(w.files().isModified());
    // Taken after the settings are applied, so that it refers to the card as laid again.
    const CardSection& primary = card.card().sections[0];
    // A margin of 0.5 on each of two sides takes 1.0 from the width.
    QCOMPARE(primary.windings[0].usableWidth, primary.width - 1.0);

    QVERIFY(w.files().save());
    // The line breaks on both ends make this match a whole line, not part of a longer one.
    QVERIFY(fileBytes(path).contains("\n# margin: 0.5\n"));
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo archived;
    // A true result is a fault, hence the negation. The archived text is read by the same reader
    // as a design file, into sheets of its own.
    QVERIFY(!readDesignFile(newestVersion(qEnvironmentVariable("EI_ARCHIVE")).toStdString(), design, cost, archived));
    QCOMPARE(archived.documents.margin, 0.5);

    // open() asks the desktop for a file, and the desktop answers with this path. The second
    // window has its own order, so the 0.5 it shows can only come from the file.
    f.toOpen = path;
    ei::Order reopenedOrder;
    DesignWindow reopened(reopenedOrder, f.desktop());
    QVERIFY(reopened.files().open());
    QCOMPARE(reopened.order().info().documents.margin, 0.5);
    QCOMPARE(shownText(openCard(reopened), "margin"), QStringLiteral("0.5"));

    // Takes effect at once, without 应用: the order has the defaults and counts as modified straight
    // after the click.
    click(card, "restoreDefaults");
    QCOMPARE(shownText(card, "margin"), QStringLiteral("0.2"));
    QCOMPARE(w.order().info().documents, DocumentSettings{});
    QVERIFY(w.files().isModified());
    QVERIFY(w.files().save());
    // A margin at its default is not written at all, so the line disappears instead of saying 0.2.
    QVERIFY(!fileBytes(path).contains("# margin"));
}

// 本厂料号 and 客户料号 typed and applied are the order's, in its file; 恢复默认
// leaves them as typed.
void CardWindowTest::partNumbersAreTheOrders() {
    SavedOrder saved;
    QVERIFY(saved.saved);
    DesignWindow& w = saved.w;
    const QString& path = saved.path;
    CardWindow& card = openCard(w);
    // The blanks around the number are trimmed in the order, in the field once applied, and in the
    // file.
    type(card, "partNumber", "  EI48-0012 ");
    type(card, "customerPartNumber", QStringLiteral("客-778"));
    click(card, "applySettings");
    QCOMPARE(w.order().info().documents.partNumber, std::string("EI48-0012"));
    QCOMPARE(w.order().info().documents.customerPartNumber, std::string("客-778"));
    QCOMPARE(shownText(card, "partNumber"), QStringLiteral("EI48-0012"));
    QVERIFY(w.files().save());
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.contains("\n# part number: EI48-0012\n"));
    QVERIFY(bytes.contains(QStringLiteral("\n# customer part number: 客-778\n").toUtf8()));

    // The margin is moved off its default first, so that the restore has something to undo while
    // the part numbers stay.
    type(card, "margin", "0.5");
    click(card, "applySettings");
    click(card, "restoreDefaults");
    QCOMPARE(w.order().info().documents.margin, 0.2);
    QCOMPARE(w.order().info().documents.partNumber, std::string("EI48-0012"));
    QCOMPARE(w.order().info().documents.customerPartNumber, std::string("客-778"));
}

// 加强绝缘 chosen and applied is the order's, and its design file says so.
void CardWindowTest::insulationTypeIsTheOrders() {
    Files f;
    ei::Order wOrder;
    DesignWindow w(wOrder, f.desktop());
    w.compute();
    const QString path = f.path("insulation.eis");
    QVERIFY(w.files().saveTo(path));
    // The default type writes no line, so the one found at the end comes from the choice made
    // below.
    QVERIFY(!fileBytes(path).contains("# insulation: "));
    CardWindow& card = openCard(w);
    auto* type = card.findChild<QComboBox*>(QStringLiteral("insulationType"));
    QVERIFY(type);
    QCOMPARE(type->currentText(), QStringLiteral("基本绝缘"));
    // setCurrentIndex does not emit activated, so applying must read the choice from the box
    // itself.
    type->setCurrentIndex(type->findText(QStringLiteral("加强绝缘")));
    click(card, "applySettings");
    QCOMPARE(w.order().info().documents.insulationType, InsulationType::Reinforced);
    QVERIFY(w.files().save());
    QVERIFY(fileBytes(path).contains("\n# insulation: 加强绝缘\n"));
}

// S1 of the start sheet set 层绕, its finish lead black and the direction
// counter-clockwise: the card, its disagreement with the verdict, the sheet's
// advice line and the saved file follow.
void CardWindowTest::windingSettingsAreTheOrders() {
    SavedOrder saved;
    QVERIFY(saved.saved);
    DesignWindow& w = saved.w;
    CardWindow& card = openCard(w);
    QCOMPARE(card.disagreementText(), QString());
    auto* style = qobject_cast<QComboBox*>(child(card, "styleS1"));
    auto* direction = qobject_cast<QComboBox*>(child(card, "windingDirection"));
    QVERIFY(style && direction);
    style->setCurrentIndex(1);
    // Qt emits activated only when a user picks an entry, so the test emits it after setting the
    // index, to act as the user would.
    emit style->activated(1);
    direction->setCurrentIndex(1);
    emit direction->activated(1);
    type(card, "finishS1", "黑");
    QCOMPARE(faultText(card), QString());
    click(card, "applySettings");

    const DocumentSettings& settings = w.order().info().documents;
    // Index 0 is the primary and index 1 is S1, the same order as the table's rows. The primary
    // must keep Auto.
    QCOMPARE(settings.styles[1], WindingStyle::Layered);
    QCOMPARE(settings.styles[0], WindingStyle::Auto);
    QVERIFY(settings.counterClockwise);
    QCOMPARE(settings.finishColours[1], std::string("黑"));
    auto* table = qobject_cast<QTableWidget*>(child(card, "cardTable"));
    QVERIFY(table && table->rowCount() == 2);
    QCOMPARE(table->item(1, 8)->text(), QStringLiteral("层绕"));
    // Only the finish lead was set, so the start lead keeps its red.
    QCOMPARE(table->item(1, 14)->text(), QStringLiteral("起 红，止 黑"));
    // The two measures part here: the fill still fits, but the layers build to 1.08 of the depth,
    // over the limit of 0.9. The verdict stays a fit, which is why the card still has its two
    // rows.
    const QString line = QStringLiteral("按槽满率能绕下，按层次级槽绕组厚度为深度的 1.08（限度 0.9），需改线径或骨架");
    QCOMPARE(card.disagreementText(), line);
    // The advice may hold other text as well, so it is searched for the line and not compared
    // whole.
    QVERIFY2(w.order().status().advice.contains(line), qPrintable(w.order().status().advice));

    QVERIFY(w.files().save());
    const QByteArray file = fileBytes(saved.path);
    for (const char* header :
         {"\n# winding style: S1=层绕\n", "\n# winding direction: 逆时针\n", "\n# finish colour: S1=黑\n"})
        QVERIFY2(file.contains(header), header);
}

// QTEST_MAIN makes the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(CardWindowTest)
#include "card_window_tests.moc"
