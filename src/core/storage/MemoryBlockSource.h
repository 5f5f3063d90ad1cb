#pragma once

#include "core/model/BlockSource.h"

#include <QByteArray>

#include <memory>

// A contact file's bytes as they were read at open: the folders' blocks are copied out when first
// needed, and whatever happens to the file on disk afterwards, every contact stays reachable.
class MemoryBlockSource final : public BlockSource {
public:
    explicit MemoryBlockSource(std::shared_ptr<const QByteArray> bytes) : m_bytes(std::move(bytes)) {}
    bool read(qint64 offset, qint64 length, char* into) const override;
    const char* view(qint64 offset, qint64 length) const override;

private:
    std::shared_ptr<const QByteArray> m_bytes;
};
