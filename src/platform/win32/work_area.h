#pragma once

#include "platform/geometry.h"

namespace win32 {

// The work area of the monitor that shows most of the rectangle, or of the nearest one; the
// primary monitor's when Windows cannot tell.
Rect workAreaNear(Rect window);

} // namespace win32
