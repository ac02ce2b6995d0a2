#pragma once

#include "platform/bitmap.h"

#include <optional>
#include <string>

// A BMP or JPEG picture file (JPEG by its extension), decoded; nullopt when it cannot be read or
// decoded.
std::optional<Bitmap> decodePictureFile(const std::string& file);
