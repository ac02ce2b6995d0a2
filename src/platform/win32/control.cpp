/*
 * Links each control object to its window through a window property that holds the object's
 * pointer. This lets messages that reach a parent be handed to the control of the child they name.
 * routeToControl finds that control from the child handle in the message and calls its command,
 * notify, color or draw handler; an empty result means no control took the message. SystemControl
 * creates a standard child window and attaches itself to it.
 */
#include "platform/win32/control.h"

namespace win32 {

namespace {

constexpr const wchar_t* controlProperty = L"MarlowinControl";

// A null handle, or a window without the property, yields nullptr, so children without a control
// are passed over.
Control* controlOf(HWND window) {
    return window ? static_cast<Control*>(GetPropW(window, controlProperty)) : nullptr;
}

} // namespace

Control::~Control() {
    // The property is removed only while the window still exists, so a destroyed window's handle
    // is not used.
    if (attached_ && IsWindow(attached_)) RemovePropW(attached_, controlProperty);
}

void Control::attach(HWND window) {
    attached_ = window;
    // The property holds this pointer without owning it; the destructor removes it again.
    SetPropW(window, controlProperty, this);
}

void Control::fire() const {
    if (onEvent) onEvent();
}

std::optional<LRESULT> Control::command(WORD) {
    return std::nullopt;
}

std::optional<LRESULT> Control::notify(const NMHDR&) {
    return std::nullopt;
}

HBRUSH Control::color(HDC) {
    return nullptr;
}

bool Control::draw(const DRAWITEMSTRUCT&) {
    return false;
}

std::wstring Control::text() const {
    const HWND w = window();
    // One more than the length leaves room for the terminating null, and the result is then cut to
    // the count actually copied.
    std::wstring text(std::size_t(GetWindowTextLengthW(w)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(w, text.data(), int(text.size()))));
    return text;
}

void Control::setText(const std::wstring& text) {
    SetWindowTextW(window(), text.c_str());
}

void Control::setVisible(bool visible) {
    ShowWindow(window(), visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::visible() const {
    return (GetWindowLongPtrW(window(), GWL_STYLE) & WS_VISIBLE) != 0;
}

RECT placeInParent(HWND child) {
    RECT place;
    GetWindowRect(child, &place);
    // Maps both corners of the screen rectangle into the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::optional<LRESULT> routeToControl(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Menus and accelerators send lParam 0, which controlOf turns into nullptr, so only child
        // controls are reached.
        if (Control* c = controlOf(reinterpret_cast<HWND>(lParam))) return c->command(HIWORD(wParam));
        break;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (Control* c = controlOf(header.hwndFrom)) return c->notify(header);
        break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        // A control that returns no brush leaves the colouring to the default handling.
        if (Control* c = controlOf(reinterpret_cast<HWND>(lParam)))
            if (const HBRUSH brush = c->color(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_DRAWITEM: {
        // Menus (id 0) draw their items through their own owners.
        if (wParam == 0) break;
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Control* c = controlOf(item.hwndItem); c && c->draw(item)) return TRUE;
        break;
    }
    default:
        break;
    }
    return std::nullopt;
}

bool SystemControl::createWindow(const wchar_t* className, const ControlSetup& setup, DWORD style,
                                 DWORD exStyle) {
    const Rect& p = setup.place;
    // The control id travels in the menu parameter, as child windows take it.
    hwnd_ = CreateWindowExW(exStyle, className, setup.caption.c_str(),
                            WS_CHILD | WS_VISIBLE | (setup.tabStop ? WS_TABSTOP : 0u) | style, p.left, p.top,
                            p.width(), p.height(), setup.parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(setup.id)),
                            GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return false;
    attach(hwnd_);
    if (setup.font) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(setup.font), FALSE);
    return true;
}

} // namespace win32
