#pragma once

#include <QByteArray>
#include <QtGlobal>

// The memory figures the About box shows, in bytes. A figure the system does not give stays 0.
struct MemoryFigures {
    qint64 totalPhysical = 0;
    qint64 availablePhysical = 0;
    qint64 availableVirtual = 0; // address space this process can still take

    static MemoryFigures read();

    // A "Key:  value kB" line of /proc/meminfo or /proc/self/status, in bytes; -1 when missing.
    static qint64 kernelFigure(const QByteArray& text, const QByteArray& key);
};
