#include "core/util/FolderPath.h"

#include <QDir>
#include <QFileInfo>

namespace FolderPath {

namespace {

// Everything before the last separator; the root for a folder just below it, empty for a bare name.
QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool create(const QString& path) {
    if (path.isEmpty())
        return true;
    QString folder = path;
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (exists(folder))
        return true;
    const QString parent = parentOf(folder);
    // The parent is always shorter, so the climb ends at the root or at a bare name.
    if (!parent.isEmpty() && parent != folder && !create(parent))
        return false;
    return QDir().mkdir(folder) || exists(folder);
}

} // namespace FolderPath
