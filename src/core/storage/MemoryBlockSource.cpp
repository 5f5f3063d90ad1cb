#include "core/storage/MemoryBlockSource.h"

#include <cstring>

const char* MemoryBlockSource::view(qint64 offset, qint64 length) const {
    if (offset < 0 || length < 0 || offset + length > m_bytes->size())
        return nullptr;
    return m_bytes->constData() + offset;
}

bool MemoryBlockSource::read(qint64 offset, qint64 length, char* into) const {
    if (offset < 0 || length < 0 || offset + length > m_bytes->size())
        return false;
    std::memcpy(into, m_bytes->constData() + offset, static_cast<size_t>(length));
    return true;
}
