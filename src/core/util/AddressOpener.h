#pragma once

#include <QString>

// Hands an address to whatever opens it (the desktop's mail program or browser). The launcher's
// decisions are kept apart from the opening so that tests can watch what would be opened.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual void openUrl(const QString& address) = 0;
};
