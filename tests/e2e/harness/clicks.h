#pragma once

#include "bounded_wait.h"
#include "synthetic_input.h"

#include "platform/geometry.h"

#include <windows.h>

namespace e2e {

// The middle of a window on the screen.
Point centreOnScreen(HWND window);

// A left click on the middle of a control. A click that comes before Wine has mapped the
// control's window is lost: it is clicked once more then, as a user would. True once the click
// has had its effect.
template <typename Effect> bool clickUntil(HWND control, Effect effect) {
    leftClickAt(centreOnScreen(control));
    if (waitUntil(3s, effect)) return true;
    leftClickAt(centreOnScreen(control));
    return waitUntil(5s, effect);
}

} // namespace e2e
