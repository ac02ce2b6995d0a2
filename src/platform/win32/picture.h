#pragma once

#include "platform/bitmap.h"
#include "platform/win32/control.h"
#include "platform/win32/pointer_watch.h"

#include <cstdint>
#include <vector>

namespace win32 {

// A picture control (an owner-drawn STATIC) that shows a picture at its natural size from the
// top-left corner, or stretched over the whole control. Its event: a click.
class Picture : public SystemControl {
  public:
    enum class Fit { natural, stretched };

    bool create(const ControlSetup& setup) override;
    std::optional<LRESULT> command(WORD code) override;
    bool draw(const DRAWITEMSTRUCT& item) override;

    void show(const Bitmap& picture, Fit fit);
    void clear();
    Size pictureSize() const { return {width_, height_}; }
    // What shows where the picture does not reach.
    void setBackground(COLORREF color);
    void resize(Size size);

    PointerWatch pointer;

  private:
    std::vector<std::uint32_t> pixels_; // in the DIB's byte order, converted once
    int width_ = 0;
    int height_ = 0;
    Fit fit_ = Fit::natural;
    COLORREF background_ = GetSysColor(COLOR_BTNFACE);
};

} // namespace win32
