#include "core/storage/MemoryBlockSource.h"

#include <cstring>

bool MemoryBlockSource::read(qint64 offset, qint64 length, char* into) const {
    if (offset < 0 || length < 0 || offset + length > m_bytes->size())
        return false;
    std::memcpy(into, m_bytes->constData() + offset, static_cast<size_t>(length));
    return true;
}
