#include "core/card/CardContactPictures.h"

#include "core/contacts/PictureStaging.h"

#include <QDir>
#include <QFileInfo>

namespace CardContactPictures {

QString numbered(const QString& html) {
    QStringList lines = html.split(QStringLiteral("\r\n"));
    int number = 0;
    for (QString& line : lines) {
        if (!line.contains(kScheme, Qt::CaseInsensitive))
            continue;
        line.replace(kScheme, kScheme + QString::number(++number), Qt::CaseInsensitive);
    }
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<int> indexOf(const QString& source) {
    const QString text = source.trimmed();
    if (!text.startsWith(kScheme, Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const int number = text.mid(kScheme.size()).toInt(&ok);
    if (!ok || number < 1)
        return std::nullopt;
    return number - 1;
}

QString shownFile(const QString& folder, const QStringList& storedNames, int index) {
    if (folder.isEmpty() || index < 0 || index >= storedNames.size() || storedNames[index].isEmpty())
        return {};
    const QDir dir(folder);
    for (const QString& name : {PictureStaging::thumbnailName(storedNames[index]), storedNames[index]}) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace CardContactPictures
