#include "ui/about/SmallWindowsAttachment.h"

#include "ui/about/fAbout.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"
#include "ui/tips/AppTipForm.h"

void attachSmallWindows(CommandHost& host) {
    ShellEvents& events = host.events();
    QObject::connect(&events, &ShellEvents::tipsRequested, &events,
                     [&host] { AppTipForm::run(host.settings(), host.window()); });
    QObject::connect(&events, &ShellEvents::aboutRequested, &events, [&host] { fAbout::run(host.window()); });
}
