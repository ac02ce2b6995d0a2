#pragma once

#include "platform/geometry.h"

// Whether a picture of this size can be a skin: its keyboard, laid out for its height, lies on it
// well enough (see skin_fit.cpp). For sizes within maxPictureSide.
bool fitsAsSkin(Size picture);
