/*
 * Carries the program from its names to the event loop. The single-copy check comes before
 * anything visible, and the look is set before the first message or window. A read-only data
 * folder ends the start with code 1, while giving way to a running copy counts as success.
 */
#include "ui/shell/QuorvinApp.h"

#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/StartupOptions.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/common/MessagePresenter.h"
#include "ui/shell/MenuLook.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/SplashForm.h"

#include <QApplication>

#include <memory>

namespace {

bool splashWanted(const StartupOptions& options) {
    // Both must agree: a stored wish for the splash is overruled by the noSplash option.
    return SettingsStore::storedFlag(&SettingsStore::wantSplashGraphic) && !options.noSplash;
}

} // namespace

int QuorvinApp::run(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quorvin"));
    app.setOrganizationName(QStringLiteral("Lorq"));
    app.setApplicationVersion(QStringLiteral("1.70"));
    SingleInstance instance;
    if (!instance.admit(SettingsStore::storedFlag(&SettingsStore::onlyAllowOneInstance)))
        return 0; // the first copy comes to the front instead
    const StartupOptions options = StartupOptions::parse(app.arguments().mid(1));
    applyMenuLook(app, options.look);
    if (AppPaths::dataRootIsReadOnly()) {
        MessagePresenter::dialogs().notice(MessageKind::Error, QStringLiteral("Quorvin cannot be run directly from a read-only folder or disk."));
        return 1;
    }
    AppPaths::installSharedResources();
    std::unique_ptr<SplashForm> splash;
    if (splashWanted(options)) {
        splash = std::make_unique<SplashForm>(AppPaths::splashPicture());
        splash->showNow();
    }
    AddressBookForm form;
    attachParts(form);
    form.startUp();
    QObject::connect(&instance, &SingleInstance::secondCopyStarted, &form, &AddressBookForm::secondCopyStarted);
    if (splash) {
        // The form is already loaded but still hidden, so the splash covers the loading time. If
        // that took 1200 ms, finish() holds the start for about 1800 ms more.
        splash->finish();
        splash.reset();
    }
    form.show();
    return app.exec();
}
