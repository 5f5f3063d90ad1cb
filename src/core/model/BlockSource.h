#pragma once

#include <QString>
#include <QtGlobal>

// Where the contact block of a folder read from a file still lies until it is first needed: a
// large file's folders are not all unpacked at open.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    // False when the bytes cannot be read; problem() then says why.
    virtual bool read(qint64 offset, qint64 length, char* into) const = 0;
    // The bytes where they lie, for a source held in memory; nullptr when they must be read.
    virtual const char* view(qint64 offset, qint64 length) const {
        Q_UNUSED(offset);
        Q_UNUSED(length);
        return nullptr;
    }
    // False when the source can no longer give its bytes; nothing is read from it then.
    virtual bool isIntact() const { return true; }
    virtual QString problem() const { return QStringLiteral("its contacts could not be read"); }
};
