#include "ui/app/QuorvinApp.h"

#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/LaunchRequest.h"
#include "core/shell/ProgramVersion.h"
#include "core/shell/StartupOptions.h"
#include "ui/about/SmallWindowsAttachment.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/common/MessagePresenter.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MenuLook.h"
#include "ui/shell/RequestedFileOpener.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/SplashForm.h"

#include <QApplication>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

bool splashWanted(const StartupOptions& options) {
    return SettingsStore::storedFlag(&SettingsStore::wantSplashGraphic) && !options.noSplash;
}

// A file named on the command line is opened instead of the last one, so the last one is not read
// (nor its password asked) for nothing; the setting itself is kept as the user set it.
void skipLastFileOnce(AddressBookForm& form, const std::function<void()>& attach) {
    auto kept = std::make_shared<bool>();
    SettingsStore& settings = form.settings();
    QObject::connect(&form.events(), &ShellEvents::settingsRead, &form, [kept, &settings] {
        *kept = settings.openLastFile;
        settings.openLastFile = false;
    });
    attach(); // the File commands open the last file on settingsRead, between the two
    QObject::connect(&form.events(), &ShellEvents::settingsRead, &form,
                     [kept, &settings] { settings.openLastFile = *kept; });
}

} // namespace

int QuorvinApp::run(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quorvin"));
    app.setOrganizationName(QStringLiteral("Lorq"));
    app.setApplicationVersion(ProgramVersion::number());
    app.setDesktopFileName(QStringLiteral("example.lorq.Quorvin")); // the desktop entry's name
    const LaunchRequest request = LaunchRequest::parse(app.arguments().mid(1));
    SingleInstance instance;
    if (!instance.admit(SettingsStore::storedFlag(&SettingsStore::onlyAllowOneInstance), request.file))
        return 0; // the first copy comes to the front (and opens the file) instead
    const StartupOptions options = StartupOptions::parse(app.arguments().mid(1));
    applyMenuLook(app, options.look);
    if (AppPaths::dataRootIsReadOnly()) {
        MessagePresenter::dialogs().notice(
            MessageKind::Error, QStringLiteral("Quorvin cannot be run directly from a read-only folder or disk."));
        return 1;
    }
    AppPaths::prepareDataRoot();
    std::unique_ptr<SplashForm> splash;
    if (splashWanted(options)) {
        splash = std::make_unique<SplashForm>(AppPaths::splashPicture());
        splash->showNow();
    }
    AddressBookForm form;
    FileCommands* files = nullptr;
    if (request.file.isEmpty())
        files = attachParts(form);
    else
        skipLastFileOnce(form, [&] { files = attachParts(form); });
    // Here rather than with the other parts: the tips open at start-up, which widget tests of the main
    // window would otherwise find in their way.
    attachSmallWindows(form);
    form.startUp();
    RequestedFileOpener opener(*files, form.messages());
    if (!request.file.isEmpty())
        opener.open(QFileInfo(request.file).absoluteFilePath());
    QObject::connect(&instance, &SingleInstance::secondCopyStarted, &form, &AddressBookForm::secondCopyStarted);
    QObject::connect(&instance, &SingleInstance::fileHandedOver, &opener, &RequestedFileOpener::open);
    if (splash) {
        splash->finish();
        splash.reset();
    }
    form.show();
    return app.exec();
}
