#include "core/util/MemoryFigures.h"

#include <QFile>

#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// The user part of the address space when no limit is set: 128 TiB on 64-bit x86 and ARM Linux.
constexpr qint64 kUserAddressSpace = sizeof(void*) == 8 ? (qint64(1) << 47) : (qint64(3) << 30);

QByteArray readKernelFile(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 pagesInBytes(int pagesName) {
    const long pages = sysconf(pagesName);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}

qint64 addressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return qint64(qMin<rlim_t>(limit.rlim_cur, rlim_t(kUserAddressSpace)));
    return kUserAddressSpace;
}

} // namespace

MemoryFigures MemoryFigures::read() {
    MemoryFigures figures;
    const QByteArray meminfo = readKernelFile("/proc/meminfo");
    const qint64 total = kernelFigure(meminfo, "MemTotal");
    qint64 available = kernelFigure(meminfo, "MemAvailable");
    if (available < 0) // kernels before 3.14
        available = kernelFigure(meminfo, "MemFree");
    figures.totalPhysical = total >= 0 ? total : pagesInBytes(_SC_PHYS_PAGES);
    figures.availablePhysical = available >= 0 ? available : pagesInBytes(_SC_AVPHYS_PAGES);

    const qint64 used = kernelFigure(readKernelFile("/proc/self/status"), "VmSize");
    figures.availableVirtual = qMax<qint64>(0, addressSpaceLimit() - qMax<qint64>(0, used));
    return figures;
}

qint64 MemoryFigures::kernelFigure(const QByteArray& text, const QByteArray& key) {
    const QByteArray head = key + ':';
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(head))
            continue;
        const QList<QByteArray> words = line.mid(head.size()).simplified().split(' ');
        bool ok = false;
        const qint64 value = words.value(0).toLongLong(&ok);
        const bool inKilobytes = words.value(1).compare("kB", Qt::CaseInsensitive) == 0;
        if (!ok || value < 0 || (inKilobytes && value > std::numeric_limits<qint64>::max() / 1024))
            return -1;
        return inKilobytes ? value * 1024 : value;
    }
    return -1;
}
