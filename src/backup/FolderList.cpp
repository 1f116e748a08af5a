/*
 * Lets the user walk a directory tree in one flat list, and lists a folder's files in another.
 * FolderList::setPath checks and stores the folder, rebuilds the rows through list and only then
 * sends pathChanged, so a listener finds the new rows in place. Each row carries its full path and
 * its depth as item data: activation reads the path back, and the delegate reads the depth.
 */
#include "FolderList.h"

#include <QDir>
#include <QFileIconProvider>
#include <QStyledItemDelegate>
#include <QTimer>

namespace rb {
namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;

// Draws each folder indented by its depth; the names stay plain for typing
// the first letters and for screen readers.
class IndentingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        // Moves only the left edge, 12 pixels a level, so a folder at depth 3 starts 36 pixels in.
        indented.rect.adjust(index.data(DepthRole).toInt() * 12, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

QListWidgetItem* folderItem(QListWidget* list, const QIcon& icon, const QString& name, const QString& path,
                            int depth)
{
    auto* item = new QListWidgetItem(icon, name, list);
    item->setData(PathRole, path);
    item->setData(DepthRole, depth);
    return item;
}

} // namespace

FolderList::FolderList(QWidget* parent)
    : QListWidget(parent)
{
    setIconSize(QSize(16, 16));
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new IndentingDelegate(this));
    // Listed anew once the view has finished with the activated entry.
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The path is copied out now because list() deletes the items, this one included.
        QTimer::singleShot(0, this, [this, folder = item->data(PathRole).toString()] { setPath(folder); });
    });
    connect(this, &QListWidget::itemClicked, this, [this] { Q_EMIT folderClicked(); });
}

void FolderList::setPath(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    // A missing folder or a plain file leaves the path and the rows as they were.
    if (!QFileInfo(clean).isDir())
        return;
    // The same folder is still listed again, which picks up folders made or removed since, but
    // sends no signal.
    const bool changed = clean != m_path;
    m_path = clean;
    list();
    if (changed)
        Q_EMIT pathChanged(m_path);
}

void FolderList::list()
{
    clear();
    const QFileIconProvider icons;
    const QIcon folderIcon = icons.icon(QFileIconProvider::Folder);
    // The way down from the root, each step a folder of its own.
    QStringList steps;
    // For /home/ann the steps become /, /home, /home/ann.
    for (QDir dir(m_path);;) {
        steps.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    for (int depth = 0; depth < steps.size(); ++depth) {
        const QString& step = steps.at(depth);
        // The root has no file name of its own, so its path is shown instead.
        const QString name = depth == 0 ? QDir::toNativeSeparators(step) : QFileInfo(step).fileName();
        folderItem(this, folderIcon, name, step, depth);
    }
    // Must be taken before the children are added, while the last row is still the current folder.
    QListWidgetItem* current = item(count() - 1);
    const QDir here(m_path);
    const QStringList children =
        here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        folderItem(this, folderIcon, child, here.filePath(child), int(steps.size()));
    }
    setCurrentItem(current);
}

void FileList::setPath(const QString& folder)
{
    m_path = QDir::cleanPath(folder);
    clear();
    addItems(QDir(m_path).entryList(QDir::Files, QDir::Name));
}

} // namespace rb
