#include "platform/win32/static_label.h"

#include "platform/win32/control_table.h"

namespace win32 {

namespace {

constexpr COLORREF linkBlue = 0xFF0000;

DWORD alignmentOf(unsigned style) {
    if (style & alignRight) return SS_RIGHT;
    if (style & alignCentre) return SS_CENTER;
    return SS_LEFT;
}

} // namespace

bool StaticLabel::create(const ControlSetup& setup) {
    // SS_NOTIFY: clicks, and the pointer messages that enter and leave come from them. One line:
    // a caption longer than its place ends in an ellipsis instead of wrapping out of sight.
    const DWORD style = alignmentOf(setup.style) | SS_NOPREFIX | SS_NOTIFY | SS_ENDELLIPSIS;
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
