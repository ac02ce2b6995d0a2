#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

// The largest width and height of a picture the decoders accept. The largest screens are 7680
// pixels wide (or high, turned on their side), and this program shows a picture at its own size:
// anything larger on either side is never seen whole, and at this bound a picture already takes
// 256 MB.
constexpr int maxPictureSide = 8192;

// Asked with the size a file declares, before any pixel is decoded; false refuses the picture.
// It must not throw.
using PictureSizeCheck = std::function<bool(Size)>;

// Decoders for skin pictures. Each returns nullopt for data it cannot decode (damaged, truncated,
// unsupported, larger than maxPictureSide or refused by acceptable, or too large to allocate);
// none ever exits or throws.
std::optional<Bitmap> decodeJpeg(std::span<const unsigned char> data,
                                 const PictureSizeCheck& acceptable = {});
std::optional<Bitmap> decodeBmp(std::span<const unsigned char> data, const PictureSizeCheck& acceptable = {});

// Whether the decoders take a picture of the declared size.
bool decodableSize(Size declared, const PictureSizeCheck& acceptable);
