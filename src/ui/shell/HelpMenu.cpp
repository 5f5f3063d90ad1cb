/*
 * Turns a tag into its action: help topics open in the program's help window, while web pages and
 * the support mail go to the desktop's opener.
 */
#include "ui/shell/HelpMenu.h"

#include "core/shell/HelpTopics.h"
#include "core/util/AddressLauncher.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/MakerAddresses.h"

void HelpMenu::run(int tag, const std::function<void()>& showAbout) {
    switch (tag) {
    case 0:
        HelpWindow::showTopic(HelpTopics::welcome());
        break;
    case 1:
        HelpWindow::showTopic(HelpTopics::introduction());
        break;
    case 2:
        AddressLauncher::open(QLatin1String(MakerAddresses::kProducts), AddressLauncher::desktopOpener());
        break;
    case 3:
        // The subject is part of a URL, so its space is written as %20.
        AddressLauncher::open(QStringLiteral("mailto:") + QLatin1String(MakerAddresses::kSupportMail) +
                                  QStringLiteral("?subject=Customer%20Support"),
                              AddressLauncher::desktopOpener());
        break;
    case 5:
        // Calling an empty std::function throws, so a caller without an about box may pass none.
        if (showAbout)
            showAbout();
        break;
    case 6:
        AddressLauncher::open(QLatin1String(MakerAddresses::kWebsite), AddressLauncher::desktopOpener());
        break;
    // Tags without a case, such as 4, do nothing.
    default:
        break;
    }
}
