#pragma once

#include "core/storage/FileFingerprint.h"

#include <QIODevice>
#include <QString>

#include <functional>

// Replaces a file without ever leaving a half-written one: the content goes to a temporary file in
// the same folder, is flushed to disk, and only then takes the file's place by rename. The optional
// ".bak" copy of the previous file is made only once the new content is safely on disk; the two
// backups before it are kept as ".bak.1" and ".bak.2". The new
// file keeps the old one's permissions, owner and group; a save that cannot keep them, a read-only
// file (unless asked) and a folder that no longer exists are refused with the file untouched.
class SafeFileWriter {
public:
    enum class Status { Written, Failed, ReadOnly };
    struct Result {
        bool ok = false;
        Status status = Status::Failed;
        QString error;
        FileFingerprint written; // what the file holds now, once written
    };
    struct Options {
        bool makeBak = false;
        bool replaceReadOnly = false;
        // Runs once the temporary file is on disk and before anything is renamed (tests stop the
        // process there).
        std::function<void()> beforeReplace;
    };
    using WriteContent = std::function<bool(QIODevice&)>;

    static Result write(const QString& path, const WriteContent& writeContent, const Options& options);
    static Result write(const QString& path, const WriteContent& writeContent, bool makeBak) {
        return write(path, writeContent, Options{makeBak, false, {}});
    }

    // The file a save of `path` replaces: a symbolic link is followed to its target.
    static QString targetOf(const QString& path);
    // How many backups of a file are kept: the newest and the ones before it.
    static constexpr int kBackupGenerations = 3;
    // The backup name: the file's extension replaced by ".bak", and ".1", ".2" added for the older ones.
    static QString backupName(const QString& path, int generation = 0);
    // Makes room for a new backup: each backup becomes the next older one and the oldest goes.
    static void moveBackupsOn(const QString& path);
    // True when the file exists and its permissions let nobody write it.
    static bool isReadOnly(const QString& path);
};
