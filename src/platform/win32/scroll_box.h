#pragma once

#include "platform/geometry.h"
#include "platform/win32/control.h"
#include "platform/win32/window.h"

namespace win32 {

// A box that holds controls of a form's table over an area that may be larger than the box:
// scroll bars appear for what does not fit and move the controls under the box.
class ScrollBox : public Window, public Control {
  public:
    bool create(const ControlSetup& setup) override;
    HWND window() const override { return handle(); }

    void resize(Size size);
    // The area the controls cover, from the box's top-left corner; the view goes back there.
    void setContentSize(Size content);
    // The content's pixel at the box's top-left corner.
    Point position() const { return position_; }
    void scrollTo(Point at);

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void updateScrollBars();
    void scrolled(int bar, WORD request);

    Size content_;
    Point position_;
    bool updating_ = false;
};

// The width of a vertical scroll bar and the height of a horizontal one.
Size scrollBarSizes();

// Which scroll bars a box of this size needs to show all of the content (bars: the width of a
// vertical one, the height of a horizontal one); one bar may make the other needed.
struct ScrollBars {
    bool horizontal = false;
    bool vertical = false;
};
ScrollBars scrollBarsFor(Size content, Size box, Size bars);

// The size of a box that shows content whole, or, when the content is larger than room, as much
// of it as room holds with a scroll bar for each direction that does not fit.
Size scrollBoxSize(Size content, Size room, Size bars);

} // namespace win32
