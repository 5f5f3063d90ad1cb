/*
 * Words the memory values from the figures the caller passes in, leaving it to SizeText to turn
 * each byte count into readable text.
 */
#include "core/shell/AboutTexts.h"

#include "core/util/SizeText.h"

namespace AboutTexts {

QString totalMemory(const MemoryFigures& figures) {
    return SizeText::fromByteCount(figures.totalPhysical);
}

QString availableMemory(const MemoryFigures& figures) {
    return SizeText::fromByteCount(figures.availablePhysical) + QStringLiteral("  ( Virt. RAM: ") +
           SizeText::fromByteCount(figures.availableVirtual) + u')';
}

} // namespace AboutTexts
