#pragma once

#include "platform/geometry.h"

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// Every window below the parent, at any depth, whose class is the given one.
std::vector<HWND> descendantsOfClass(HWND parent, const std::string& className);

// The control below the dialog, at any depth, of the class at the place (client pixels of the
// control's own parent, as a form's table gives it); throws naming what is there when none is.
HWND controlAt(HWND dialog, const std::string& className, Rect place);
// The same by the top-left corner alone, for a control that sizes itself (a label that takes its
// text's size, a number box beside its arrows).
HWND controlAt(HWND dialog, const std::string& className, Point topLeft);

// The text of a control of another process. Asked with WM_GETTEXT: for another process
// GetWindowText reads only what the system keeps of the window's title, which an edit box's
// typing does not change.
std::string controlText(HWND control);
void setControlText(HWND control, const std::string& text);

// The entries of a combo box of another process, and the index of the selected one (-1: none).
std::vector<std::string> comboBoxItems(HWND comboBox);
int comboBoxSelection(HWND comboBox);

bool isChecked(HWND checkBox);

// Where the keyboard focus is in the thread that owns the window; null when that thread has none.
HWND focusedWindowOf(HWND window);

// Waits until the window is hidden (or gone).
bool waitUntilHidden(HWND window, std::chrono::milliseconds limit = 5s);

} // namespace e2e
