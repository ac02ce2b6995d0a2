/*
 * Converts a rectangle to Windows form, asks for the work area of the monitor nearest to it, and
 * converts the result back.
 */
#include "platform/win32/work_area.h"

#include <windows.h>

namespace win32 {

Rect workAreaNear(Rect window) {
    const RECT r{window.left, window.top, window.right, window.bottom};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT work;
    // MONITOR_DEFAULTTONEAREST always names some monitor, so the system work area is used only
    // when GetMonitorInfoW fails.
    if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor))
        work = monitor.rcWork;
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right, work.bottom};
}

} // namespace win32
