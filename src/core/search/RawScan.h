#pragma once

#include <QtGlobal>

class SearchText;

// The case-insensitive scan of raw bytes behind every search: whole folder blocks are scanned, so
// this is the hot path. The vector versions compare the text's first and last bytes, in both
// cases, at 16 or 32 places at once and check the few places where both fit through the
// upper-case table. Each returns the offset of the first occurrence, or -1.
namespace RawScan {

// The fastest version this processor runs.
qsizetype find(const SearchText& text, const char* data, qsizetype size);

// Byte by byte through the table: the reference and the fallback.
qsizetype findPortable(const SearchText& text, const char* data, qsizetype size);
qsizetype findSse2(const SearchText& text, const char* data, qsizetype size);
// Only where avx2Available().
qsizetype findAvx2(const SearchText& text, const char* data, qsizetype size);

bool sse2Available();
bool avx2Available();

} // namespace RawScan
