#include "ui/file_commands.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include "sheets/text_file.h"
#include "ui/cost_window.h"
#include "ui/design_window.h"
#include "ui/qt_window_services.h"

namespace ei::gui {

namespace {

// The context menu of either sheet, in its order, and the keys of its
// commands (a command of the sheets' menu gets its row here). An entry
// without a command is the submenu of recent files.
struct MenuEntry {
    const char* text;
    const char* keys;
    bool (FileCommands::*run)();
};

// clang-format off
constexpr MenuEntry kMenu[] = {
    {"新建",           "Ctrl+N",       &FileCommands::newOrder},
    {"打开…",          "Ctrl+O",       &FileCommands::open},
    {"保存",           "Ctrl+S",       &FileCommands::save},
    {"另存为…",        "Ctrl+Shift+S", &FileCommands::saveAs},
    {"最近打开的文件", "",             nullptr},
};
// clang-format on

const QString kSuffix = QStringLiteral(".eis");
const QString kRecentKey = QStringLiteral("recentFiles");

// The recent files, most recent first, kept in the user's settings.
QStringList readRecent() { return QSettings(QStringLiteral("eicalc"), QStringLiteral("eisheet")).value(kRecentKey).toStringList(); }
void writeRecent(const QStringList& files) {
    QSettings(QStringLiteral("eicalc"), QStringLiteral("eisheet")).setValue(kRecentKey, files);
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// The first local design file that a drag carries, if any.
QString designFileIn(const QMimeData* data) {
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list"))) return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(kSuffix, Qt::CaseInsensitive)) return url.toLocalFile();
    }
    return {};
}

}  // namespace

void copyRecord(const SheetRecord& from, SheetRecord& to) {
    for (std::size_t i = 0; i < from.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (from.fieldSpec(id).kind == FieldKind::OptionGroup) to.select(id, from.text(id));
        else if (to.text(id) != from.text(id)) to.setText(id, from.text(id));
    }
}

void copyCostSheet(const CostSheet& from, CostSheet& to) {
    copyRecord(from, to);
    for (std::size_t i = 0; i < from.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        to.setFilledIn(id, from.isFilledIn(id));
    }
}

FileCommands::FileCommands(DesignWindow& design, const Desktop& desktop) : QObject(&design), design_(design), desktop_(desktop) {}

void FileCommands::attach(SheetForm& window) {
    Attached a{&window, window.windowTitle(), {}};
    for (const MenuEntry& entry : kMenu) {
        if (!entry.run) continue;
        auto* action = new QAction(QString::fromUtf8(entry.text), &window);
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, run = entry.run] { (this->*run)(); });
        window.addAction(action);
        a.actions.push_back(action);
    }
    attached_.push_back(std::move(a));

    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this, &window](const QPoint& at) { contextMenu(window)->exec(window.mapToGlobal(at)); });
    connect(&window, &SheetForm::recordChanged, this, &FileCommands::markChanged);
    // Seen before the option groups' own drop rules, which take any drop.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->acceptDrops()) child->installEventFilter(this);
    }
    updateTitles();
}

std::unique_ptr<QMenu> FileCommands::contextMenu(SheetForm& window) {
    auto menu = std::make_unique<QMenu>(&window);
    const auto attached = std::find_if(attached_.begin(), attached_.end(), [&](const Attached& a) { return a.window == &window; });
    if (attached == attached_.end()) return menu;
    std::size_t next = 0;
    for (const MenuEntry& entry : kMenu) {
        if (entry.run) {
            menu->addAction(attached->actions[next++]);
            continue;
        }
        QMenu* recent = menu->addMenu(QString::fromUtf8(entry.text));
        const QStringList files = recentFiles();
        for (qsizetype i = 0; i < files.size(); ++i) {
            QAction* open = recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
            open->setData(files[i]);
            connect(open, &QAction::triggered, this, [this, path = files[i]] { openRecent(path); });
        }
        recent->setEnabled(!files.isEmpty());
    }
    return menu;
}

bool FileCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = designFileIn(drop->mimeData());
    if (path.isEmpty()) return false;
    drop->acceptProposedAction();
    // Opened once the drop has ended, so that its questions are not asked
    // from inside the window system's drag.
    if (type == QEvent::Drop) QTimer::singleShot(0, this, [this, path] { openFile(path); });
    return true;
}

QWidget& FileCommands::front() const {
    CostWindow* cost = design_.costWindow();
    return cost && cost->isVisible() ? static_cast<QWidget&>(*cost) : design_;
}

bool FileCommands::newOrder() {
    if (!settleChanges()) return false;
    quiet_ = true;
    design_.startNewOrder();
    quiet_ = false;
    setOrder({}, {});
    return true;
}

bool FileCommands::open() {
    if (!settleChanges()) return false;
    const QString path = desktop_.chooseFileToOpen(front());
    return !path.isEmpty() && load(path);
}

bool FileCommands::openFile(const QString& path) { return settleChanges() && load(path); }

void FileCommands::openRecent(const QString& path) {
    if (!openFile(path) && !QFileInfo::exists(path)) removeRecent(path);
}

bool FileCommands::load(const QString& path) {
    const TextFileRead file = readTextFile(localPath(path), kDesignFileMaxSize);
    if (file.error) {
        warn(&front(), QStringLiteral("打开"), QString::fromStdString(*file.error));
        return false;
    }
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    if (const auto error = readDesignFile(file.text, design, cost, info)) {
        warn(&front(), QStringLiteral("打开"),
             QStringLiteral("%1 不是可以打开的设计文件：\n%2").arg(fileName(path), QString::fromStdString(error->message)));
        return false;
    }
    quiet_ = true;
    design_.startNewOrder();
    copyRecord(design, design_.sheet());
    copyCostSheet(cost, design_.costSheetWindow().sheet());
    quiet_ = false;
    setOrder(QFileInfo(path).absoluteFilePath(), std::move(info));
    return true;
}

bool FileCommands::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

bool FileCommands::saveAs() {
    QString path = desktop_.chooseFileToSave(front(), path_.isEmpty() ? QStringLiteral("未命名") + kSuffix : path_);
    if (path.isEmpty()) return false;
    if (!path.endsWith(kSuffix, Qt::CaseInsensitive)) path += kSuffix;
    return saveTo(path);
}

bool FileCommands::saveTo(const QString& path) {
    const CostSheet fresh;
    CostWindow* cost = design_.costWindow();
    const DesignFileText text = designFileText(design_.sheet(), cost ? cost->sheet() : fresh, info_);
    std::optional<std::string> error;
    if (text.error) error = text.error->message;
    else error = writeTextFileAtomically(localPath(path), text.text);
    if (error) {
        warn(&front(), QStringLiteral("保存"),
             QStringLiteral("无法保存 %1：\n%2").arg(fileName(path), QString::fromStdString(*error)));
        return false;
    }
    setOrder(QFileInfo(path).absoluteFilePath(), info_);
    return true;
}

bool FileCommands::settleChanges() {
    if (!modified_) return true;
    const QString name = path_.isEmpty() ? QStringLiteral("未命名") : fileName(path_);
    QMessageBox box(QMessageBox::Question, QStringLiteral("保存修改"),
                    QStringLiteral("订单“%1”有未保存的修改。\n要先保存吗？").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &front());
    box.setObjectName(QStringLiteral("unsavedChanges"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

void FileCommands::markChanged() {
    if (quiet_ || modified_) return;
    modified_ = true;
    updateTitles();
}

void FileCommands::setOrder(const QString& path, DesignFileInfo info) {
    path_ = path;
    info_ = std::move(info);
    modified_ = false;
    if (!path_.isEmpty()) addRecent(path_);
    updateTitles();
}

void FileCommands::updateTitles() {
    const QString name = path_.isEmpty() ? QStringLiteral("未命名") : fileName(path_);
    for (const Attached& a : attached_) {
        a.window->setWindowTitle(QStringLiteral("%1 — %2 [*]").arg(a.title, name));
        a.window->setWindowModified(modified_);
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
