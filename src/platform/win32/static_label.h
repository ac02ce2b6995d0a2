#pragma once

#include "platform/win32/control.h"
#include "platform/win32/pointer_watch.h"
#include "platform/win32/unique_handle.h"

#include <optional>

namespace win32 {

// A line of text (STATIC): aligned as its row says, in its own colours or on the form's, and
// telling when it is clicked and when the pointer enters and leaves it.
class StaticLabel : public SystemControl {
  public:
    bool create(const ControlSetup& setup) override;
    // A background of its own; without one the label lies on its parent's colour.
    void setColors(std::optional<COLORREF> background, COLORREF text);
    void setTextColor(COLORREF text);
    COLORREF textColor() const { return text_; }

    // A label made to the size of its text takes the size of its new one.
    void setCaption(const std::wstring& text) override;

    std::optional<LRESULT> command(WORD code) override;
    HBRUSH color(HDC dc) override;

    PointerWatch pointer;

  private:
    bool sizedToText_ = false;
    std::optional<COLORREF> background_;
    UniqueBrush brush_;
    COLORREF text_ = GetSysColor(COLOR_WINDOWTEXT);
};

} // namespace win32
