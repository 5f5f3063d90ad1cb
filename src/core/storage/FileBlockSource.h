#pragma once

#include "core/model/BlockSource.h"

#include <QString>

#include <memory>

// A contact file kept open while its folders' blocks still lie in it. The open descriptor keeps the
// file's content reachable even after a save replaces the file by rename. A file changed in place by
// another program (its size or modification time differ from when it was opened) is read no more:
// its blocks would be someone else's bytes.
class FileBlockSource final : public BlockSource {
public:
    static std::shared_ptr<FileBlockSource> open(const QString& path);
    ~FileBlockSource() override;
    bool read(qint64 offset, qint64 length, char* into) const override;
    bool isIntact() const override;
    QString problem() const override { return m_problem; }

private:
    FileBlockSource(int fd, const QString& path, qint64 size, qint64 modifiedNs)
        : m_fd(fd), m_path(path), m_size(size), m_modifiedNs(modifiedNs) {}
    bool checkUnchanged() const;

    int m_fd;
    QString m_path;
    qint64 m_size;
    qint64 m_modifiedNs;
    mutable QString m_problem; // set once, then every read fails
};
