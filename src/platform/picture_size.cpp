/*
 * Accepts a declared picture size when both sides are positive, at most maxPictureSide, and pass
 * any caller check.
 */
#include "platform/image_decoder.h"

bool decodableSize(Size declared, const PictureSizeCheck& acceptable) {
    const bool withinBounds = declared.width > 0 && declared.height > 0 && declared.width <= maxPictureSide &&
                              declared.height <= maxPictureSide;
    return withinBounds && (!acceptable || acceptable(declared));
}
