/*
 * Sorts a text into mail, web or nothing by simple marker searches, then passes the result to an
 * opener. open relies on decide alone, so blank or unrecognised text never reaches the opener.
 */
#include "core/util/AddressLauncher.h"

#include "core/util/DesktopAddressOpener.h"

namespace AddressLauncher {

namespace {

bool holds(const QString& text, QLatin1String marker) {
    return text.contains(marker, Qt::CaseInsensitive);
}

bool isWebAddress(const QString& text) {
    return holds(text, QLatin1String("HTTP://")) || holds(text, QLatin1String("HTTPS://")) ||
           holds(text, QLatin1String("WWW."));
}

} // namespace

Decision decide(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    // Tested before the web markers, so text with both counts as mail. The search starts at index
    // 1: a leading "@" alone does not make mail.
    if (text.indexOf(QLatin1Char('@'), 1) >= 0) {
        const bool hasMailto = holds(text, QLatin1String("MAILTO:"));
        return {Decision::Kind::Mail, hasMailto ? text : QStringLiteral("mailto:") + text};
    }
    if (isWebAddress(text))
        return {Decision::Kind::Web, text};
    return {};
}

void open(const QString& text, AddressOpener& opener) {
    const Decision decision = decide(text);
    if (decision.kind != Decision::Kind::Nothing)
        opener.openUrl(decision.address);
}

AddressOpener& desktopOpener() {
    // Made on the first call and shared by later ones, so the returned reference stays valid after
    // the call.
    static DesktopAddressOpener opener;
    return opener;
}

} // namespace AddressLauncher
