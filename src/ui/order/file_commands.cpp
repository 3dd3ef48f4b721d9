#include "ui/order/file_commands.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include "archive/order_entry.h"
#include "archive/store_order.h"
#include "paper/pdf_document.h"
#include "ui/desktop/settings_store.h"
#include "ui/desktop/warning.h"
#include "ui/order/version_caption.h"

namespace ei::gui {

namespace {

const QString kSuffix = QStringLiteral(".eis");
const QString kRecentKey = QStringLiteral("recentFiles");

// The recent files, most recent first, kept in the user's settings.
QStringList readRecent() { return settingsStore().value(kRecentKey).toStringList(); }
void writeRecent(const QStringList& files) { settingsStore().setValue(kRecentKey, files); }

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// The first file that a drag carries, a local one before any other; empty
// when it carries none.
QUrl fileIn(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) return url;
    }
    return data->urls().front();
}

QString nameOf(const QUrl& file) { return file.fileName().isEmpty() ? file.toDisplayString() : file.fileName(); }

// Taken as a copy: the file stays where it is.
void takeAsCopy(QDropEvent& drop) {
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
}

}  // namespace

FileCommands::FileCommands(Order& order, const Desktop& desktop, QObject* parent)
    : QObject(parent), order_(order), desktop_(desktop) {
    connect(&order_, &Order::fileChanged, this, &FileCommands::updateTitles);
    connect(&order_, &Order::stored, this, &FileCommands::updateTitles);
}

void FileCommands::attach(SheetForm& window) {
    attached_.push_back({&window, window.windowTitle()});
    connect(&window, &SheetForm::recordChanged, this, &FileCommands::markChanged);
    // Seen before the option groups' own drop rules, which take any drop.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->acceptDrops()) child->installEventFilter(this);
    }
    updateTitles();
}

// A file is never dropped as text into a field, nor onto an option group as
// a dragged control: a design file opens, any other file is refused.
bool FileCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QUrl file = fileIn(drop->mimeData());
    if (file.isEmpty()) return false;
    // Taken also when refused, so that the drop can say why.
    if (type != QEvent::Drop) {
        takeAsCopy(*drop);
        return true;
    }
    const bool opens = file.isLocalFile() && file.fileName().endsWith(kSuffix, Qt::CaseInsensitive);
    if (opens) takeAsCopy(*drop);
    else drop->ignore();
    // Answered once the drop has ended, so that the questions are not asked
    // from inside the window system's drag.
    QTimer::singleShot(0, this, [this, file, opens] {
        if (opens) openFile(file.toLocalFile());
        else
            warn(&front(), QStringLiteral("打开"),
                 QStringLiteral("无法打开 %1：只能打开设计文件（*%2）。").arg(nameOf(file), kSuffix));
    });
    return true;
}

QWidget& FileCommands::front() const {
    for (auto a = attached_.rbegin(); a != attached_.rend(); ++a) {
        if (a->window->isVisible()) return *a->window;
    }
    return *attached_.front().window;
}

bool FileCommands::newOrder() {
    if (!settleChanges()) return false;
    order_.startNew();
    return true;
}

bool FileCommands::open() {
    if (!settleChanges()) return false;
    const QString path = desktop_.chooseFileToOpen(front());
    return !path.isEmpty() && load(path);
}

bool FileCommands::openFile(const QString& path) { return settleChanges() && load(path); }

// A file that is gone leaves the list before anything is asked.
void FileCommands::openRecent(const QString& path) {
    if (QFileInfo::exists(path)) {
        openFile(path);
        return;
    }
    removeRecent(path);
    warn(&front(), QStringLiteral("打开"),
         QStringLiteral("%1 已不存在，已从最近打开的文件中移去：\n%2")
             .arg(fileName(path), QDir::toNativeSeparators(path)));
}

bool FileCommands::load(const QString& path) {
    const Order::Opened opened = order_.open(path);
    if (opened.error) {
        warn(&front(), QStringLiteral("打开"), *opened.error);
        return false;
    }
    rememberFile(order_.path());
    addRecent(order_.path());
    if (opened.missingDataSet) warn(&front(), QStringLiteral("打开"), *opened.missingDataSet);
    order_.tell(QStringLiteral("已打开 %1").arg(fileName(path)));
    return true;
}

void FileCommands::takeOrder(const DesignSheet& design, const CostSheet& cost, DesignFileInfo info, const QString& path,
                             bool unsaved) {
    rememberFile({});
    const std::optional<QString> missing = order_.take(design, cost, std::move(info), path, unsaved);
    if (!path.isEmpty()) addRecent(path);
    if (missing) warn(&front(), QStringLiteral("打开"), *missing);
}

bool FileCommands::save() { return order_.path().isEmpty() ? saveAs() : saveTo(order_.path()); }

QString FileCommands::chooseFileToSave() {
    const QString& current = order_.path();
    QString path = desktop_.chooseFileToSave(front(), current.isEmpty() ? QStringLiteral("未命名") + kSuffix : current);
    if (!path.isEmpty() && !path.endsWith(kSuffix, Qt::CaseInsensitive)) path += kSuffix;
    return path;
}

bool FileCommands::saveAs() {
    const QString path = chooseFileToSave();
    return !path.isEmpty() && saveTo(path);
}

bool FileCommands::saveAsNewOrder() {
    const QString path = chooseFileToSave();
    if (path.isEmpty()) return false;
    DesignSheet& sheet = order_.design();
    const DesignFileInfo info = order_.info();
    const std::string orderDate = sheet.text(kOrderDate), deliveryDate = sheet.text(kDeliveryDate);
    const bool modified = order_.isModified();
    const std::optional<qint64> version = order_.archiveVersion();
    const DocumentRevision revision = order_.revision();
    const QString reason = order_.draftReason();
    order_.info().orderId = archive::newOrderId().toStdString();
    order_.leaveArchiveVersion();  // the new order's documents carry none of this one's
    sheet.setText(kOrderDate, "");
    sheet.setText(kDeliveryDate, "");
    if (saveTo(path)) return true;
    order_.info() = info;  // a failed write leaves the order as it was
    if (version) order_.openedFromArchive(*version, revision);
    order_.setRevision(revision);
    order_.setDraftReason(reason);
    sheet.setText(kOrderDate, orderDate);
    sheet.setText(kDeliveryDate, deliveryDate);
    order_.markChanged(modified);
    updateTitles();
    return false;
}

QString FileCommands::proposedPdfPath() const {
    if (!order_.path().isEmpty()) {
        const QFileInfo file(order_.path());
        return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
    }
    // A name that any file system takes.
    QString name = orderTitle(order_.design());
    static const QRegularExpression kNotInNames(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(kNotInNames, QStringLiteral("-"));
    return name + QStringLiteral(".pdf");
}

bool FileCommands::saveTo(const QString& path) {
    switch (mayWriteOver(path)) {
        case SaveOver::Write:
            return writeTo(path);
        case SaveOver::SaveAsNew:
            return saveAs();
        case SaveOver::Stop:
            break;
    }
    return false;
}

FileCommands::SaveOver FileCommands::mayWriteOver(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!known_ || absolute != knownPath_ || absolute != order_.path()) return SaveOver::Write;
    // A file gone, or no longer a regular one, loses nothing when written.
    const std::optional<FileIdentity> now = fileIdentity(localPath(absolute));
    if (!now || *now == *known_) return SaveOver::Write;
    switch (desktop_.askAboutChangedFile(front(), absolute)) {
        case ChangedFileAnswer::Overwrite:
            return SaveOver::Write;
        case ChangedFileAnswer::SaveAsNew:
            return SaveOver::SaveAsNew;
        case ChangedFileAnswer::Cancel:
            break;
    }
    return SaveOver::Stop;
}

void FileCommands::rememberFile(const QString& path) {
    knownPath_ = path;
    known_ = path.isEmpty() ? std::nullopt : fileIdentity(localPath(path));
}

bool FileCommands::writeTo(const QString& path) {
    if (const auto error = order_.saveTo(path)) {
        warn(&front(), QStringLiteral("保存"), *error);
        return false;
    }
    const QString saved = order_.path();
    rememberFile(saved);
    addRecent(saved);
    // The file is saved whatever the archive says.
    const archive::StoreOutcome stored = store_();
    order_.tell(stored.ok ? QStringLiteral("已保存 %1，已存档").arg(fileName(path))
                          : QStringLiteral("已保存 %1，档案没有收下").arg(fileName(path)));
    if (!stored.ok)
        warn(&front(), QStringLiteral("保存"), QStringLiteral("文件已保存，但档案没有收下：") + stored.message);
    return true;
}

bool FileCommands::settleChanges() {
    if (!order_.isModified()) return true;
    const QString& path = order_.path();
    const QString name = path.isEmpty() ? QStringLiteral("未命名") : fileName(path);
    QMessageBox box(QMessageBox::Question, QStringLiteral("保存修改"),
                    QStringLiteral("订单“%1”有未保存的修改。\n要先保存吗？").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &front());
    box.setObjectName(QStringLiteral("unsavedChanges"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void FileCommands::markChanged() { order_.markChanged(); }

void FileCommands::updateTitles() {
    const QString& path = order_.path();
    QString name = path.isEmpty() ? QStringLiteral("未命名") : fileName(path);
    if (const QString version = versionCaption(order_.revision()); !version.isEmpty())
        name += QStringLiteral(" — ") + version;
    for (const Attached& a : attached_) {
        a.window->setWindowTitle(QStringLiteral("%1 — %2 [*]").arg(a.title, name));
        a.window->setWindowModified(order_.isModified());
    }
}

QStringList FileCommands::recentFiles() const { return readRecent(); }

void FileCommands::addRecent(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCount) files.removeLast();
    writeRecent(files);
}

void FileCommands::removeRecent(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    writeRecent(files);
}

}  // namespace ei::gui
