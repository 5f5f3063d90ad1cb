// libFuzzer's entry for the picture loading path.
#include "PictureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzPicture(data, size);
}
