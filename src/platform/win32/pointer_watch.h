#pragma once

#include "platform/win32/window_subclass.h"

#include <windows.h>

#include <functional>

namespace win32 {

// Reports the pointer entering and leaving a window (TrackMouseEvent), and can give the window
// a cursor of its own. Any control can carry one.
class PointerWatch {
  public:
    std::function<void()> onEnter;
    std::function<void()> onLeave;

    bool attach(HWND window);
    // A system cursor (IDC_HAND, ...) while the pointer is over the window; null: the window's own.
    void setCursor(const wchar_t* systemCursor) { cursor_ = systemCursor; }
    bool inside() const { return inside_; }

  private:
    std::optional<LRESULT> watch(HWND window, UINT message);

    WindowSubclass subclass_;
    const wchar_t* cursor_ = nullptr;
    bool inside_ = false;
};

} // namespace win32
