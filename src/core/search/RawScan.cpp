/*
 * Finds a text in raw bytes without regard to case, 32 or 16 places at a time where the processor
 * and the text allow it, otherwise byte by byte. A block scan marks the places where the text's
 * first and last bytes both fit, checks the bytes between them in ascending order, and leaves the
 * end of the data to the portable loop. The finders fall back from AVX2 to SSE2 to portable, so
 * each gives an answer for any text.
 */
#include "core/search/RawScan.h"

#include "core/search/SearchText.h"
#include "core/text/Cp1252.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define QUORVIN_X86_SCAN 1
#endif

namespace {

// Whether the text stands at `at`, its first and last bytes already known to fit.
inline bool middleFits(const SearchText& text, const char* at) {
    const char* upper = text.upper().constData();
    // Runs from the second byte to the last but one, so a text of one or two bytes has no middle
    // and fits at once.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (Cp1252::upper(static_cast<unsigned char>(at[i])) != static_cast<unsigned char>(upper[i]))
            return false;
    return true;
}

// Every place of `mask` (one bit a place from `base`) whose middle fits; -1 when none does.
inline qsizetype firstFitting(const SearchText& text, const char* data, qsizetype base, unsigned mask) {
    // Clearing the lowest set bit each time visits the places in ascending order, so the first
    // that fits is the earliest: a mask of binary 10100 tries base + 2, then base + 4.
    for (; mask; mask &= mask - 1) {
        const qsizetype at = base + __builtin_ctz(mask);
        if (middleFits(text, data + at))
            return at;
    }
    return -1;
}

qsizetype portableFrom(const SearchText& text, const char* data, qsizetype size, qsizetype from) {
    const auto* upper = reinterpret_cast<const unsigned char*>(text.upper().constData());
    // The last place where the whole text still fits: 7 for 10 bytes and a text of 3. When `from`
    // lies beyond it, the loop does not run and the result is -1.
    const qsizetype last = size - text.size();
    for (qsizetype at = from; at <= last; ++at) {
        qsizetype i = 0;
        while (i < text.size() && Cp1252::upper(static_cast<unsigned char>(data[at + i])) == upper[i])
            ++i;
        if (i == text.size())
            return at;
    }
    return -1;
}

bool scannable(const SearchText& text, qsizetype size) {
    // An empty text is found nowhere, and data shorter than the text is turned away before any
    // vector load.
    return !text.isEmpty() && size >= text.size();
}

#ifdef QUORVIN_X86_SCAN

// The bytes the text's first and last characters may be, and how far the last lies from the first.
struct Edges {
    char first0, first1, last0, last1;
    qsizetype lastOffset;
};

// One bit a place of the block at `at` where the first and the last byte both fit.
__attribute__((target("avx2"))) unsigned avx2Mask(const Edges& e, const char* at) {
    const __m256i head = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    // Reads as far as at + lastOffset + 31, which the caller must keep inside the data.
    const __m256i tail = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + e.lastOffset));
    // A byte fits when it equals either form of the text's edge character, which makes the test
    // ignore case without folding the data.
    const __m256i headFits = _mm256_or_si256(_mm256_cmpeq_epi8(head, _mm256_set1_epi8(e.first0)),
                                             _mm256_cmpeq_epi8(head, _mm256_set1_epi8(e.first1)));
    const __m256i tailFits = _mm256_or_si256(_mm256_cmpeq_epi8(tail, _mm256_set1_epi8(e.last0)),
                                             _mm256_cmpeq_epi8(tail, _mm256_set1_epi8(e.last1)));
    // Bit n stands for place at + n, the numbering firstFitting() counts on.
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(headFits, tailFits)));
}

unsigned sse2Mask(const Edges& e, const char* at) {
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + e.lastOffset));
    const __m128i headFits =
        _mm_or_si128(_mm_cmpeq_epi8(head, _mm_set1_epi8(e.first0)), _mm_cmpeq_epi8(head, _mm_set1_epi8(e.first1)));
    const __m128i tailFits =
        _mm_or_si128(_mm_cmpeq_epi8(tail, _mm_set1_epi8(e.last0)), _mm_cmpeq_epi8(tail, _mm_set1_epi8(e.last1)));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(headFits, tailFits)));
}

// Blocks of `Width` places while whole blocks fit, the rest byte by byte.
template <int Width, unsigned (*Mask)(const Edges&, const char*)>
qsizetype blockScan(const SearchText& text, const char* data, qsizetype size) {
    const auto& f = text.firstBytes();
    const auto& l = text.lastBytes();
    const Edges edges{static_cast<char>(f[0]), static_cast<char>(f[1]), static_cast<char>(l[0]),
                      static_cast<char>(l[1]), text.size() - 1};
    qsizetype at = 0;
    // The last byte's load must also end inside the data. With 90 bytes, a text of 5 and a width
    // of 32, blocks run at 0 and 32; the one at 64 would need 100 bytes, so places 64 to 85 go
    // byte by byte.
    for (; at + edges.lastOffset + Width <= size; at += Width) {
        if (const unsigned mask = Mask(edges, data + at)) {
            const qsizetype found = firstFitting(text, data, at, mask);
            if (found >= 0)
                return found;
        }
    }
    return portableFrom(text, data, size, at);
}

#endif

} // namespace

namespace RawScan {

bool sse2Available() {
#ifdef QUORVIN_X86_SCAN
    return true; // part of every x86-64 processor
#else
    return false;
#endif
}

bool avx2Available() {
#ifdef QUORVIN_X86_SCAN
    // The processor is asked once, and later calls read the stored answer.
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
#else
    return false;
#endif
}

qsizetype findPortable(const SearchText& text, const char* data, qsizetype size) {
    return scannable(text, size) ? portableFrom(text, data, size, 0) : -1;
}

qsizetype findSse2(const SearchText& text, const char* data, qsizetype size) {
#ifdef QUORVIN_X86_SCAN
    // A text without pairs goes to the portable scan, since the masks compare just two byte values
    // for each edge.
    if (scannable(text, size) && text.hasPairs())
        return blockScan<16, sse2Mask>(text, data, size);
#endif
    return findPortable(text, data, size);
}

qsizetype findAvx2(const SearchText& text, const char* data, qsizetype size) {
#ifdef QUORVIN_X86_SCAN
    if (scannable(text, size) && text.hasPairs() && avx2Available())
        return blockScan<32, avx2Mask>(text, data, size);
#endif
    return findSse2(text, data, size);
}

qsizetype find(const SearchText& text, const char* data, qsizetype size) {
    return avx2Available() ? findAvx2(text, data, size) : findSse2(text, data, size);
}

} // namespace RawScan
