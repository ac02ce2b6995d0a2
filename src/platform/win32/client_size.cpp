#include "platform/win32/client_size.h"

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
    const HMONITOR monitor = active && IsWindowVisible(active)
                                 ? MonitorFromWindow(active, MONITOR_DEFAULTTONEAREST)
                                 : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const Size frame = frameOf(window);
    return {info.rcWork.right - info.rcWork.left - frame.width,
            info.rcWork.bottom - info.rcWork.top - frame.height};
}

void setClientSize(HWND window, Size client) {
    const Size frame = frameOf(window);
    SetWindowPos(window, nullptr, 0, 0, client.width + frame.width, client.height + frame.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
