#include "platform/image_decoder.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <vector>

#include <jpeglib.h>
// After jpeglib.h: which warnings exist depends on its configuration.
#include <jerror.h>

// JPEG pictures through libjpeg, from memory. libjpeg reports errors by calling back, and would
// end the process: here its errors jump back to one frame that holds nothing with a destructor.

namespace {

static_assert(std::endian::native == std::endian::little, "RGBX bytes are read as 0x00BBGGRR");

constexpr int rowsPerRead = 4;
// Every scan is a pass over the blocks of its components however few bytes it holds, so a small
// file of many empty scans would keep the decoder busy for many seconds. libjpeg's progressive
// scans make about six passes over all the blocks of a picture; more than 32 is no picture.
constexpr std::uint64_t maxScanPasses = 32;

struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

struct ScanBudget {
    jpeg_progress_mgr manager;
    int scansCounted = 0;
    std::uint64_t blocksLeft = 0;
};

struct Decoding {
    jpeg_decompress_struct info;
    JumpingErrors errors;
    ScanBudget scans;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->jump, 1);
}

// Where data is missing or unreadable libjpeg warns and goes on, painting the rest grey or
// decoding garbage: at the end of the data, where a segment stops short of the next marker, at a
// bad code or a lost restart marker. A picture with such holes is damaged. Other warnings (bytes
// between segments, odd application markers) lose nothing.
bool losesPictureData(int code) {
    return code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE ||
           code == JWRN_ARITH_BAD_CODE || code == JWRN_MUST_RESYNC;
}

void failWhereDataIsLost(j_common_ptr info, int level) {
    if (level < 0 && losesPictureData(info->err->msg_code)) jumpBack(info);
}

std::uint64_t blocksOf(const jpeg_component_info& component) {
    return std::uint64_t(component.width_in_blocks) * component.height_in_blocks;
}

// Called before each step of reading the input, so also at the start of every scan.
void refuseEndlessScans(j_common_ptr common) {
    const auto info = reinterpret_cast<j_decompress_ptr>(common);
    auto& budget = *reinterpret_cast<ScanBudget*>(info->progress);
    if (budget.scansCounted == 0)
        for (int i = 0; i < info->num_components; ++i)
            budget.blocksLeft += maxScanPasses * blocksOf(info->comp_info[i]);
    if (budget.scansCounted == info->input_scan_number) return;
    budget.scansCounted = info->input_scan_number;
    for (int i = 0; i < info->comps_in_scan; ++i) {
        const std::uint64_t blocks = blocksOf(*info->cur_comp_info[i]);
        if (blocks > budget.blocksLeft) jumpBack(common);
        budget.blocksLeft -= blocks;
    }
}

void silent(j_common_ptr) {}

bool isInk(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

bool allocate(std::optional<Bitmap>& picture, JDIMENSION width, JDIMENSION height) noexcept {
    try {
        picture.emplace(int(width), int(height), Bitmap::Uninitialized());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool allocate(std::vector<JSAMPLE>& row, JDIMENSION width) noexcept {
    try {
        row.resize(std::size_t(width) * 4);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void clearFourthBytes(Color* row, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x)
        row[x] &= 0x00FFFFFF;
}

unsigned scaled(unsigned a, unsigned b) {
    return (a * b + 127) / 255;
}

// Without a colour profile: light is what the inks leave. Adobe's files store the inks inverted.
void inkToRgb(const JSAMPLE* ink, Color* row, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, ink += 4) {
        const auto light = [&](unsigned i) {
            return inverted ? scaled(ink[i], ink[3]) : scaled(255 - ink[i], 255 - ink[3]);
        };
        row[x] = Color(light(2)) << 16 | light(1) << 8 | light(0);
    }
}

void readRgbRows(jpeg_decompress_struct& info, Bitmap& picture) {
    while (info.output_scanline < info.output_height) {
        const int first = int(info.output_scanline);
        const int count = std::min(rowsPerRead, int(info.output_height) - first);
        JSAMPROW rows[rowsPerRead];
        for (int i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(picture.row(first + i));
        const JDIMENSION read = jpeg_read_scanlines(&info, rows, JDIMENSION(count));
        for (JDIMENSION i = 0; i < read; ++i)
            clearFourthBytes(picture.row(first + int(i)), info.output_width);
    }
}

void readInkRows(jpeg_decompress_struct& info, Bitmap& picture, std::vector<JSAMPLE>& ink) {
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW row = ink.data();
        if (jpeg_read_scanlines(&info, &row, 1) == 1)
            inkToRgb(ink.data(), picture.row(y), info.output_width, info.saw_Adobe_marker);
    }
}

// libjpeg's errors land at the setjmp here; what survives the jump is owned by the caller.
bool decodeInto(Decoding& d, std::span<const unsigned char> data, const PictureSizeCheck& acceptable,
                std::optional<Bitmap>& picture, std::vector<JSAMPLE>& ink) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    d.info.progress = &d.scans.manager;
    jpeg_mem_src(&d.info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    if (!decodableSize({int(d.info.image_width), int(d.info.image_height)}, acceptable)) return false;
    const bool inks = isInk(d.info.jpeg_color_space);
    d.info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBX;
    jpeg_start_decompress(&d.info);
    if (!allocate(picture, d.info.output_width, d.info.output_height)) return false;
    if (inks) {
        if (!allocate(ink, d.info.output_width)) return false;
        readInkRows(d.info, *picture, ink);
    } else {
        readRgbRows(d.info, *picture);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

} // namespace

std::optional<Bitmap> decodeJpeg(std::span<const unsigned char> data, const PictureSizeCheck& acceptable) {
    // libjpeg takes the size as an unsigned long, 32 bits on Windows.
    if (data.empty() || data.size() > std::numeric_limits<unsigned long>::max()) return std::nullopt;
    Decoding d{};
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = jumpBack;
    d.errors.manager.emit_message = failWhereDataIsLost;
    d.errors.manager.output_message = silent;
    d.scans.manager.progress_monitor = refuseEndlessScans;
    std::optional<Bitmap> picture;
    std::vector<JSAMPLE> ink;
    const bool decoded = decodeInto(d, data, acceptable, picture, ink);
    jpeg_destroy_decompress(&d.info);
    if (!decoded) return std::nullopt;
    return picture;
}
