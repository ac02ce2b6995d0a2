#include "keyboard/picture_file.h"

#include "keyboard/path_text.h"
#include "platform/file_system.h"
#include "platform/image_decoder.h"

std::optional<Bitmap> decodePictureFile(const std::string& file) {
    const auto data = readWholeFile(file);
    if (!data) return std::nullopt;
    const std::string ext = upperExtension(file);
    return ext == ".JPG" || ext == ".JPEG" ? decodeJpeg(*data) : decodeBmp(*data);
}
