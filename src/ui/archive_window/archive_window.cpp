/*
 * Lists stored versions from the archive and lets the user filter, open, compare and delete them
 * or move one through its status steps. connectArchive opens the archive the setting names, asks
 * what the connected role may do and then calls reload, which queries with the filter fields and
 * fills model_. With no connection reload goes through connectArchive first, so a null archive_
 * means nothing can be listed or changed yet. A failed query drops the connection and starts
 * retry_, which tries again while the window is visible. updateActions then sets the buttons from
 * the selected row and who_.
 */
#include "ui/archive_window/archive_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_location.h"
#include "order/order.h"
#include "sheets/design_sheet.h"
#include "ui/archive_window/compare_window.h"
#include "ui/archive_window/version_actions.h"
#include "ui/desktop/text_dialog.h"
#include "ui/desktop/warning.h"
#include "ui/desktop/window_size.h"
#include "ui/forms/window_keys.h"

namespace ei::gui {

namespace {

// Parses in the C locale whatever the system's language: " 12.5 " gives 12.5, while an empty field
// or "12,5" gives none, so a half-typed number sets no limit instead of limiting to 0.
std::optional<double> numberIn(const QLineEdit* edit) {
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Both the first item of the voltage box and the text reload compares with to leave that filter
// out, so the two must stay the same string.
const QString kAll = QStringLiteral("全部");
// Milliseconds between attempts to connect again.
constexpr int kRetryMs = 3000;

}  // namespace

// `order` is not owned and may be null. When given it must outlive the window, since
// compareSelected reads the open sheet through it; without it a comparison needs two stored
// versions.
ArchiveWindow::ArchiveWindow(OpenVersion open, QWidget* parent, const Order* order)
    : QWidget(parent, Qt::Window),
      open_(std::move(open)),
      order_(order),
      model_(this),
      ask_([](QWidget& parent, const QString& title, const QString& label, const QString& initial) {
          // Stands until askWith puts another in its place; takeStep calls it for the reason of a
          // return.
          return askNote(parent, title, label, initial);
      }) {
    if (order) {
        // A hidden window is not reloaded, so storing an order does not query the archive for a
        // list nobody sees.
        connect(order, &Order::stored, this, [this] {
            if (isVisible()) reload();
        });
    }
    setWindowTitle(QStringLiteral("档案"));
    closeOnKeys(*this);
    search_ = new QLineEdit;
    search_->setPlaceholderText(QStringLiteral("搜索：定货单位、联系人、电压……"));
    search_->setClearButtonEnabled(true);
    powerMin_ = new QLineEdit;
    powerMax_ = new QLineEdit;
    for (QLineEdit* edit : {powerMin_, powerMax_}) edit->setMaximumWidth(70);
    primary_ = new QComboBox;
    // Editable, so a voltage that is not in the list can be typed; reload parses the text, not the
    // chosen index.
    primary_->setEditable(true);
    primary_->addItem(kAll);
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    for (std::string_view v : design_lists::primaryVoltage)
        primary_->addItem(QString::fromUtf8(v.data(), qsizetype(v.size())));
    allVersions_ = new QCheckBox(QStringLiteral("显示所有版本"));
    count_ = new QLabel;
    retry_ = new QTimer(this);
    retry_->setInterval(kRetryMs);
    // The timer repeats until connectArchive succeeds and stops it. While the window is hidden it
    // ticks without connecting, and a failure found here opens no dialog.
    connect(retry_, &QTimer::timeout, this, [this] {
        if (isVisible()) connectArchive(false);
    });

    auto* filters = new QHBoxLayout;
    filters->addWidget(search_, 1);
    filters->addWidget(new QLabel(QStringLiteral("功率(W)")));
    filters->addWidget(powerMin_);
    filters->addWidget(new QLabel(QStringLiteral("至")));
    filters->addWidget(powerMax_);
    filters->addWidget(new QLabel(QStringLiteral("初级电压(V)")));
    filters->addWidget(primary_);
    filters->addWidget(allVersions_);

    table_ = new QTableView;
    table_->setModel(&model_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);  // two versions for 对比
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // The starting order only: a click on a header changes the indicator, and reload sorts by
    // whatever it shows then.
    table_->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);

    auto* openButton = new QPushButton(QStringLiteral("打开"));
    auto* asNewButton = new QPushButton(QStringLiteral("另存为新订单"));
    remove_ = new QPushButton(QStringLiteral("删除"));
    remove_->setObjectName(QStringLiteral("remove"));
    auto* compareButton = new QPushButton(QStringLiteral("对比"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(count_, 1);
    buttons->addWidget(openButton);
    buttons->addWidget(asNewButton);
    buttons->addWidget(compareButton);
    buttons->addWidget(remove_);

    role_ = new QLabel;
    role_->setObjectName(QStringLiteral("role"));
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    auto* steps = new QHBoxLayout;
    steps->addWidget(role_, 1);
    // stepButtons_ is filled in the order of stepButtonRows(), because updateActions pairs button
    // i with row i. The lambda keeps its own copy of the step, as `row` ends with each pass of the
    // loop. The step that asks for a reason first gets "…" after its name.
    for (const StepButtonRow& row : stepButtonRows()) {
        auto* button = new QPushButton(archive::stepName(row.step) +
                                       (row.step == archive::Step::Return ? QStringLiteral("…") : QString()));
        button->setObjectName(QString::fromLatin1(row.name));
        connect(button, &QPushButton::clicked, this, [this, step = row.step] { takeStep(step); });
        steps->addWidget(button);
        stepButtons_.push_back(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(table_, 1);
    layout->addLayout(steps);
    layout->addWidget(message_);
    layout->addLayout(buttons);
    rememberSize(*this, QStringLiteral("archiveWindow/size"), QSize(1100, 600));

    // Connected only after the fields are filled: adding the first item to the voltage box already
    // changes its current text, which would call reload and open the archive from inside the
    // constructor.
    connect(search_, &QLineEdit::textChanged, this, &ArchiveWindow::reload);
    connect(powerMin_, &QLineEdit::textChanged, this, &ArchiveWindow::reload);
    connect(powerMax_, &QLineEdit::textChanged, this, &ArchiveWindow::reload);
    connect(primary_, &QComboBox::currentTextChanged, this, &ArchiveWindow::reload);
    connect(allVersions_, &QCheckBox::toggled, this, &ArchiveWindow::reload);
    connect(table_, &QTableView::doubleClicked, this, [this] { openSelected(false); });
    connect(openButton, &QPushButton::clicked, this, [this] { openSelected(false); });
    connect(asNewButton, &QPushButton::clicked, this, [this] { openSelected(true); });
    connect(remove_, &QPushButton::clicked, this, &ArchiveWindow::removeSelected);
    // The selection model belongs to the model set on the table, so this must come after setModel;
    // a later setModel would make a new one without this connection.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ArchiveWindow::updateActions);
    connect(compareButton, &QPushButton::clicked, this, &ArchiveWindow::compareSelected);
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::reopen() { connectArchive(true); }

// Drops the old connection, role and rows before trying, so a failure leaves an empty list with
// its buttons disabled and not rows of an archive that is no longer open. `tellFailure` adds a
// dialog to the text in count_; only reopen asks for it, so typing in a filter or the timer does
// not raise one again and again.
bool ArchiveWindow::connectArchive(bool tellFailure) {
    archive_.reset();
    who_ = {};
    role_->clear();
    model_.setRows({});
    updateActions();
    const archive::LocationParse where = archive::parseArchiveLocation(archive::archiveLocationText());
    QString error = where.error;
    bool missing = false;
    // Skipped when the setting's text does not parse; `error` then still holds the parser's reason
    // and is shown the same way.
    if (where.location) archive_ = archive::OrderArchive::open(*where.location, error, archive::Access::Read, &missing);
    if (!archive_) {
        // The reason, as eicalc says it.
        count_->setText(missing ? QStringLiteral("还没有存档") : error);
        if (missing) return false;  // the first store creates it and lists it
        retry_->start();
        if (tellFailure) warn(this, QStringLiteral("档案"), error);
        return false;
    }
    retry_->stop();
    setWindowTitle(QStringLiteral("档案 - %1").arg(archive_->location().display()));
    archive_->actAs(archive::deskAuthor());  // SQLite: steps taken as the setting's author
    // Failing to learn the permissions does not close the archive: the versions are still listed,
    // and who_ goes back to its default in case it was partly filled.
    if (auto failed = archive_->permissions(who_)) {
        who_ = {};
        role_->setText(*failed);
    } else {
        role_->setText(roleText(who_));
    }
    // Does not loop: archive_ is set now, so reload goes straight to its query.
    reload();
    return true;
}

// Runs on each change of a filter, after steps and deletions, and from connectArchive. Without a
// connection it returns after connectArchive, which calls it again once the archive is open.
void ArchiveWindow::reload() {
    if (!archive_) {
        connectArchive(false);
        return;
    }
    archive::ArchiveQuery query;
    query.text = search_->text();
    query.powerMin = numberIn(powerMin_);
    query.powerMax = numberIn(powerMax_);
    // A typed text that is no number leaves the voltage filter out, just as 全部 does.
    if (primary_->currentText() != kAll) {
        bool ok = false;
        const double u1 = primary_->currentText().trimmed().toDouble(&ok);
        if (ok) query.primaryVoltage = u1;
    }
    query.allVersions = allVersions_->isChecked();
    std::vector<archive::ArchiveRow> rows;
    if (auto failed = archive_->list(query, rows)) {
        count_->setText(*failed);
        archive_.reset();  // a new connection next time
        model_.setRows({});
        updateActions();
        retry_->start();
        return;
    }
    // Counted before the rows are moved into the model, which leaves `rows` without a known
    // content.
    const int n = int(rows.size());
    model_.setRows(std::move(rows));
    const QHeaderView* header = table_->horizontalHeader();
    // The fresh rows come in the query's order, so the column and direction the user chose are
    // applied again.
    model_.sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    table_->resizeColumnsToContents();  // the time and the customer whole
    // Without all versions a row stands for a whole order. Three orders with seven versions
    // between them count as 3 orders, or as 7 versions once the box is checked.
    count_->setText(query.allVersions ? QStringLiteral("共 %1 个版本").arg(n) : QStringLiteral("共 %1 个订单").arg(n));
    // Qt clears a selection without selectionChanged when a model is reset, so the buttons are set
    // here and not left to that signal.
    updateActions();
}

std::optional<int> ArchiveWindow::selectedRow() const {
    // 打开 and 删除 take one version: never the first of two chosen for 对比.
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.size() != 1) return std::nullopt;
    // The table shows model_ directly, with no proxy between, so the view's row is also the index
    // for model_.row().
    return rows.first().row();
}

// Nothing reaches the sheets unless the text was read: a failure warns and returns before open_ is
// called.
void ArchiveWindow::openSelected(bool asNewOrder) {
    const auto row = selectedRow();
    if (!row || !archive_) return;
    QString text;
    if (auto failed = archive_->designFile(model_.row(*row).id, text)) {
        warn(this, QStringLiteral("档案"), *failed);
        return;
    }
    QString oldId;
    // An order number that is not a UUID is taken out of the text before it is handed on; the
    // warning shows at most 60 characters of it.
    text = archive::withoutForeignOrderId(text, oldId);
    if (!oldId.isNull())
        warn(this, QStringLiteral("档案"),
             QStringLiteral("这一版的订单编号“%1”不是 UUID：打开后作为没有编号的订单，存档时给它新的编号")
                 .arg(oldId.left(60)));
    open_(text, asNewOrder, model_.row(*row).id);
}

// The caller must have checked archive_. Both failures, reading from the archive and parsing the
// text, are told here, so a caller only has to stop when nothing comes back.
std::optional<OrderVersion> ArchiveWindow::storedVersion(qint64 id) {
    QString text;
    if (auto failed = archive_->designFile(id, text)) {
        warn(this, QStringLiteral("对比"), *failed);
        return std::nullopt;
    }
    OrderVersion version;
    if (auto bad = readOrderVersion(text.toStdString(), version)) {
        warn(this, QStringLiteral("对比"),
             QStringLiteral("版本 %1 的设计文件读不了：%2").arg(id).arg(QString::fromStdString(bad->message)));
        return std::nullopt;
    }
    return version;
}

CompareWindow* ArchiveWindow::compareSelected() {
    if (!archive_) return nullptr;
    QList<qint64> ids;
    // Ids are collected, not rows, because the row order depends on the sorting. The smaller id
    // counts as the older version: with 12 and 7 selected, 7 becomes the left column and 12 the
    // right.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) ids << model_.row(index.row()).id;
    std::sort(ids.begin(), ids.end());
    if (ids.size() != 2 && !(ids.size() == 1 && order_)) {
        warn(this, QStringLiteral("对比"), QStringLiteral("请选择两个版本，或一个版本与打开的设计单对比。"));
        return nullptr;
    }
    const auto older = storedVersion(ids.front());
    if (!older) return nullptr;
    std::optional<OrderVersion> newer;
    QString newName;
    if (ids.size() == 2) {
        newer = storedVersion(ids.back());
        newName = QStringLiteral("版本 %1").arg(ids.back());
    } else {
        // The open sheet as it would be stored now.
        const DesignFileText file = designFileText(order_->design(), order_->cost(), order_->info());
        // The open sheet is turned into file text and read back like a stored version, so both
        // sides pass through the same reader. The check of file.error comes first, so a text that
        // failed to be made is not parsed.
        newer.emplace();
        if (file.error || readOrderVersion(file.text, *newer)) {
            warn(this, QStringLiteral("对比"),
                 file.error ? QString::fromStdString(file.error->message) : QStringLiteral("打开的设计单读不了"));
            return nullptr;
        }
        newName = QStringLiteral("打开的设计单");
    }
    // storedVersion has already warned in this case.
    if (!newer) return nullptr;
    std::vector<FieldDifference> rows = compareVersions(*older, *newer, true);
    // Two stored versions: what the archive records of each, beside their files.
    archive::VersionRecord records[2];
    // record returns a reason when it fails, so these rows are added only when both records were
    // read; otherwise the comparison opens with the files' fields alone.
    if (ids.size() == 2 && !archive_->record(ids.front(), records[0]) && !archive_->record(ids.back(), records[1])) {
        for (FieldDifference& row :
             compareRecords(archive::recordedFields(records[0]), archive::recordedFields(records[1]), true))
            rows.push_back(std::move(row));
    }
    // The window deletes itself when closed, and this window as its parent deletes it too, so the
    // returned pointer must not be kept beyond that.
    auto* window = new CompareWindow(rows, QStringLiteral("版本 %1").arg(ids.front()), newName, this);
    window->show();
    return window;
}

// With no single row selected, or no connection, `record` is empty: the step buttons and 删除 are
// disabled with an empty tooltip, since there is no refusal to explain.
void ArchiveWindow::updateActions() {
    const auto row = selectedRow();
    const std::optional<archive::VersionRecord> record =
        row && archive_ ? std::optional(recordOf(model_.row(*row))) : std::nullopt;
    for (std::size_t i = 0; i < stepButtons_.size(); ++i) {
        const std::optional<QString> refused =
            record ? archive::stepRefused(*record, stepButtonRows()[i].step, who_) : std::nullopt;
        stepButtons_[i]->setEnabled(record && !refused);
        stepButtons_[i]->setToolTip(refused.value_or(QString()));
    }
    const std::optional<QString> kept = record ? archive::deleteRefused(*record, who_) : std::nullopt;
    remove_->setEnabled(record && !kept);
    remove_->setToolTip(kept.value_or(QString()));
}

void ArchiveWindow::showMessage(const QString& text) { message_->setText(text); }

void ArchiveWindow::takeStep(archive::Step step) {
    const auto row = selectedRow();
    if (!row || !archive_) return;
    // A copy, because reload replaces the model's rows while the id is still needed for the
    // message and the signal.
    const archive::ArchiveRow r = model_.row(*row);
    QString comment;
    if (step == archive::Step::Return) {
        const std::optional<QString> given =
            ask_(*this, QStringLiteral("退回"), QStringLiteral("退回版本 %1 的原因：").arg(r.id), {});
        // Cancelling ends here with nothing changed. An empty reason is passed on, and it is for
        // the archive to accept or refuse it.
        if (!given) return;
        comment = *given;
    }
    if (auto failed = archive_->step(r.id, step, comment)) {
        showMessage(QStringLiteral("%1没有完成：%2").arg(archive::stepName(step), *failed));
        // Listed again after a refusal too, since the version's status may have been changed
        // elsewhere. reload does not touch message_, so the reason stays visible.
        reload();
        return;
    }
    reload();
    showMessage(QStringLiteral("版本 %1 已%2").arg(r.id).arg(archive::stepName(step)));
    // Sent after the list and the message are up to date, so a receiver finds the window in its
    // new state.
    emit stepTaken(r.id);
}

void ArchiveWindow::removeSelected() {
    const auto row = selectedRow();
    if (!row || !archive_) return;
    const archive::ArchiveRow& r = model_.row(*row);
    // Only a draft may go; any other version is kept and can only be voided.
    if (auto kept = archive::deleteRefused(recordOf(r), who_)) {
        showMessage(QStringLiteral("删除没有完成：") + *kept);
        return;
    }
    // Taken once, before the question, so the question and the deletion mean the same thing: one
    // version when all versions are listed, the whole order when a row stands for one.
    const bool oneVersion = allVersions_->isChecked();
    const QString question =
        oneVersion ? QStringLiteral("从档案中删除“%1”的这一版本？磁盘上的文件不受影响。").arg(r.customer)
                   : QStringLiteral("从档案中删除订单“%1”及其所有版本？磁盘上的文件不受影响。").arg(r.customer);
    if (QMessageBox::question(this, QStringLiteral("删除"), question) != QMessageBox::Yes) return;
    const auto failed = oneVersion ? archive_->removeVersion(r.id) : archive_->removeOrder(r.orderId);
    if (failed) warn(this, QStringLiteral("删除"), *failed);
    reload();
    // A success clears the line, so an older refusal does not remain.
    showMessage(failed ? QStringLiteral("删除没有完成：") + *failed : QString());
}

}  // namespace ei::gui
