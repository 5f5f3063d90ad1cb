#pragma once

#include "core/util/MemoryFigures.h"

#include <QString>

// The values of the about box's memory rows.
namespace AboutTexts {

// After "Total RAM (Physical Mem):", e.g. "512 MB".
QString totalMemory(const MemoryFigures& figures);
// After "Available RAM (Physical Mem):", e.g. "301 MB  ( Virt. RAM: 127 GB)".
QString availableMemory(const MemoryFigures& figures);

} // namespace AboutTexts
