#pragma once

// Money is stored as the 10-byte x87 extended float: 64-bit significand with explicit integer bit,
// then sign and 15-bit exponent (bias 16383), little-endian.
namespace MoneyCodec {
constexpr int kStoredSize = 10;
long double decode(const char* stored);
void encode(long double value, char* stored);
} // namespace MoneyCodec
