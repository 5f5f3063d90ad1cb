#include "core/shell/StartupOptions.h"

StartupOptions StartupOptions::parse(const QStringList& arguments) {
    StartupOptions options;
    bool lookFound = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-nosplash"))
            options.noSplash = true;
        if (lookFound)
            continue;
        const QString lower = argument.toLower();
        if (lower == QLatin1String("-win98_menus"))
            options.look = MenuLook::Plain;
        else if (lower == QLatin1String("-office_menus"))
            options.look = MenuLook::Office;
        else if (lower == QLatin1String("-winxp_menus"))
            options.look = MenuLook::Xp;
        else
            continue;
        lookFound = true;
    }
    return options;
}
