#pragma once

#include "platform/win32/control.h"
#include "platform/win32/dib_canvas.h"
#include "platform/win32/window.h"

namespace win32 {

// A child window that shows a picture kept in a DIB: whatever is drawn on its canvas stays and
// is repainted from there.
class PictureBox : public Window, public Control {
  public:
    explicit PictureBox(Size size) : canvas(size) {}
    bool create(HWND parent, Point at);
    // In a form's table: at the row's place, which is the canvas's size.
    bool create(const ControlSetup& setup) override;
    HWND window() const override { return handle(); }
    // Shows what was drawn on the canvas directly, not through copyFrom.
    void refresh();

    DibCanvas canvas;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void paint();
};

} // namespace win32
