#include "core/util/DesktopAddressOpener.h"

#include "core/log/LogCategories.h"

#include <QDesktopServices>

namespace {

bool startsWithScheme(const QString& text, QLatin1String scheme) {
    return text.startsWith(scheme, Qt::CaseInsensitive);
}

} // namespace

void DesktopAddressOpener::openUrl(const QString& address) {
    // Nothing tells the user when a link goes nowhere, so the log does.
    const QUrl url = safeUrl(address);
    if (!url.isValid())
        qCWarning(lcUi).noquote() << "address" << address << "was refused: not a web or mail address";
    else if (!QDesktopServices::openUrl(url))
        qCWarning(lcUi).noquote() << "no program of the desktop opened" << url.toString();
}

QUrl DesktopAddressOpener::safeUrl(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    const bool hasKnownScheme = startsWithScheme(text, QLatin1String("http://")) ||
                                startsWithScheme(text, QLatin1String("https://")) ||
                                startsWithScheme(text, QLatin1String("mailto:"));
    // Anything else is read as a web address, so a foreign scheme ends up as a harmless host name.
    const QUrl url(hasKnownScheme ? text : QStringLiteral("http://") + text, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    const bool allowed =
        scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
    return url.isValid() && allowed ? url : QUrl();
}
