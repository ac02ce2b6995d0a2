#pragma once

#include "platform/geometry.h"
#include "platform/win32/control.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window.h"

#include <functional>
#include <string>

namespace win32 {

// A flat coloured area with an optional one-line caption; presses on it are reported so the
// form can let the user drag the window by it. In a form it holds controls of the form's table:
// what they send their parent reaches them, and Tab goes through them.
class Panel : public Window, public Control {
  public:
    bool create(HWND parent, Rect place, const std::wstring& caption = {}, Point captionAt = {});
    bool create(const ControlSetup& setup) override;
    HWND window() const override { return handle(); }
    void setColors(COLORREF background, COLORREF text);
    void setCaption(const std::wstring& caption) override;

    // Button (WM_LBUTTONDOWN, WM_RBUTTONDOWN or WM_MBUTTONDOWN) pressed on the panel.
    std::function<void(UINT button)> onMouseDown;
    std::function<void()> onMouseMove;

  protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    bool createPanel(HWND parent, Rect place, const std::wstring& caption, Point captionAt, DWORD exStyle);
    void paint();

    COLORREF background_ = GetSysColor(COLOR_BTNFACE);
    UniqueBrush brush_;   // what the controls on the panel are drawn on
    bool raised_ = false; // a form's panel shows a raised edge
    COLORREF text_ = GetSysColor(COLOR_BTNTEXT);
    std::wstring caption_;
    Point captionAt_;
    // In a form: the caption centred, in the row's font.
    bool centred_ = false;
    HFONT font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
};

} // namespace win32
