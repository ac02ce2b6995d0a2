#include "keyboard/picture_file.h"

#include "keyboard/path_text.h"
#include "platform/file_system.h"

#include <new>

std::optional<Bitmap> decodePictureFile(const std::string& file, const PictureSizeCheck& acceptable) {
    // A file too large for the memory left is as unusable as a damaged one.
    try {
        const auto data = readWholeFile(file);
        if (!data) return std::nullopt;
        const std::string ext = upperExtension(file);
        return ext == ".JPG" || ext == ".JPEG" ? decodeJpeg(*data, acceptable) : decodeBmp(*data, acceptable);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
