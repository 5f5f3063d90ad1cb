#pragma once

#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How many leading characters of the text are ASCII, written out as bytes on the way (at most
// `room`): sixteen at a time where the processor can, as every text stored passes through here and
// most are plain ASCII.
inline qsizetype encodeAsciiPrefix(QStringView text, char* out, qsizetype room) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i nonAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const auto* in = reinterpret_cast<const __m128i*>(text.utf16());
    for (; i + 16 <= text.size() && i + 16 <= room; i += 16, in += 2) {
        const __m128i low = _mm_loadu_si128(in), high = _mm_loadu_si128(in + 1);
        const __m128i beyond = _mm_and_si128(_mm_or_si128(low, high), nonAscii);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(beyond, zero)) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < text.size() && i < room && text[i].unicode() < 0x80; ++i)
        out[i] = static_cast<char>(text[i].unicode());
    return i;
}
