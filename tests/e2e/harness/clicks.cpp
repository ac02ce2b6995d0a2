/*
 * Computes a window's centre on the screen, for clicks aimed at its middle.
 */
#include "clicks.h"

namespace e2e {

Point centreOnScreen(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace e2e
