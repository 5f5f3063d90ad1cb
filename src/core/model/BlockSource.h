#pragma once

#include <QString>
#include <QtGlobal>

// Where the contact block of a folder read from a file still lies: opening a large file reads only
// the folder records, and each block is fetched from the open file when it is first needed.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    // False when the bytes cannot be read; problem() then says why.
    virtual bool read(qint64 offset, qint64 length, char* into) const = 0;
    // False once the source is known to no longer hold what was read from it (the file was changed
    // or cut short since); nothing more is read from it then.
    virtual bool isIntact() const { return true; }
    virtual QString problem() const { return {}; }
};
