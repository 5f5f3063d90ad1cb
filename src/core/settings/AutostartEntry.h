#pragma once

#include <QString>

// The per-user desktop autostart entry that starts the program when the user logs on:
// "$XDG_CONFIG_HOME/autostart/quorvin.desktop".
namespace AutostartEntry {

QString path();
bool exists();

// Writes the entry so that it starts `programPath` (quoted for the desktop entry's Exec line, so no
// character of the path can add arguments or change the command). False when it cannot be written.
bool write(const QString& programPath);
// True when no entry is left.
bool remove();

// The Exec value for a program path: the path quoted and escaped as desktop entries require.
QString execLine(const QString& programPath);

} // namespace AutostartEntry
