#pragma once

#include "platform/geometry.h"

#include <windows.h>

namespace win32 {

// The largest client area the window can have with its frame on the work area of the monitor it
// would be shown on: the one of the active window, as a modal form is placed over it.
Size largestClientSize(HWND window);

// Sizes the window, frame and all, so that its client area is exactly client.
void setClientSize(HWND window, Size client);

} // namespace win32
