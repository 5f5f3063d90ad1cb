#pragma once

#include <QStringList>

// The look of menus and toolbars chosen on the command line.
enum class MenuLook { Native, Plain, Office, Xp };

// The command-line switches: "-nosplash" compared exactly, the look switches after lower-casing,
// and only the first look switch counts. Every other argument is ignored.
struct StartupOptions {
    bool noSplash = false;
    MenuLook look = MenuLook::Native;

    static StartupOptions parse(const QStringList& arguments); // without the program name
};
