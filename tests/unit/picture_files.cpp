/*
 * Builds picture files in memory for tests. These are BMPs in a chosen header, depth, row order
 * and compression, JPEGs made through libjpeg in several kinds or in a set number of
 * one-coefficient scans, a hand-written empty RLE8 BMP, and a JPEG whose frame claims another
 * size. makeBmp checks the format, collects the palette and encodes the rows first, because the
 * headers in front record their size and offset. jpegMarkerAt walks a JPEG's segments and lets
 * jpegDeclaring patch the frame header.
 */
#include "picture_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// Appends integers little-endian, as BMP stores them; u32 is two u16 calls, low half first.
class ByteWriter {
  public:
    void u8(unsigned v) { bytes.push_back(static_cast<unsigned char>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8(v >> 8 & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // Zero-fills up to the next multiple; for example, 9 bytes with a multiple of 4 become 12.
    void padTo(std::size_t multiple) {
        while (bytes.size() % multiple)
            u8(0);
    }
    std::vector<unsigned char> bytes;
};

// Color keeps red in its lowest byte, green in the next and blue in the third; the byte above is
// never read here.
unsigned red(Color c) {
    return c & 0xFF;
}
unsigned green(Color c) {
    return c >> 8 & 0xFF;
}
unsigned blue(Color c) {
    return c >> 16 & 0xFF;
}

// Distinct colours in order of first appearance, so index 0 is the first pixel's colour. Throws
// once there are more than 2^bits, for example three colours at 1 bit.
std::vector<Color> paletteOf(const Bitmap& picture, int bitsPerPixel) {
    std::vector<Color> palette;
    for (const Color c : picture.pixels())
        if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    if (palette.size() > (std::size_t(1) << bitsPerPixel))
        throw std::invalid_argument("more colours than the palette holds");
    return palette;
}

// Maps each pixel to its position in the palette; every colour is there because the palette was
// built from the same picture.
std::vector<unsigned> indexesOf(const Color* row, int width, const std::vector<Color>& palette) {
    std::vector<unsigned> indexes(width);
    for (int x = 0; x < width; ++x)
        indexes[x] = unsigned(std::find(palette.begin(), palette.end(), row[x]) - palette.begin());
    return indexes;
}

// Packs indexes most significant first and fills a short last byte with zeros. At 4 bits, 1,2,3
// give 0x12 then 0x30; at 8 bits each index is one byte.
void writePackedIndexes(ByteWriter& out, const std::vector<unsigned>& indexes, int bitsPerPixel) {
    const int perByte = 8 / bitsPerPixel;
    for (std::size_t i = 0; i < indexes.size(); i += perByte) {
        unsigned byte = 0;
        for (int k = 0; k < perByte; ++k) {
            const unsigned index = i + k < indexes.size() ? indexes[i + k] : 0;
            byte |= index << (8 - bitsPerPixel * (k + 1));
        }
        out.u8(byte);
    }
}

// 16 bits with bitfields is 5-6-5, matching masksOf, and otherwise 5-5-5, so white gives 0xFFFF or
// 0x7FFF. 24 and 32 bits store blue, green, red.
void writeDirectRow(ByteWriter& out, const Color* row, int width, const BmpFormat& format) {
    for (int x = 0; x < width; ++x) {
        const Color c = row[x];
        switch (format.bitsPerPixel) {
        case 16:
            if (format.bitfields)
                out.u16((red(c) >> 3) << 11 | (green(c) >> 2) << 5 | blue(c) >> 3);
            else
                out.u16((red(c) >> 3) << 10 | (green(c) >> 3) << 5 | blue(c) >> 3);
            break;
        case 24:
            out.u8(blue(c));
            out.u8(green(c));
            out.u8(red(c));
            break;
        case 32:
            out.u8(blue(c));
            out.u8(green(c));
            out.u8(red(c));
            out.u8(format.bitfields ? 0x80 : 0xFF); // the fourth byte must not matter
            break;
        }
    }
}

// In RLE4 a run's byte alternates its two nibbles, so a run of one index carries it in both: 5
// gives 0x55.
unsigned rleValue(unsigned index, int bitsPerPixel) {
    return bitsPerPixel == 4 ? index << 4 | index : index;
}

// Each step emits either an encoded run (count, value) or an absolute block (0, count, packed
// indexes, padded to an even length). A literal stops before two equal neighbours so they can
// start a run. Blocks shorter than three go out as runs of one, since counts 0 to 2 after a 0 are
// escapes, and both counts stop at 255 to fit a byte. At 8 bits, 1,2,3,4 gives 0,4,1,2,3,4, and
// 1,2,3,3 gives 1,1 1,2 2,3. Every row ends with 0,0.
void writeRleRow(ByteWriter& out, const std::vector<unsigned>& indexes, int bitsPerPixel) {
    const std::size_t n = indexes.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < 255 && indexes[i + run] == indexes[i])
            ++run;
        std::size_t literal = 1;
        while (i + literal < n && literal < 255 &&
               !(i + literal + 1 < n && indexes[i + literal] == indexes[i + literal + 1]))
            ++literal;
        if (run >= 2 || literal < 3) {
            out.u8(unsigned(run));
            out.u8(rleValue(indexes[i], bitsPerPixel));
            i += run;
            continue;
        }
        out.u8(0);
        out.u8(unsigned(literal));
        const std::size_t start = out.bytes.size();
        writePackedIndexes(out, {indexes.begin() + i, indexes.begin() + i + literal}, bitsPerPixel);
        if ((out.bytes.size() - start) % 2) out.u8(0);
        i += literal;
    }
    out.u8(0);
    out.u8(0);
}

// Core headers take only 1, 4, 8 or 24 bits, bottom-up and uncompressed. RLE needs 4 or 8 bits,
// bottom-up, and bitfields need 16 or 32 bits; anything else throws.
void checkFormat(const BmpFormat& f) {
    const int b = f.bitsPerPixel;
    const bool known = b == 1 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32;
    const bool coreOk = f.header != BmpHeader::core || ((b <= 8 || b == 24) && !f.topDown && !f.rle);
    const bool rleOk = !f.rle || ((b == 4 || b == 8) && !f.topDown);
    const bool bitfieldsOk = !f.bitfields || b == 16 || b == 32;
    if (!known || !coreOk || !rleOk || !bitfieldsOk) throw std::invalid_argument("no such BMP format");
}

// BMP compression codes: 1 for RLE8, 2 for RLE4, 3 for bitfields, 0 for plain rows.
std::uint32_t compressionOf(const BmpFormat& f) {
    if (f.rle) return f.bitsPerPixel == 8 ? 1 : 2;
    return f.bitfields ? 3 : 0;
}

// Red, green and blue masks: 5-6-5 for 16 bits, one byte each otherwise.
std::vector<std::uint32_t> masksOf(const BmpFormat& f) {
    if (f.bitsPerPixel == 16) return {0xF800, 0x07E0, 0x001F};
    return {0xFF0000, 0x00FF00, 0x0000FF};
}

// Writes the 40-byte info header or the 124-byte V5 one, with colours being the number of palette
// entries actually written. After the 40-byte header the masks follow it; V5 holds them inside,
// zero when bitfields are off.
void writeInfoHeader(ByteWriter& out, const Bitmap& picture, const BmpFormat& f, std::uint32_t imageSize,
                     std::uint32_t colours) {
    const bool v5 = f.header == BmpHeader::v5;
    out.u32(v5 ? 124 : 40);
    out.u32(std::uint32_t(picture.width()));
    // Top-down is a negative height, stored as its two's complement.
    out.u32(std::uint32_t(f.topDown ? -picture.height() : picture.height()));
    out.u16(1);
    out.u16(unsigned(f.bitsPerPixel));
    out.u32(compressionOf(f));
    out.u32(imageSize);
    out.u32(2835); // 72 dpi
    out.u32(2835);
    out.u32(colours);
    out.u32(0);
    if (!v5) {
        if (f.bitfields)
            for (const auto mask : masksOf(f))
                out.u32(mask);
        return;
    }
    for (const auto mask : f.bitfields ? masksOf(f) : std::vector<std::uint32_t>{0, 0, 0})
        out.u32(mask);
    out.u32(0);          // alpha mask
    out.u32(0x73524742); // sRGB
    for (int i = 0; i < 9 + 3; ++i)
        out.u32(0); // endpoints and gamma
    out.u32(4);     // intent
    out.u32(0);     // profile data and size
    out.u32(0);
    out.u32(0);
}

} // namespace

// Throws invalid_argument from checkFormat or paletteOf before any byte is produced; formats of 8
// bits or fewer are indexed.
std::vector<unsigned char> makeBmp(const Bitmap& picture, const BmpFormat& format) {
    checkFormat(format);
    const int width = picture.width(), height = picture.height();
    const bool indexed = format.bitsPerPixel <= 8;
    const auto palette = indexed ? paletteOf(picture, format.bitsPerPixel) : std::vector<Color>{};

    ByteWriter pixels;
    for (int i = 0; i < height; ++i) {
        const Color* row = picture.row(format.topDown ? i : height - 1 - i);
        if (format.rle) {
            writeRleRow(pixels, indexesOf(row, width, palette), format.bitsPerPixel);
            continue;
        }
        if (indexed)
            writePackedIndexes(pixels, indexesOf(row, width, palette), format.bitsPerPixel);
        else
            writeDirectRow(pixels, row, width, format);
        // Uncompressed rows end on a 4-byte boundary, so 3 pixels at 24 bits are 9 bytes padded to
        // 12.
        pixels.padTo(4);
    }
    // RLE data ends with the end-of-bitmap escape after the last row's end-of-line.
    if (format.rle) {
        pixels.u8(0);
        pixels.u8(1);
    }

    ByteWriter header;
    // The 12-byte core header has 16-bit width and height and no compression or colour-count
    // fields.
    if (format.header == BmpHeader::core) {
        header.u32(12);
        header.u16(unsigned(width));
        header.u16(unsigned(height));
        header.u16(1);
        header.u16(unsigned(format.bitsPerPixel));
    } else {
        writeInfoHeader(header, picture, format, std::uint32_t(pixels.bytes.size()),
                        std::uint32_t(palette.size()));
    }
    // A core header gives no colour count, so a full 2^bits table is written, unused entries zero.
    // An info header lists just the used colours its colours field names. Core entries take 3
    // bytes, others 4.
    const std::size_t paletteEntries =
        format.header == BmpHeader::core && indexed ? std::size_t(1) << format.bitsPerPixel : palette.size();
    for (std::size_t i = 0; i < paletteEntries; ++i) {
        const Color c = i < palette.size() ? palette[i] : 0;
        header.u8(blue(c));
        header.u8(green(c));
        header.u8(red(c));
        if (format.header != BmpHeader::core) header.u8(0);
    }

    ByteWriter file;
    // Pixel data starts after the 14-byte file header, the info header and the palette.
    const std::size_t offBits = 14 + header.bytes.size();
    file.u8('B');
    file.u8('M');
    // The whole file size, then four reserved zero bytes, then the pixel offset.
    file.u32(std::uint32_t(offBits + pixels.bytes.size()));
    file.u32(0);
    file.u32(std::uint32_t(offBits));
    file.bytes.insert(file.bytes.end(), header.bytes.begin(), header.bytes.end());
    file.bytes.insert(file.bytes.end(), pixels.bytes.begin(), pixels.bytes.end());
    return file.bytes;
}

// Shorthand for makeBmp with only depth and row order set; the other BmpFormat fields keep their
// defaults.
std::vector<unsigned char> makeBmp(const Bitmap& picture, int bitsPerPixel, bool topDown) {
    return makeBmp(picture, BmpFormat{.bitsPerPixel = bitsPerPixel, .topDown = topDown});
}

namespace {

// Inverted CMYK as Adobe writes it: 255 means no ink.
std::vector<JSAMPLE> invertedCmykRow(const Color* row, int width) {
    std::vector<JSAMPLE> out;
    out.reserve(std::size_t(width) * 4);
    for (int x = 0; x < width; ++x) {
        const unsigned r = red(row[x]), g = green(row[x]), b = blue(row[x]);
        // light is the brightest channel and becomes the fourth sample. Each channel is scaled
        // against it with rounding, so (200,100,0) gives 255,128,0,200 and black gives all zeros.
        const unsigned light = std::max({r, g, b});
        const auto ink = [light](unsigned v) { return JSAMPLE(light ? (v * 255 + light / 2) / light : 0); };
        out.insert(out.end(), {ink(r), ink(g), ink(b), JSAMPLE(light)});
    }
    return out;
}

} // namespace

namespace {

// libjpeg's compressor writing an RGBX picture of this size into memory; the caller sets the rest
// up and starts it.
class MemoryJpegWriter {
  public:
    // Input is four samples a pixel as RGBX, so finish can hand Bitmap rows straight to libjpeg.
    // jpeg_mem_dest makes libjpeg allocate buffer_ and set size_, and the destructor frees them.
    explicit MemoryJpegWriter(const Bitmap& picture) {
        cinfo.err = jpeg_std_error(&errors_);
        jpeg_create_compress(&cinfo);
        jpeg_mem_dest(&cinfo, &buffer_, &size_);
        cinfo.image_width = JDIMENSION(picture.width());
        cinfo.image_height = JDIMENSION(picture.height());
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_EXT_RGBX;
    }
    ~MemoryJpegWriter() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer_);
    }
    // Copies are deleted because two writers would destroy the same cinfo and free the same
    // buffer.
    MemoryJpegWriter(const MemoryJpegWriter&) = delete;
    MemoryJpegWriter& operator=(const MemoryJpegWriter&) = delete;

    // Writes the picture's rows, or the rows rowOf makes, and gives the file.
    std::vector<unsigned char> finish(const Bitmap& picture,
                                      const std::function<JSAMPROW(const Color* row)>& rowOf = {}) {
        // jpeg_write_scanlines advances next_scanline by one per call, ending the loop after the
        // last row.
        while (cinfo.next_scanline < cinfo.image_height) {
            const Color* row = picture.row(int(cinfo.next_scanline));
            // libjpeg only reads the row.
            JSAMPROW samples = rowOf ? rowOf(row) : reinterpret_cast<JSAMPROW>(const_cast<Color*>(row));
            jpeg_write_scanlines(&cinfo, &samples, 1);
        }
        jpeg_finish_compress(&cinfo);
        return {buffer_, buffer_ + size_};
    }

    // Public so makeJpeg and makeJpegInScans can configure it between construction and finish.
    jpeg_compress_struct cinfo{};

  private:
    jpeg_error_mgr errors_{};
    unsigned char* buffer_ = nullptr;
    unsigned long size_ = 0;
};

} // namespace

// in_color_space is set before jpeg_set_defaults, which picks its defaults from it. Greyscale and
// CMYK then change only the stored colour space, to grey or YCCK.
std::vector<unsigned char> makeJpeg(const Bitmap& picture, JpegKind kind, int quality) {
    MemoryJpegWriter writer(picture);
    jpeg_compress_struct& cinfo = writer.cinfo;
    if (kind == JpegKind::cmyk) cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (kind == JpegKind::greyscale) jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    if (kind == JpegKind::cmyk) jpeg_set_colorspace(&cinfo, JCS_YCCK);
    if (kind == JpegKind::progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    if (kind != JpegKind::cmyk) return writer.finish(picture);
    std::vector<JSAMPLE> cmyk;
    // cmyk is reused per row; the returned pointer stays valid until the next row replaces it,
    // after libjpeg has read it.
    return writer.finish(picture, [&](const Color* row) {
        cmyk = invertedCmykRow(row, picture.width());
        return cmyk.data();
    });
}

namespace {

// After the DC scan, each AC coefficient first at the largest shift libjpeg writes (10 bits) and
// then refined bit by bit: 11 scans a coefficient, and a coefficient never sent stays zero.
std::vector<jpeg_scan_info> scansOfOneCoefficientEach(int scanCount) {
    // Up to 1 + 63 × 11 = 694 scans. With 3 scans you get the full DC scan, then coefficient 1 at
    // Ah 0 Al 10, then coefficient 1 refined at Ah 10 Al 9.
    constexpr int largestShift = 10;
    if (scanCount < 2 || scanCount > 1 + 63 * (largestShift + 1))
        throw std::invalid_argument("no such scan count");
    std::vector<jpeg_scan_info> scans{{1, {0}, 0, 0, 0, 0}};
    for (int k = 1; int(scans.size()) < scanCount; ++k)
        for (int shift = largestShift; shift >= 0 && int(scans.size()) < scanCount; --shift)
            scans.push_back({1, {0}, k, k, shift == largestShift ? 0 : shift + 1, shift});
    return scans;
}

} // namespace

// Greyscale has one component, so every scan names component 0. scans outlives compression because
// finish runs within this call.
std::vector<unsigned char> makeJpegInScans(const Bitmap& picture, int scanCount) {
    const std::vector<jpeg_scan_info> scans = scansOfOneCoefficientEach(scanCount);
    MemoryJpegWriter writer(picture);
    jpeg_compress_struct& cinfo = writer.cinfo;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    cinfo.scan_info = scans.data();
    cinfo.num_scans = int(scans.size());
    jpeg_start_compress(&cinfo, TRUE);
    return writer.finish(picture);
}

// The offsets add up as 14 + 40 + 4 palette bytes = 58, and the file is 60 with the two pixel
// bytes. Width and height are only declared, since the data holds nothing but end-of-bitmap.
std::vector<unsigned char> emptyRleBmp(int width, int height) {
    ByteWriter file;
    file.u8('B');
    file.u8('M');
    file.u32(60);
    file.u32(0);
    file.u32(58); // the pixels follow the one colour of the palette
    file.u32(40);
    file.u32(std::uint32_t(width));
    file.u32(std::uint32_t(height));
    file.u16(1);
    file.u16(8);
    file.u32(1); // RLE8
    file.u32(2);
    file.u32(2835);
    file.u32(2835);
    file.u32(1);
    file.u32(0);
    file.u32(0x00808080);
    file.u8(0); // end of picture
    file.u8(1);
    return file.bytes;
}

namespace {

// After 0xFF, a zero is a stuffed data byte and D0 to D7 are restart markers, so neither ends scan
// data; any other byte does. A 0xFF in the last position does not.
bool endsEntropyData(std::span<const unsigned char> jpeg, std::size_t at) {
    if (jpeg[at] != 0xFF || at + 1 >= jpeg.size()) return false;
    const unsigned next = jpeg[at + 1];
    return next != 0 && !(next >= 0xD0 && next <= 0xD7);
}

} // namespace

// Returns the offset of the 0xFF of the first marker with this code. Each segment's big-endian
// length counts itself but not the marker, hence 2 + length, and after a start-of-scan segment the
// entropy data is skipped byte by byte. It stops and throws at end of image, a truncated segment
// or a byte that is not 0xFF.
std::size_t jpegMarkerAt(std::span<const unsigned char> jpeg, unsigned char code) {
    std::size_t at = 2; // after the start of image
    while (at + 2 <= jpeg.size() && jpeg[at] == 0xFF) {
        const unsigned marker = jpeg[at + 1];
        if (marker == code) return at;
        if (marker == 0xD9 || at + 4 > jpeg.size()) break;
        at += 2 + (std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3]);
        if (marker == 0xDA)
            while (at < jpeg.size() && !endsEntropyData(jpeg, at))
                ++at;
    }
    throw std::invalid_argument("no such marker in the JPEG");
}

// Encodes a real 8 by 8 baseline picture, then rewrites the SOF0 frame's big-endian height and
// width, found after the marker, the length and the precision byte. The file then claims a size
// its data does not hold.
std::vector<unsigned char> jpegDeclaring(int width, int height) {
    Bitmap picture(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, Color(x * 30) | Color(y * 30) << 8);
    std::vector<unsigned char> jpeg = makeJpeg(picture, JpegKind::baseline, 90);
    const std::size_t frame = jpegMarkerAt(jpeg, 0xC0);
    jpeg[frame + 5] = static_cast<unsigned char>(height >> 8);
    jpeg[frame + 6] = static_cast<unsigned char>(height);
    jpeg[frame + 7] = static_cast<unsigned char>(width >> 8);
    jpeg[frame + 8] = static_cast<unsigned char>(width);
    return jpeg;
}

// Stream state is checked after close, so a failed open, write or flush all throw.
void writeFile(const std::string& path, std::span<const unsigned char> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

// Width is taken from the first row, and no rows give a 0 by 0 picture.
Bitmap pictureOf(const std::vector<std::vector<Color>>& rows) {
    Bitmap picture(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < picture.height(); ++y)
        std::copy(rows[y].begin(), rows[y].end(), picture.row(y));
    return picture;
}
