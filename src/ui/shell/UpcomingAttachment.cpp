/*
 * Feeds the welcome panel with the coming week's dates and runs the window that lists them. The
 * panel's lines are rebuilt whenever it is about to be shown, and also when the document's content
 * is replaced while the panel is visible. The panel's link merely triggers the menu action, so
 * both ways in run the same handler.
 */
#include "ui/shell/UpcomingAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/shell/UpcomingForm.h"
#include "ui/shell/WelcomePanel.h"

#include <QAction>
#include <QLocale>

namespace {

constexpr int kWelcomeDays = 7; // today and the six days after it
constexpr int kWelcomeLines = 5;

QStringList welcomeLines(const FolderTree& tree) {
    const QDate today = QDate::currentDate();
    // The last argument counts days after today, so seven days are asked for as 6.
    const UpcomingDates::Result found = UpcomingDates::between(tree, today, kWelcomeDays - 1);
    QStringList lines;
    const QLocale locale;
    for (const UpcomingDates::Date& date : found.dates) {
        // With 8 dates five are listed and a sixth line says "and 3 more"; with exactly five the
        // loop ends before this test can succeed.
        if (lines.size() == kWelcomeLines) {
            lines << QStringLiteral("and %1 more").arg(found.dates.size() - kWelcomeLines);
            break;
        }
        const QString day =
            date.day == today ? QStringLiteral("Today") : locale.toString(date.day, QStringLiteral("ddd d MMM"));
        // The panel shows these lines as rich text, so a "<" in a name must be escaped or it would
        // be read as markup.
        lines << QStringLiteral("%1: %2 - %3")
                     .arg(day, date.name.toHtmlEscaped(), UpcomingDates::describe(date).toHtmlEscaped());
    }
    return lines;
}

} // namespace

void attachUpcoming(CommandHost& host, QAction& showUpcoming, WelcomePanel& welcome) {
    QObject::connect(&welcome, &WelcomePanel::upcomingRequested, &showUpcoming, &QAction::trigger);
    const auto refresh = [&host, &welcome] { welcome.setUpcoming(welcomeLines(host.document().tree())); };
    QObject::connect(&welcome, &WelcomePanel::aboutToShow, &welcome, refresh);
    // Another file opened while the panel stays shown.
    QObject::connect(&host.document(), &ContactDocument::contentReplaced, &welcome, [&welcome, refresh] {
        if (welcome.isVisible())
            refresh();
    });
    QObject::connect(&showUpcoming, &QAction::triggered, host.window(), [&host] {
        ContactDocument& document = host.document();
        document.collectHeldContacts(); // the listed folder's contacts as they stand, in list order
        UpcomingForm form(document.tree(), QDate::currentDate(), host.settings().upcomingDays, host.window());
        const bool chosen = form.exec() == QDialog::Accepted && form.chosen();
        // The number of days is kept even when the window is closed without choosing a contact.
        host.settings().upcomingDays = form.days();
        if (!chosen)
            return;
        // The window was modal: the tree and its folders are as they were when it was filled.
        document.showContact(form.chosen()->folder, form.chosen()->place);
    });
}
