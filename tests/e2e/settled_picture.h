#pragma once

#include "window_capture.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <vector>

// For the timing programs: when a window's 681 x 201 picture shows what it settles on.
namespace e2e {

std::vector<Color> pictureOf(const Capture& capture);

// The picture the window shows once it has not changed for a second; throws when it keeps changing.
std::vector<Color> settledPictureOf(HWND window);

// Whether the window shows the settled picture, but for a few pixels (99.5 % the same).
bool showsSettledPicture(HWND window, const std::vector<Color>& settled);

double median(std::vector<double> values);

// A file in the folder of this program.
std::filesystem::path besideThisProgram(const wchar_t* name);

} // namespace e2e
