#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

struct XXH3_state_s;

// A fast hash of a file's bytes, fed in pieces of any size: it tells whether a file still holds
// what was read or written, without keeping a copy.
class ContentHash {
public:
    ContentHash();
    ~ContentHash();
    ContentHash(const ContentHash&) = delete;
    ContentHash& operator=(const ContentHash&) = delete;

    void add(const char* data, qint64 size);
    quint64 value() const;

    static quint64 of(QByteArrayView bytes);
    // The hash of everything an open descriptor reads from its start; nullopt on a read error.
    static std::optional<quint64> ofDescriptor(int fd);

private:
    XXH3_state_s* m_state;
};
