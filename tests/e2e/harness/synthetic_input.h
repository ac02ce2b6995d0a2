#pragma once

#include "platform/geometry.h"

#include <windows.h>

#include <string_view>

namespace e2e {

// Input as the keyboard and the mouse would give it (SendInput), to whatever window the system
// sends it: the keys to the foreground window, the mouse to the window under the pointer.
// Throws when the system refuses the input.

// A key-down; sent again while the key is down, it is an automatic repeat.
void keyDown(WORD virtualKey);
void keyUp(WORD virtualKey);
void tapKey(WORD virtualKey);
// A key pressed while a modifier (VK_SHIFT, VK_CONTROL) is held.
void tapKeyWith(WORD modifier, WORD virtualKey);
// Characters as a keyboard would type them, whatever the keyboard layout (UTF-8 text).
void typeText(std::string_view text);

// Moves the pointer to a point of the screen, as a mouse move reports it.
void movePointerTo(Point screen);
void leftButtonDown();
void leftButtonUp();
void leftClickAt(Point screen);
void rightClickAt(Point screen);

// Puts the pointer at a point for good: under Wine a window that asks where the pointer is after
// a pause in the input is told where the X pointer is, which SetCursorPos moves only once the
// request has reached the X server. Returns once this process reads the point back after such a
// pause, or throws.
void placePointer(Point screen);

} // namespace e2e
