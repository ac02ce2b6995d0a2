#include "keyboard/skin_fit.h"

#include "keyboard/layout.h"

#include <algorithm>
#include <cstdint>

// The layout puts the keys where they lie on a picture of this height, and each key keeps a copy
// of the picture under it. Keys may hang over the right edge (a picture cut off before the
// numeric block, a photo), but on a picture narrower than a third of its keyboard most keys find
// nothing to copy, and as the key size follows the height alone their copies grow without bound:
// a picture 1 pixel wide and 8000 high would ask for 650 MB of them.
bool fitsAsSkin(Size picture) {
    const auto keys = layoutKeys(picture.height);
    const int keyboardWidth = std::max_element(keys.begin(), keys.end(), [](const Rect& a, const Rect& b) {
                                  return a.right < b.right;
                              })->right;
    return 3 * std::int64_t(picture.width) >= keyboardWidth;
}
