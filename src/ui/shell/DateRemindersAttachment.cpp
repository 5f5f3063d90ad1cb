#include "ui/shell/DateRemindersAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/reminders/DateReminders.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"
#include "ui/shell/DesktopNotifier.h"
#include "ui/shell/TrayIcon.h"

#include <QAction>
#include <QTimer>

#include <memory>

namespace {

constexpr int kDayCheckMs = 60 * 1000; // a minute: the day's change, or a wake from sleep, is seen soon

// What the notices given so far show when clicked, by their keys.
using Targets = std::vector<std::optional<DateNotices::ContactPlace>>;

void showTarget(CommandHost& host, QAction& showUpcoming, const std::optional<DateNotices::ContactPlace>& target) {
    if (!target) {
        // Queued: the list's window is modal, and the click arrived from the bus or the tray.
        QMetaObject::invokeMethod(&showUpcoming, &QAction::trigger, Qt::QueuedConnection);
        return;
    }
    ContactDocument& document = host.document();
    document.collectHeldContacts();
    if (const std::optional<DateNotices::Found> found = DateNotices::locate(document.tree(), *target))
        document.showContact(found->folder, found->place);
    else
        host.setStatusText(QStringLiteral("%1 is no longer in the open file").arg(target->name));
}

} // namespace

void attachDateReminders(CommandHost& host, QAction& showUpcoming, TrayIcon& tray) {
    auto* notifier = new DesktopNotifier(tray, host.window());
    auto reminders = std::make_shared<DateReminders>(host.settings(), [] { return QDate::currentDate(); });
    auto targets = std::make_shared<Targets>();
    const auto check = [&host, reminders, notifier, targets] {
        ContactDocument& document = host.document();
        // Before a file is open there is nothing to look at; the day waits for one.
        if (document.isUntitled() || !reminders->isDue())
            return;
        document.collectHeldContacts();
        for (const DateNotices::Notice& notice : reminders->take(document.tree())) {
            targets->push_back(notice.contact);
            notifier->notify(notice.summary, notice.body, int(targets->size()) - 1);
        }
    };
    // After the event that asked for it is done: a file being read is whole only then.
    const auto checkSoon = [&host, check] { QTimer::singleShot(0, host.window(), check); };
    auto* dayCheck = new QTimer(host.window());
    dayCheck->setInterval(kDayCheckMs);
    QObject::connect(dayCheck, &QTimer::timeout, host.window(), check);
    QObject::connect(&host.events(), &ShellEvents::startedUp, host.window(), [dayCheck, checkSoon] {
        dayCheck->start();
        checkSoon();
    });
    QObject::connect(&host.document(), &ContactDocument::contentReplaced, host.window(), checkSoon);
    QObject::connect(&host.events(), &ShellEvents::settingsApplied, host.window(), checkSoon); // turned on
    QObject::connect(notifier, &DesktopNotifier::clicked, host.window(),
                     [&host, &showUpcoming, &tray, targets](int key) {
                         tray.showWindow();
                         if (key >= 0 && key < int(targets->size()))
                             showTarget(host, showUpcoming, targets->at(key));
                     });
}
