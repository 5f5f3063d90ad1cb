/*
 * Turns a topic into a path below the help folder, or into an empty string when the topic names no
 * file there.
 */
#include "core/shell/HelpTopics.h"

#include <QDir>

QString helpTopicFile(const QString& helpFolder, const QString& topic) {
    QString relative = topic;
    if (relative.startsWith(QLatin1String("::/")))
        relative = relative.mid(3);
    // Must come before cleanPath(), which resolves ".." only between separators it knows, and "\"
    // is not one on every platform.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString cleaned = QDir::cleanPath(relative);
    if (cleaned.isEmpty() || cleaned == QLatin1String(".") || cleaned.startsWith(QLatin1String("..")) ||
        QDir::isAbsolutePath(cleaned))
        return {};
    return QDir(helpFolder).filePath(cleaned);
}
