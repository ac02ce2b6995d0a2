/*
 * Clamps a window's position on each axis independently so that it stays inside the work area.
 */
#include "platform/window_placement.h"

#include <algorithm>

namespace {

// With start 900 and length 300 within 0..1000 the result is 700. With length 1200 it is max(0,
// -200) = 0, because the low edge wins.
int keptInside(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

} // namespace

Point keptInside(Rect workArea, Point topLeft, Size size) {
    return {keptInside(topLeft.x, size.width, workArea.left, workArea.right),
            keptInside(topLeft.y, size.height, workArea.top, workArea.bottom)};
}
