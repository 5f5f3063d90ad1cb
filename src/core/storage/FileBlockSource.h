#pragma once

#include "core/model/BlockSource.h"

#include <QString>

#include <memory>

// A contact file kept open while its folders' blocks still lie in it. The open descriptor keeps the
// file's content reachable even after a save replaces the file by rename.
class FileBlockSource final : public BlockSource {
public:
    static std::shared_ptr<FileBlockSource> open(const QString& path);
    ~FileBlockSource() override;
    bool read(qint64 offset, qint64 length, char* into) const override;

private:
    explicit FileBlockSource(int fd) : fd_(fd) {}
    int fd_;
};
