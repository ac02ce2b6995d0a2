#pragma once

#include "window_capture.h"

#include <windows.h>

#include <string>

namespace e2e {

// A text as the system draws it in a font, ink on paper, cut to the pixels its letters touch.
// Another process that draws the same text in the same font and colours shows these pixels.
Capture drawnText(const std::string& text, const LOGFONTW& font, Color ink, Color paper);

// Whether the picture shows the part somewhere, pixel for pixel.
bool shows(const Capture& picture, const Capture& part);

// The font menus are drawn in.
LOGFONTW menuFont();

} // namespace e2e
