#pragma once

#include <QtGlobal>

// Where the contact block of a folder read from a file still lies: opening a large file reads only
// the folder records, and each block is fetched from the open file when it is first needed.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    virtual bool read(qint64 offset, qint64 length, char* into) const = 0;
};
