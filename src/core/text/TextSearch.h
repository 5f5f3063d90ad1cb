#pragma once

#include <QByteArray>

// Case-insensitive search and replace on 8-bit text, both sides mapped through the code page's
// upper-case table. Positions count from 1; 0 means not found.
namespace TextSearch {

int find(const QByteArray& needle, const QByteArray& haystack, int start = 1);
// Replaces every non-overlapping occurrence, left to right; the replacement is never searched again.
QByteArray replaceAll(const QByteArray& haystack, const QByteArray& needle, const QByteArray& replacement);

} // namespace TextSearch
