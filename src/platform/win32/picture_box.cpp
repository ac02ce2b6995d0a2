/*
 * Displays a DibCanvas in a child window. The canvas's change hook and refresh() both invalidate
 * the window, and WM_PAINT copies only the invalid rectangle from the canvas's DC to the screen.
 * Background erasing is suppressed, so each pixel comes from that copy alone.
 */
#include "platform/win32/picture_box.h"

namespace win32 {

bool PictureBox::create(HWND parent, Point at) {
    const Size size = canvas.size();
    canvas.onChanged = [this] {
        if (handle()) InvalidateRect(handle(), nullptr, FALSE);
    };
    // The window takes the canvas's size at creation: placed at (10,20) with a 64x48 canvas, its
    // rectangle is {10,20,74,68}.
    return createChild(L"MarlowinPicture", parent, {at.x, at.y, at.x + size.width, at.y + size.height});
}

bool PictureBox::create(const ControlSetup& setup) {
    if (!create(setup.parent, {setup.place.left, setup.place.top})) return false;
    attach(handle());
    return true;
}

void PictureBox::refresh() {
    if (handle()) InvalidateRect(handle(), nullptr, FALSE);
}

LRESULT PictureBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the picture covers every pixel
    case WM_PAINT:
        paint();
        return 0;
    default:
        return Window::handleMessage(message, wParam, lParam);
    }
}

void PictureBox::paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(handle(), &ps);
    const RECT& r = ps.rcPaint;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, canvas.dc(), r.left, r.top, SRCCOPY);
    EndPaint(handle(), &ps);
}

} // namespace win32
