#include "platform/win32/static_label.h"

#include "platform/win32/control_table.h"
#include "platform/win32/unique_handle.h"

namespace win32 {

namespace {

constexpr COLORREF linkBlue = 0xFF0000;

DWORD alignmentOf(unsigned style) {
    if (style & alignRight) return SS_RIGHT;
    if (style & alignCentre) return SS_CENTER;
    return SS_LEFT;
}

// The size a text takes in a font on the screen: its width and the font's line height.
Size textSize(HFONT font, const std::wstring& text) {
    const HDC screen = GetDC(nullptr);
    SIZE extent{};
    TEXTMETRICW metrics{};
    {
        const Selection selected(screen, font ? font : GetStockObject(DEFAULT_GUI_FONT));
        GetTextExtentPoint32W(screen, text.c_str(), int(text.size()), &extent);
        GetTextMetricsW(screen, &metrics);
    }
    ReleaseDC(nullptr, screen);
    return {extent.cx, metrics.tmHeight};
}

bool placedWithoutSize(const ControlSetup& setup) {
    return setup.place.width() <= 0 || setup.place.height() <= 0;
}

// A label placed without a size takes the size of its text, as an auto-sized label does.
ControlSetup sizedToText(ControlSetup setup) {
    if (!placedWithoutSize(setup)) return setup;
    const Size size = textSize(setup.font, setup.caption);
    setup.place.right = setup.place.left + size.width;
    setup.place.bottom = setup.place.top + size.height;
    return setup;
}

} // namespace

bool StaticLabel::create(const ControlSetup& given) {
    sizedToText_ = placedWithoutSize(given);
    const ControlSetup setup = sizedToText(given);
    // SS_NOTIFY: clicks, and the pointer messages that enter and leave come from them. One line
    // unless asked to wrap: a caption longer than its place ends in an ellipsis instead of
    // wrapping out of sight.
    const DWORD style = alignmentOf(setup.style) | SS_NOPREFIX | SS_NOTIFY |
                        (setup.style & wrapText ? 0u : DWORD(SS_ENDELLIPSIS));
    if (!createWindow(WC_STATICW, setup, style)) return false;
    if (setup.style & linkText) {
        text_ = linkBlue;
        pointer.setCursor(IDC_HAND);
    }
    return pointer.attach(window());
}

void StaticLabel::setColors(std::optional<COLORREF> background, COLORREF text) {
    background_ = background;
    brush_.reset(background ? CreateSolidBrush(*background) : nullptr);
    text_ = text;
    InvalidateRect(window(), nullptr, TRUE);
}

void StaticLabel::setTextColor(COLORREF text) {
    text_ = text;
    InvalidateRect(window(), nullptr, TRUE);
}

void StaticLabel::setCaption(const std::wstring& text) {
    setText(text);
    if (!sizedToText_) return;
    const Size size = textSize(reinterpret_cast<HFONT>(SendMessageW(window(), WM_GETFONT, 0, 0)), text);
    SetWindowPos(window(), nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window(), nullptr, TRUE);
}

std::optional<LRESULT> StaticLabel::command(WORD code) {
    if (code != STN_CLICKED) return std::nullopt;
    fire();
    return 0;
}

HBRUSH StaticLabel::color(HDC dc) {
    SetTextColor(dc, text_);
    if (!background_) return nullptr; // the parent's colour, which the parent sets
    SetBkColor(dc, *background_);
    return brush_.get();
}

} // namespace win32
