/*
 * Keeps the recent files as full paths with the newest in front and builds their numbered or
 * lettered menu captions.
 */
#include "core/settings/RecentFiles.h"

#include <QFileInfo>

#include <algorithm>

void RecentFiles::setCapacity(int capacity) {
    m_capacity = std::max(capacity, 0);
    while (m_files.size() > m_capacity)
        m_files.removeLast();
}

void RecentFiles::add(const QString& fileName) {
    if (fileName.isEmpty())
        return;
    // File names are compared as the file system does: on this platform, case matters.
    const QString fullPath = QFileInfo(fileName).absoluteFilePath();
    m_files.removeAll(fullPath);
    m_files.prepend(fullPath);
    // Cuts the entry pushed off the end; at capacity 0 that is the new one itself.
    setCapacity(m_capacity);
}

QString RecentFiles::caption(int index, bool hidePathExtension) const {
    if (index < 0 || index >= m_files.size())
        return {};
    const QString& file = m_files.at(index);
    // Just the last extension goes: "a.b.qrv" is shown as "a.b".
    const QString name = hidePathExtension ? QFileInfo(file).completeBaseName() : file;
    if (index < 9)
        return QStringLiteral("&%1 %2").arg(QString(QChar(u'1' + index)), name);
    // Index 9 gives "&A" and index 34 gives "&Z".
    if (index < 9 + 26)
        return QStringLiteral("&%1 %2").arg(QString(QChar(u'A' + index - 9)), name);
    return name;
}
