#pragma once

#include "raster.h"

// The about box's banner, 275 x 106: the program's name over a row of keys, one of them lit as
// the launcher lights a key it is about to start.
Raster paintAboutBanner();
