#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks beyond the start-up switches: a contact file to open, or only
// the usage text or the version printed. A word that starts with "-" is a switch; the first other
// word is the file to open.
struct LaunchRequest {
    bool helpWanted = false;    // "--help" or "-h"
    bool versionWanted = false; // "--version"
    QString file;               // as given; empty when none

    static LaunchRequest parse(const QStringList& arguments); // without the program name

    // What "quorvin --help" and "quorvin --version" print.
    static QString usageText();
    static QString versionText();
};
