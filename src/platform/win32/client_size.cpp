#include "platform/win32/client_size.h"

#include "platform/win32/work_area.h"

namespace win32 {

namespace {

// How much wider and higher the window is than its client area.
Size frameOf(HWND window) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace

Size largestClientSize(HWND window) {
    const HWND active = GetActiveWindow();
    RECT over{0, 0, 1, 1}; // on the primary monitor, which holds the screen's origin
    if (active && IsWindowVisible(active)) GetWindowRect(active, &over);
    const Rect work = workAreaNear({over.left, over.top, over.right, over.bottom});
    const Size frame = frameOf(window);
    return {work.width() - frame.width, work.height() - frame.height};
}

void setClientSize(HWND window, Size client) {
    const Size frame = frameOf(window);
    SetWindowPos(window, nullptr, 0, 0, client.width + frame.width, client.height + frame.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
