/*
 * Runs one decoder over one input and checks fixed properties, printing the broken property's text
 * and aborting the run on the first failure. The decoder runs twice: first with a size check that
 * records each size asked and accepts it, then with one that refuses every size, which must give
 * no picture.
 */
#pragma once

#include "platform/image_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

// decode runs a decoder over the input with the size check it is given.
template <class Decode> void requireSoundPicture(Decode decode) {
    std::vector<Size> asked;
    const std::optional<Bitmap> picture = decode([&asked](Size declared) {
        asked.push_back(declared);
        return true;
    });
    require(asked.size() <= 1, "the size is asked at most once");
    for (const Size s : asked)
        require(s.width > 0 && s.height > 0 && s.width <= maxPictureSide && s.height <= maxPictureSide,
                "only a size within the limits is asked");
    // A decoder may give nothing, whether or not it asked a size; only a returned picture must
    // match the one size it asked.
    if (!picture) return;
    require(asked.size() == 1 && asked[0] == Size{picture->width(), picture->height()},
            "a picture has the size that was asked");
    for (const Color c : picture->pixels())
        require((c >> 24) == 0, "no bits above the colour");
    require(!decode([](Size) { return false; }), "a refused size gives no picture");
}
