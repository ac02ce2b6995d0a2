#pragma once

#include "platform/bitmap.h"
#include "platform/image_decoder.h"

#include <optional>
#include <string>

// A BMP or JPEG picture file (JPEG by its extension), decoded; nullopt when it cannot be read or
// decoded, when acceptable refuses the size it declares, or when there is no memory for it.
std::optional<Bitmap> decodePictureFile(const std::string& file, const PictureSizeCheck& acceptable = {});
