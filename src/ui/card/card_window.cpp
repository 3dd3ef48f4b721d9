#include "ui/card/card_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>

#include "documents/document_defaults.h"
#include "documents/document_text.h"
#include "order/order.h"
#include "paper/section_drawing.h"
#include "ui/forms/window_keys.h"
#include "ui/order/order_undo.h"
#include "words/document_words.h"
#include "words/page_words.h"
#include "words/stop_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// clang-format off
const char* const kColumns[] = {
    "槽", "绕组", "线材", "裸径(mm)", "外径(mm)", "股数", "匝数", "可绕宽度(mm)", "绕法",
    "每层匝数", "层数", "末层匝数", "绕组厚度(mm)", "其后胶带(mm)", "引线颜色", "注",
};
// clang-format on

// One winding's row: its figures as the card says them.
QStringList rowOf(const CardSection& s, const CardWinding& w, const DocumentSettings& settings) {
    const bool laid = w.laid();
    QStringList notes;
    for (const std::string& note : cardTapNotes(w.taps)) notes << qs(note);
    if (!laid) notes.prepend(qs(cardLayingProblem(w, settings)));
    else if (w.lastLayerTurns < w.turnsPerLayer) notes.prepend(QStringLiteral("末层未绕满"));
    if (w.gradeLacked) notes << qs(cardDiameterNote(w));
    return {qs(cardSectionName(s.kind, s.size)),
            qs(windingName(w.winding)),
            qs(w.material),
            qs(shown(w.bareDiameter, 3)),
            qs(shown(w.insulatedDiameter, 3)),
            qs(shown(w.strands, 0)),
            qs(shown(w.turns, 0)),
            qs(shown(w.usableWidth, 2)),
            qs(cardStyleText(w, settings)),
            laid ? QString::number(w.turnsPerLayer) : QString(),
            laid ? QString::number(w.layers) : QString(),
            laid ? qs(shown(w.lastLayerTurns, 0)) : QString(),
            laid ? qs(shown(w.build, 2)) : QString(),
            qs(shown(w.tapeAfter, 3)),
            qs(cardLeadsText(w)),
            notes.join(QStringLiteral("；"))};
}

// Why the order has no card: no press yet, a stop, or another verdict, in
// the words of the card's page.
QString whyNone(const Order& order) {
    const std::string stopText = order.lastStop() ? stopMessage(*order.lastStop()) : std::string();
    return qs(noDocumentLine(cardPageWords().title, order.lastVerdict(), stopText));
}

}  // namespace

SectionView::SectionView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cardDrawing"));
    setMinimumSize(360, 240);
}

void SectionView::setCard(const WindingCard& card) {
    card_ = card;
    update();
}

void SectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!card_.sections.empty()) paintSectionBuilds(painter, QRectF(rect()).adjusted(8, 8, -8, -8), card_);
}

CardWindow::CardWindow(Order& order, QWidget* parent) : QWidget(parent), order_(order) {
    setWindowTitle(QStringLiteral("绕线工艺单"));
    closeOnKeys(*this);
    none_ = new QLabel(this);
    none_->setObjectName(QStringLiteral("cardNone"));
    none_->setWordWrap(true);
    table_ = new QTableWidget(0, static_cast<int>(std::size(kColumns)), this);
    table_->setObjectName(QStringLiteral("cardTable"));
    QStringList headers;
    for (const char* c : kColumns) headers << QString::fromUtf8(c);
    table_->setHorizontalHeaderLabels(headers);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    drawing_ = new SectionView(this);
    settings_ = new SettingsForm([&order] { return defaultDocumentSettings(order.dataSet()); }, this);
    settings_->setObjectName(QStringLiteral("cardSettings"));

    auto* card = new QSplitter(Qt::Vertical, this);
    card->addWidget(table_);
    card->addWidget(drawing_);
    card->setStretchFactor(1, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(none_);
    disagreement_ = new QLabel(this);
    disagreement_->setObjectName(QStringLiteral("cardDisagreement"));
    disagreement_->setStyleSheet(QStringLiteral("color: rgb(220, 0, 0)"));
    disagreement_->setWordWrap(true);
    left->addWidget(disagreement_);
    left->addWidget(card, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(settings_);
    resize(1100, 640);

    connect(settings_, &SettingsForm::applied, this, [this](const DocumentSettings& settings) {
        OrderUndo::of(order_).run(QStringLiteral("工艺单设置"), [&] {
            if (order_.info().documents == settings) return false;
            order_.setDocumentSettings(settings);
            return true;
        });
        refresh();
    });
    for (auto signal : {&Order::resultsChanged, &Order::taken, &Order::started, &Order::statusChanged})
        connect(&order_, signal, this, &CardWindow::refresh);
    refresh();
}

void CardWindow::refresh() {
    const DocumentSettings& settings = order_.info().documents;
    if (settings_->isUntouched()) settings_->showSettings(settings);
    const bool fits = order_.lastFit() && order_.lastVerdict() == Verdict::Fits;
    // A card of a press after which the sheet changed says so.
    const bool edited = fits && order_.editedSince(*order_.lastFit());
    none_->setText(fits ? (edited ? qs(std::string(orderHeaderWords().lastComputed)) : QString()) : whyNone(order_));
    none_->setVisible(!fits || edited);
    showCard(fits ? windingCardOf(*order_.lastFit(), settings) : WindingCard{settings, {}});
}

void CardWindow::showCard(const WindingCard& card) {
    table_->setRowCount(0);
    for (const CardSection& s : card.sections) {
        for (const CardWinding& w : s.windings) {
            const int row = table_->rowCount();
            table_->insertRow(row);
            const QStringList cells = rowOf(s, w, card.settings);
            for (int c = 0; c < cells.size(); ++c) table_->setItem(row, c, new QTableWidgetItem(cells[c]));
        }
    }
    table_->resizeColumnsToContents();
    disagreement_->setText(qs(layerDisagreementLine(card)));
    disagreement_->setVisible(!disagreement_->text().isEmpty());
    drawing_->setCard(card);
}

}  // namespace ei::gui
