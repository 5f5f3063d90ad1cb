/*
 * Writes, finds and removes the desktop file that starts the program at log on. `write` puts the
 * result of `execLine` into a fixed template, and `exists` and `remove` work on the same `path`.
 */
#include "core/settings/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace AutostartEntry {

QString path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/quorvin.desktop");
}

bool exists() {
    return QFileInfo::exists(path());
}

QString execLine(const QString& programPath) {
    // Quoted as one argument: inside double quotes only these four need a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    quoted.replace(u'%', QStringLiteral("%%")); // no field codes
    // The Exec value is itself an escaped string value.
    QString escaped;
    // The path /opt/a$b is "/opt/a\$b" after quoting and "/opt/a\\$b" after this loop; a backslash
    // in the path ends up as four. This step comes last because a reader of the entry undoes it
    // first.
    for (const QChar c : quoted) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else
            escaped += c;
    }
    return escaped;
}

bool write(const QString& programPath) {
    if (!QDir().mkpath(QFileInfo(path()).absolutePath()))
        return false;
    // `QSaveFile` writes to a temporary file and puts it in place at `commit`, so a failed write
    // leaves an earlier entry whole.
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Lorq Quorvin\n"
                                        "Comment=Start Quorvin when you log on\n"
                                        "Exec=%1\n"
                                        "Icon=quorvin\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execLine(programPath));
    file.write(text.toUtf8());
    // Also false when the `write` above failed, so that call needs no check of its own.
    return file.commit();
}

bool remove() {
    return !exists() || QFile::remove(path());
}

} // namespace AutostartEntry
