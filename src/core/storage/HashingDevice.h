#pragma once

#include "core/storage/ContentHash.h"

#include <QIODevice>

// Passes every byte written on to another device and hashes it on the way, so a save knows what
// it wrote without reading the file back.
class HashingDevice final : public QIODevice {
public:
    explicit HashingDevice(QIODevice& target);
    quint64 hash() const { return m_hash.value(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& m_target;
    ContentHash m_hash;
};
