#include "core/model/MoneyCodec.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace MoneyCodec {

#if defined(__x86_64__) || defined(__i386__)
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended type here");

long double decode(const char* stored) {
    long double value = 0;
    std::memcpy(&value, stored, kStoredSize);
    return value;
}

void encode(long double value, char* stored) {
    std::memcpy(stored, &value, kStoredSize);
}

#else
// Portable path for machines without the x87 type: exact for every value long double can hold.
long double decode(const char* stored) {
    std::uint64_t mantissa = 0;
    std::uint16_t signExp = 0;
    std::memcpy(&mantissa, stored, 8);
    std::memcpy(&signExp, stored + 8, 2);
    const int exponent = signExp & 0x7FFF;
    const bool negative = signExp & 0x8000;
    long double value;
    if (exponent == 0x7FFF)
        value = (mantissa << 1) ? NAN : INFINITY;
    else
        value = std::ldexp(static_cast<long double>(mantissa), (exponent ? exponent : 1) - 16383 - 63);
    return negative ? -value : value;
}

void encode(long double value, char* stored) {
    std::uint64_t mantissa = 0;
    std::uint16_t signExp = std::signbit(value) ? 0x8000 : 0;
    value = std::fabs(value);
    if (std::isnan(value)) {
        signExp |= 0x7FFF;
        mantissa = 0xC000000000000000ull;
    } else if (std::isinf(value)) {
        signExp |= 0x7FFF;
        mantissa = 0x8000000000000000ull;
    } else if (value != 0) {
        int exp2 = 0;
        const long double frac = std::frexp(value, &exp2); // value = frac * 2^exp2, frac in [0.5, 1)
        int biased = exp2 - 1 + 16383;
        int shift = 64;
        if (biased <= 0) { // denormal
            shift += biased - 1;
            biased = 0;
        }
        mantissa = static_cast<std::uint64_t>(std::ldexp(frac, shift));
        signExp |= static_cast<std::uint16_t>(biased);
    }
    std::memcpy(stored, &mantissa, 8);
    std::memcpy(stored + 8, &signExp, 2);
}
#endif

} // namespace MoneyCodec
