/*
 * Sends key presses, typed text and mouse moves and clicks as SendInput events, each through one
 * helper that throws when the system inserts none. Key events carry both the virtual key and its
 * scan code, and the extended flag for the keys isExtended lists. Typed text goes as UTF-16 units
 * with KEYEVENTF_UNICODE, so no keyboard layout takes part. Pointer moves become absolute
 * coordinates normalised over the primary screen, while placePointer uses SetCursorPos and polls
 * until the point reads back.
 */
#include "synthetic_input.h"

#include "platform/win32/wide_text.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace e2e {

namespace {

// SendInput returns how many events it inserted; with one event, anything but 1 means it was
// blocked, and GetLastError goes into the message.
void send(INPUT input) {
    if (SendInput(1, &input, sizeof input) != 1)
        throw std::runtime_error("SendInput refused the input: error " + std::to_string(GetLastError()));
}

// These keys share scan codes with keypad keys and are told apart only by the extended flag;
// without it, VK_LEFT's scan code would read as the keypad's 4.
bool isExtended(WORD virtualKey) {
    switch (virtualKey) {
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

INPUT keyInput(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    // The scan code goes with the virtual key, for receivers that read the scan code from the
    // message's lParam.
    input.ki.wScan = WORD(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (isExtended(virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

INPUT mouseInput(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// Absolute mouse coordinates run from 0 to 65535 over the primary screen; the system takes
// floor(value * size / 65536), so rounding up lands on the pixel itself.
LONG normalised(int pixel, int screenSize) {
    // The 64-bit product keeps pixel * 65536 from overflowing. For example, pixel 1023 on a
    // 1024-wide screen gives 67044351 / 1024 = 65472, and the system maps that back to 65472 *
    // 1024 / 65536 = 1023.
    return LONG((std::int64_t(pixel) * 65536 + screenSize - 1) / screenSize);
}

} // namespace

void keyDown(WORD virtualKey) {
    send(keyInput(virtualKey, false));
}

void keyUp(WORD virtualKey) {
    send(keyInput(virtualKey, true));
}

void tapKey(WORD virtualKey) {
    keyDown(virtualKey);
    keyUp(virtualKey);
}

void tapKeyWith(WORD modifier, WORD virtualKey) {
    keyDown(modifier);
    // The modifier stays down across both the key's down and up, so the receiver sees it held for
    // the whole press.
    tapKey(virtualKey);
    keyUp(modifier);
}

void typeText(std::string_view text) {
    // A character outside the Basic Multilingual Plane becomes two surrogate units, each sent as
    // its own down and up.
    for (const wchar_t unit : win32::toWide(text))
        for (const DWORD up : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE, wVk stays 0 and wScan carries the UTF-16 unit; the system
            // delivers it as a VK_PACKET key.
            input.ki.wScan = WORD(unit);
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
            send(input);
        }
}

void movePointerTo(Point screen) {
    // MOUSEEVENTF_ABSOLUTE makes dx and dy a position in the normalised range rather than a
    // relative motion.
    INPUT input = mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    input.mi.dx = normalised(screen.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = normalised(screen.y, GetSystemMetrics(SM_CYSCREEN));
    send(input);
}

void leftButtonDown() {
    send(mouseInput(MOUSEEVENTF_LEFTDOWN));
}

void leftButtonUp() {
    send(mouseInput(MOUSEEVENTF_LEFTUP));
}

void leftClickAt(Point screen) {
    movePointerTo(screen);
    leftButtonDown();
    leftButtonUp();
}

void rightClickAt(Point screen) {
    movePointerTo(screen);
    send(mouseInput(MOUSEEVENTF_RIGHTDOWN));
    send(mouseInput(MOUSEEVENTF_RIGHTUP));
}

void placePointer(Point screen) {
    SetCursorPos(screen.x, screen.y);
    POINT now{};
    // There are up to 20 checks 150 ms apart, about 3 s in all, and each failed check sets the
    // position again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Longer than the pause after which Wine asks the X server (100 ms).
        Sleep(150);
        if (GetCursorPos(&now) && now.x == screen.x && now.y == screen.y) return;
        SetCursorPos(screen.x, screen.y);
    }
    // now holds the last point read back, or 0,0 if no read succeeded.
    throw std::runtime_error("the pointer does not stay at " + std::to_string(screen.x) + "," +
                             std::to_string(screen.y) + " but goes to " + std::to_string(now.x) + "," +
                             std::to_string(now.y));
}

} // namespace e2e
