#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32 {

// The text input box: a prompt over an edit box holding a preset text, with OK and Cancel.
// The text the user confirmed, or nullopt when the box was cancelled. Texts are UTF-8.
std::optional<std::string> inputQuery(HWND owner, const std::string& caption, const std::string& prompt,
                                      const std::string& preset);

} // namespace win32
