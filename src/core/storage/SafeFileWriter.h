#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Replaces a file without ever leaving a half-written one: the content goes to a temporary file in
// the same folder, is flushed to disk, and only then takes the file's place by rename. The optional
// ".bak" copy of the previous file is made only once the new content is safely on disk.
class SafeFileWriter {
public:
    struct Result {
        bool ok = false;
        QString error;
    };
    using WriteContent = std::function<bool(QIODevice&)>;

    // `beforeReplace` runs once the temporary file is on disk and before anything is renamed (tests
    // stop the process there).
    static Result write(const QString& path, const WriteContent& writeContent, bool makeBak,
                        const std::function<void()>& beforeReplace = {});

    // The backup name: the file's extension replaced by ".bak".
    static QString backupName(const QString& path);
};
