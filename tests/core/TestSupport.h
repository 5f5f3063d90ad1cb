#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// A temporary home for a test: the data root and the XDG folders point into it, so no test touches
// the user's own files.
class TestHome {
public:
    TestHome() {
        ::setenv("QUORVIN_HOME", qPrintable(dir.filePath(QStringLiteral("home"))), 1);
        ::setenv("XDG_CONFIG_HOME", qPrintable(dir.filePath(QStringLiteral("config"))), 1);
        ::setenv("XDG_DATA_HOME", qPrintable(dir.filePath(QStringLiteral("data"))), 1);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// A file's whole content; empty when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
