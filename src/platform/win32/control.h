#pragma once

#include "platform/geometry.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

namespace win32 {

// What a form's control table gives a control to create itself with.
struct ControlSetup {
    HWND parent = nullptr;
    Rect place; // in the parent's client pixels
    std::wstring caption;
    unsigned style = 0;   // ControlStyle flags
    HFONT font = nullptr; // the form's font, or its bold face when the row asks for it
    HBITMAP glyph = nullptr;
    bool tabStop = false;
    int id = 0; // unique within the form
};

// A child of a form. Its parent hands it the messages that a child sends its parent about
// itself (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM), so no form switches on control ids.
class Control {
  public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    virtual bool create(const ControlSetup& setup) = 0;
    virtual HWND window() const = 0;

    // The control's one event: a click, a changed choice; set by the form's table.
    std::function<void()> onEvent;

    // Each returns nullopt (or null) when the control leaves the message to the parent's default.
    virtual std::optional<LRESULT> command(WORD code);
    virtual std::optional<LRESULT> notify(const NMHDR& header);
    virtual HBRUSH color(HDC dc);
    virtual bool draw(const DRAWITEMSTRUCT& item);

    // Every control's text as the system holds it, so tests and screen readers see it.
    std::wstring text() const;
    void setText(const std::wstring& text);
    // A new caption from the form's table, in another language.
    virtual void setCaption(const std::wstring& text) { setText(text); }

    // Shown or hidden on its own; a control on a hidden form still counts as shown here.
    void setVisible(bool visible);
    bool visible() const;

  protected:
    // Makes the control reachable from its window; once it has one.
    void attach(HWND window);
    void fire() const;

  private:
    HWND attached_ = nullptr;
};

// Hands a child's message about itself to the Control that owns the child. Parents call it
// first in their window procedure.
std::optional<LRESULT> routeToControl(UINT message, WPARAM wParam, LPARAM lParam);

// Where a child window lies in its parent's client area.
RECT placeInParent(HWND child);

// A system control (STATIC, EDIT, BUTTON, ...): the wrapper does not own its window, the
// parent's destruction ends it.
class SystemControl : public Control {
  public:
    HWND window() const override { return hwnd_; }

  protected:
    bool createWindow(const wchar_t* className, const ControlSetup& setup, DWORD style, DWORD exStyle = 0);

  private:
    HWND hwnd_ = nullptr;
};

} // namespace win32
