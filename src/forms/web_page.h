#pragma once

#include <windows.h>

#include <string>

// Opens an address (a web page, a mailto: link) in the user's browser or mail program, with the
// shell's "open", over owner. Whether that worked is not looked at.
void openWebPage(HWND owner, const std::string& address);
