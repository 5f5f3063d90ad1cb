#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Points the data root and the XDG folders into `dir`, so a test never touches the user's own files.
inline void useAsHome(const QTemporaryDir& dir) {
    qputenv("QUORVIN_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
}
