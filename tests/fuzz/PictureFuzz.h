#pragma once

#include <cstddef>
#include <cstdint>

// One input through the picture loading path: the header probe, the decoding (JPEG at a reduced
// scale, the other formats through Qt's readers) and the thumbnail reduction.
int fuzzPicture(const uint8_t* data, size_t size);
