#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The hint windows of one form: white, as every hint of the program.
class ToolTips {
  public:
    ToolTips() = default;
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // Shows text (UTF-8) while the pointer rests on tool, a child of owner.
    bool add(HWND owner, HWND tool, const std::string& text);
    // A new text for a tool's hint.
    void setText(HWND owner, HWND tool, const std::string& text);
    // The hint of a tool; empty when it has none.
    std::wstring textOf(HWND owner, HWND tool) const;
    HWND window() const { return window_; }

  private:
    HWND window_ = nullptr; // owned by the form: destroyed with it
};

} // namespace win32
