#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The one settings file of the program and the way its values are typed. Windows that keep their own
// values under a sub-key ("AddressBookItemDetails", "ABImageViewer", ...) open the same file and use a
// group of that name. Booleans are stored as the numbers 0 and 1 and read as true when not 0, or from
// the words true/false, yes/no and on/off in any letter case, as hand-edited files hold them; a value
// that is missing or cannot be read as its type gives the caller's default.
namespace SettingsFile {

// "$XDG_CONFIG_HOME/Quorvin/Quorvin 1.70.ini".
QString path();
std::unique_ptr<QSettings> open();

bool readBool(const QSettings& settings, const QString& name, bool fallback);
int readInt(const QSettings& settings, const QString& name, int fallback);
QString readString(const QSettings& settings, const QString& name, const QString& fallback);

void writeBool(QSettings& settings, const QString& name, bool value);
void writeInt(QSettings& settings, const QString& name, int value);
void writeString(QSettings& settings, const QString& name, const QString& value);

} // namespace SettingsFile
