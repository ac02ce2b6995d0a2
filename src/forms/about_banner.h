#pragma once

#include <span>

// The about box's banner: a 275 x 106 JPEG picture with the program's name, painted at build time.
std::span<const unsigned char> aboutBannerJpeg();
