#pragma once

#include "texts/ui_text.h"

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

// The text input box: a prompt over an edit box holding a preset text, with OK and Cancel.
// The text the user confirmed (UTF-8), or nullopt when the box was cancelled.
std::optional<std::string> inputQuery(HWND owner, Text caption, Text prompt, const std::string& preset);

} // namespace win32
