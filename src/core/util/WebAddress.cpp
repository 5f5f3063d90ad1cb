#include "core/util/WebAddress.h"

namespace WebAddress {

namespace {

QString firstWord(const QString& text) {
    const QString trimmed = text.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (trimmed.at(i).isSpace())
            return trimmed.left(i);
    }
    return trimmed;
}

} // namespace

QString normalise(const QString& typed) {
    QString address = firstWord(typed);
    if (address.isEmpty())
        return {};
    // Taking "https:" apart like "http:" would leave "http://https:..."; keep the secure scheme instead.
    const bool secure = address.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    if (secure)
        address.remove(0, 6);
    address.remove(QLatin1String("http:"), Qt::CaseInsensitive);
    address.remove(QLatin1String("//"));
    if (!address.contains(QLatin1Char('.')))
        address = QStringLiteral("www.") + address + QStringLiteral(".com");
    address.prepend(secure ? QStringLiteral("https://") : QStringLiteral("http://"));
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

} // namespace WebAddress
