#include "core/storage/ContentHash.h"

#include <QByteArray>

#include <cerrno>
#include <new>
#include <unistd.h>
#include <xxhash.h>

ContentHash::ContentHash() : m_state(XXH3_createState()) {
    if (!m_state)
        throw std::bad_alloc();
    XXH3_64bits_reset(m_state);
}

ContentHash::~ContentHash() {
    XXH3_freeState(m_state);
}

void ContentHash::add(const char* data, qint64 size) {
    if (size > 0)
        XXH3_64bits_update(m_state, data, static_cast<size_t>(size));
}

quint64 ContentHash::value() const {
    return XXH3_64bits_digest(m_state);
}

quint64 ContentHash::of(QByteArrayView bytes) {
    return XXH3_64bits(bytes.data(), static_cast<size_t>(bytes.size()));
}

std::optional<quint64> ContentHash::ofDescriptor(int fd) {
    ContentHash hash;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 offset = 0;;) {
        const ssize_t n = ::pread(fd, chunk.data(), static_cast<size_t>(chunk.size()), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return hash.value();
        hash.add(chunk.constData(), n);
        offset += n;
    }
}
