#pragma once

#include "platform/dialogs.h"

#include <windows.h>

#include <string>

namespace win32 {

// The program's file name without folder and extension: the caption of its message boxes.
std::wstring programTitle();

} // namespace win32

// Message boxes captioned with the program's name.
class Win32Dialogs final : public Dialogs {
  public:
    // The window the boxes are modal to; none makes them modal to the whole thread.
    void setOwner(HWND owner) { owner_ = owner; }

    void showMessage(const std::string& text) override;

  private:
    HWND owner_ = nullptr;
};
