/*
 * A self-painted coloured area with an optional caption. Created on its own, it draws its caption
 * at a given point. Created from a form's ControlSetup, it becomes a control parent, is attached
 * with its window, and centres its caption. handleMessage first offers each message to
 * routeToControl, then handles control colours, keeps the caption in step with the window text,
 * paints, and passes mouse presses and moves to the callbacks.
 */
#include "platform/win32/panel.h"

#include "platform/win32/control_table.h"
#include "platform/win32/unique_handle.h"

namespace win32 {

bool Panel::create(HWND parent, Rect place, const std::wstring& caption, Point captionAt) {
    return createPanel(parent, place, caption, captionAt, 0);
}

bool Panel::create(const ControlSetup& setup) {
    // The flatPanel bit turns the raised edge off; the centred caption is used only on this path.
    raised_ = !(setup.style & flatPanel);
    centred_ = true;
    if (setup.font) font_ = setup.font;
    // WS_EX_CONTROLPARENT lets Tab move into the controls on the panel.
    if (!createPanel(setup.parent, setup.place, setup.caption, {}, WS_EX_CONTROLPARENT)) return false;
    // attach is given the handle only after the window was created.
    attach(handle());
    return true;
}

bool Panel::createPanel(HWND parent, Rect place, const std::wstring& caption, Point captionAt,
                        DWORD exStyle) {
    caption_ = caption;
    captionAt_ = captionAt;
    if (!createChild(L"MarlowinPanel", parent, {place.left, place.top, place.right, place.bottom},
                     WS_CLIPSIBLINGS | WS_CLIPCHILDREN, exStyle))
        return false;
    // Readable as any window's text.
    SetWindowTextW(handle(), caption.c_str());
    return true;
}

void Panel::setColors(COLORREF background, COLORREF text) {
    background_ = background;
    text_ = text;
    if (handle()) InvalidateRect(handle(), nullptr, TRUE);
}

void Panel::setCaption(const std::wstring& caption) {
    caption_ = caption;
    if (handle()) SetWindowTextW(handle(), caption.c_str());
}

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that a control takes are answered by it; only the rest reach the cases below.
    if (const auto routed = routeToControl(message, wParam, lParam)) return *routed;
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // What lies on the panel lies on its colour.
        SetBkColor(reinterpret_cast<HDC>(wParam), background_);
        // A new brush replaces the last one. It is kept as a member because the system paints with
        // it after this returns.
        brush_.reset(CreateSolidBrush(background_));
        return reinterpret_cast<LRESULT>(brush_.get());
    case WM_SETTEXT:
        // Painted here, so a new text must reach the paint too.
        caption_ = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
        InvalidateRect(handle(), nullptr, TRUE);
        // The default handling stores the window text.
        return Window::handleMessage(message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // Presses are answered with 0 whether or not a callback is set.
        if (onMouseDown) onMouseDown(message);
        return 0;
    case WM_MOUSEMOVE:
        if (onMouseMove) onMouseMove();
        return 0;
    default:
        return Window::handleMessage(message, wParam, lParam);
    }
}

void Panel::paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(handle(), &ps);
    const UniqueBrush brush(CreateSolidBrush(background_));
    RECT client;
    GetClientRect(handle(), &client);
    FillRect(dc, &client, brush.get());
    // The raised edge is drawn over the filled client area.
    if (raised_) DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    if (!caption_.empty()) {
        const Selection selected(dc, font_);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, text_);
        // Centred puts the caption in the middle of the client area; otherwise it starts at
        // captionAt_ in client coordinates.
        if (centred_)
            DrawTextW(dc, caption_.c_str(), int(caption_.size()), &client,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        else
            TextOutW(dc, captionAt_.x, captionAt_.y, caption_.c_str(), int(caption_.size()));
    }
    EndPaint(handle(), &ps);
}

} // namespace win32
