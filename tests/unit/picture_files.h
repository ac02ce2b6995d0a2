#pragma once

#include "platform/bitmap.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Picture files made in code, for tests that need BMP or JPEG bytes.

enum class BmpHeader { core, info, v5 };

struct BmpFormat {
    int bitsPerPixel = 24; // 1, 4, 8 (palette of the picture's colours), 16, 24, 32
    bool topDown = false;
    BmpHeader header = BmpHeader::info;
    // 16 bits: 565 masks instead of the default 555; 32 bits: explicit 888 masks.
    bool bitfields = false;
    // Run-length encoded, 4 or 8 bits.
    bool rle = false;
};

// Throws std::invalid_argument when the picture has more colours than the palette holds,
// or the format is one no BMP has.
std::vector<unsigned char> makeBmp(const Bitmap& picture, const BmpFormat& format);
std::vector<unsigned char> makeBmp(const Bitmap& picture, int bitsPerPixel, bool topDown);

// cmyk: Adobe-style inverted CMYK, as image editors write it.
enum class JpegKind { baseline, progressive, greyscale, cmyk };

std::vector<unsigned char> makeJpeg(const Bitmap& picture, JpegKind kind, int quality);

// A greyscale progressive JPEG sent in scanCount scans (2 to 694): after the DC scan, one AC
// coefficient at a time, bit by bit. A flat picture makes every AC scan empty.
std::vector<unsigned char> makeJpegInScans(const Bitmap& picture, int scanCount);

// Files whose headers declare more than they hold.

// A 60-byte RLE bitmap of any size whose runs end at once.
std::vector<unsigned char> emptyRleBmp(int width, int height);
// A JPEG that declares width x height but carries the data of an 8 x 8 picture, ended by its
// end-of-image marker.
std::vector<unsigned char> jpegDeclaring(int width, int height);
// Where the marker with this code starts in a JPEG (the frame header 0xC0 or 0xC2, the end of
// image 0xD9, ...); throws std::invalid_argument when there is none.
std::size_t jpegMarkerAt(std::span<const unsigned char> jpeg, unsigned char code);

void writeFile(const std::string& path, std::span<const unsigned char> bytes);

// A picture from rows of colours, all rows of the same length.
Bitmap pictureOf(const std::vector<std::vector<Color>>& rows);
