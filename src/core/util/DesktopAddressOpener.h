#pragma once

#include "core/util/AddressOpener.h"

#include <QUrl>

// Opens addresses with the desktop's default handlers. Addresses come from contact data (card
// links, imported files), so only web and mail addresses are ever handed on: a link to a local
// file or any other scheme is dropped rather than run by whatever handler the desktop has for it.
class DesktopAddressOpener final : public AddressOpener {
public:
    void openUrl(const QString& address) override;

    // The URL handed to the desktop: http, https or mailto; a text without one of those schemes is
    // taken as a web address ("www.example.com" opens http://www.example.com). Invalid when refused.
    static QUrl safeUrl(const QString& address);
};
