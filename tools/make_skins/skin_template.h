#pragma once

#include "raster.h"

// A picture for drawing a skin on: every key of the layout at the given height as an outline
// exactly on its rectangle, with its name and its number in setting.ini. Keys that can be bound
// are tinted, with a lighter square where their icon shows; the others are grey.
Raster paintSkinTemplate(int height);
