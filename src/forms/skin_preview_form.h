#pragma once

#include "platform/win32/form.h"
#include "platform/win32/picture.h"
#include "platform/win32/scroll_box.h"

#include <string>

// The skin preview: a picture at its natural size in a window that fits it. A picture larger
// than the screen keeps its size; the window then fills the work area and scrolls over it.
class TShowSkinForm : public win32::Form {
  public:
    bool create(HWND owner);

    // Loads a BMP or JPEG file and fits the window to it, ready for showModal. An empty path, a
    // missing file or one that does not decode throws std::runtime_error naming it, and the
    // window keeps the picture it had.
    void showPicture(const std::string& path);

    win32::ScrollBox ScrollBox1;
    win32::Picture Image1;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};
