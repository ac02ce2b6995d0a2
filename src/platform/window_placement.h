#pragma once

#include "platform/geometry.h"

// Where a window of this size at topLeft goes so that it lies wholly in the work area, moved no
// further than that; a window larger than the area keeps its top-left corner in it.
Point keptInside(Rect workArea, Point topLeft, Size size);
