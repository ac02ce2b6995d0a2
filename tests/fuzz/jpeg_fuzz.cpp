// Arbitrary bytes as a JPEG file: decoding never fails, and a picture it gives has the size the
// file declared, within the limits, with no bits above the colour.
#include "picture_check.h"

#include "platform/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    requireSoundPicture([&](const PictureSizeCheck& check) { return decodeJpeg({data, size}, check); });
    return 0;
}
