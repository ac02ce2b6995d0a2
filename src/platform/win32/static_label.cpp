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

// A label placed without a size takes the size of its text, as an auto-sized label does.
ControlSetup sizedToText(ControlSetup setup) {
    if (setup.place.width() > 0 && setup.place.height() > 0) return setup;
    const HDC screen = GetDC(nullptr);
    SIZE extent{};
    TEXTMETRICW metrics{};
    {
        const Selection selected(screen, setup.font ? setup.font : GetStockObject(DEFAULT_GUI_FONT));
        GetTextExtentPoint32W(screen, setup.caption.c_str(), int(setup.caption.size()), &extent);
        GetTextMetricsW(screen, &metrics);
    }
    ReleaseDC(nullptr, screen);
    setup.place.right = setup.place.left + extent.cx;
    setup.place.bottom = setup.place.top + metrics.tmHeight;
    return setup;
}

} // namespace

bool StaticLabel::create(const ControlSetup& given) {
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
