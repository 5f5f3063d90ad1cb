#include "ui/shell/UpcomingAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/shell/UpcomingForm.h"

#include <QAction>

void attachUpcoming(CommandHost& host, QAction& showUpcoming) {
    QObject::connect(&showUpcoming, &QAction::triggered, host.window(), [&host] {
        ContactDocument& document = host.document();
        document.collectHeldContacts(); // the listed folder's contacts as they stand, in list order
        UpcomingForm form(document.tree(), QDate::currentDate(), host.settings().upcomingDays, host.window());
        const bool chosen = form.exec() == QDialog::Accepted && form.chosen();
        host.settings().upcomingDays = form.days();
        if (!chosen)
            return;
        // The window was modal: the tree and its folders are as they were when it was filled.
        document.showContact(form.chosen()->folder, form.chosen()->place);
    });
}
