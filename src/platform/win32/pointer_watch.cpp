/*
 * Watches a window's messages through a subclass to report the pointer entering and leaving and to
 * set a cursor; inside_ records whether a leave notice is pending. Returning nullopt passes the
 * message on.
 */
#include "platform/win32/pointer_watch.h"

namespace win32 {

bool PointerWatch::attach(HWND window) {
    return subclass_.attach(window,
                            [this, window](UINT message, WPARAM, LPARAM) { return watch(window, message); });
}

std::optional<LRESULT> PointerWatch::watch(HWND window, UINT message) {
    switch (message) {
    case WM_MOUSEMOVE:
        if (!inside_) {
            // Tracking ends after each WM_MOUSELEAVE, so the first move after re-entering asks for
            // it again.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
            inside_ = TrackMouseEvent(&track) != FALSE;
            if (onEnter) onEnter();
        }
        break;
    case WM_MOUSELEAVE:
        inside_ = false;
        if (onLeave) onLeave();
        break;
    case WM_SETCURSOR:
        if (cursor_) {
            SetCursor(LoadCursorW(nullptr, cursor_));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace win32
