/*
 * A self-painted one-line text control. create stores the caption and alignment and makes the
 * child window. The setters store their values and invalidate only when a window exists, so they
 * may be called before create. On WM_PAINT the client is filled with the background and the
 * caption is drawn centred vertically. When shrinking is on and the caption is wider than the
 * client, a font scaled down to fit is used.
 */
#include "platform/win32/label.h"

#include "platform/win32/unique_handle.h"

namespace win32 {

bool Label::create(HWND parent, Rect place, const std::wstring& caption, Alignment alignment) {
    caption_ = caption;
    alignment_ = alignment;
    if (!createChild(L"MarlowinLabel", parent, {place.left, place.top, place.right, place.bottom},
                     WS_CLIPSIBLINGS))
        return false;
    // Painted here, and readable as any window's text, so tests and screen readers see it.
    SetWindowTextW(handle(), caption.c_str());
    return true;
}

void Label::setFont(HFONT font) {
    font_ = font;
    // Without a window the value is only kept, and the first paint uses it.
    if (handle()) InvalidateRect(handle(), nullptr, FALSE);
}

void Label::setColors(COLORREF background, COLORREF text) {
    background_ = background;
    text_ = text;
    if (handle()) InvalidateRect(handle(), nullptr, FALSE);
}

void Label::setCaption(const std::wstring& caption) {
    caption_ = caption;
    if (!handle()) return;
    SetWindowTextW(handle(), caption.c_str());
    InvalidateRect(handle(), nullptr, FALSE);
}

LRESULT Label::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Mouse messages that the watcher reports are consumed here with 0.
    if (mouse.report(message, lParam)) return 0;
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT:
        paint();
        return 0;
    default:
        return Window::handleMessage(message, wParam, lParam);
    }
}

void Label::paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(handle(), &ps);
    RECT client;
    GetClientRect(handle(), &client);
    const UniqueBrush brush(CreateSolidBrush(background_));
    FillRect(dc, &client, brush.get());
    // fitting is declared before selected, so selected is destroyed first and restores the old
    // font before the temporary font is deleted. An empty fitting means font_ is used unchanged.
    const UniqueFont fitting = fittingFont(dc, client.right);
    const Selection selected(dc, fitting ? fitting.get() : font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text_);
    const UINT format =
        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (alignment_ == Alignment::centre ? DT_CENTER : DT_LEFT);
    DrawTextW(dc, caption_.c_str(), int(caption_.size()), &client, format);
    EndPaint(handle(), &ps);
}

UniqueFont Label::fittingFont(HDC dc, int width) const {
    // No scaled font without shrinking, without a caption or without any width to fit.
    if (!shrinkToFit_ || caption_.empty() || width <= 0) return UniqueFont();
    SIZE extent{};
    {
        const Selection selected(dc, font_);
        GetTextExtentPoint32W(dc, caption_.c_str(), int(caption_.size()), &extent);
    }
    LOGFONTW font{};
    // A caption that already fits, or a font whose description cannot be read, keeps font_.
    if (extent.cx <= width || !GetObjectW(font_, sizeof font, &font)) return UniqueFont();
    // Heights are negative for character heights; the smaller size keeps the sign.
    font.lfHeight = LONG(double(font.lfHeight) * width / extent.cx);
    // A width of 0 lets the system pick character widths to match the new height.
    font.lfWidth = 0;
    return UniqueFont(CreateFontIndirectW(&font));
}

} // namespace win32
