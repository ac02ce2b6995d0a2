#pragma once

#include <windows.h>

#include <array>

namespace win32 {

// The system's colour chooser, starting from a colour; it keeps its custom colours between uses.
class ColorDialog {
  public:
    // The starting colour, and the chosen one once execute returns true.
    COLORREF color = 0;

    bool execute(HWND owner);

  private:
    std::array<COLORREF, 16> custom_ = [] {
        std::array<COLORREF, 16> white{};
        white.fill(0xFFFFFF);
        return white;
    }();
};

} // namespace win32
