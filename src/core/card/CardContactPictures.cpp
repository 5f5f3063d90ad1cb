#include "core/card/CardContactPictures.h"

#include "core/contacts/PictureStaging.h"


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
    if (index < 0 || index >= storedNames.size())
        return {};
    return PictureStaging::shownFile(folder, storedNames[index]);
}

} // namespace CardContactPictures
