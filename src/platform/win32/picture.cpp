/*
 * An owner-drawn STATIC that shows a Bitmap. show converts the pixels once into DIB order and
 * keeps the size and fit, then invalidates. draw fills the background when there is no picture.
 * Otherwise it either stretches the whole picture over the area or copies it at its natural size
 * from the top-left corner, filling only the uncovered parts. SS_NOTIFY brings STN_CLICKED, which
 * command fires as the event.
 */
#include "platform/win32/picture.h"

#include "platform/win32/unique_handle.h"

#include <algorithm>

namespace win32 {

bool Picture::create(const ControlSetup& setup) {
    if (!createWindow(WC_STATICW, setup, SS_OWNERDRAW | SS_NOTIFY)) return false;
    // create succeeds only when the pointer watch attaches too.
    return pointer.attach(window());
}

std::optional<LRESULT> Picture::command(WORD code) {
    if (code != STN_CLICKED) return std::nullopt;
    fire();
    return 0;
}

void Picture::show(const Bitmap& picture, Fit fit) {
    width_ = picture.width();
    height_ = picture.height();
    fit_ = fit;
    // Sized first, so the transform can write each element.
    pixels_.resize(picture.pixels().size());
    // A DIB pixel is 0x00RRGGBB; a Color is 0x00BBGGRR.
    std::transform(picture.pixels().begin(), picture.pixels().end(), pixels_.begin(),
                   [](std::uint32_t c) { return (c & 0x0000FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu); });
    InvalidateRect(window(), nullptr, FALSE);
}

void Picture::clear() {
    pixels_.clear();
    // An empty pixels_ makes draw fill the background only.
    width_ = height_ = 0;
    InvalidateRect(window(), nullptr, FALSE);
}

void Picture::setBackground(COLORREF color) {
    background_ = color;
    InvalidateRect(window(), nullptr, FALSE);
}

void Picture::resize(Size size) {
    // Changes only the size; the position and z-order stay.
    SetWindowPos(window(), nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window(), nullptr, FALSE);
}

bool Picture::draw(const DRAWITEMSTRUCT& item) {
    const RECT& area = item.rcItem;
    const UniqueBrush background(CreateSolidBrush(background_));
    if (pixels_.empty()) {
        FillRect(item.hDC, &area, background.get());
        return true;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    // A negative height makes the rows run top-down, matching pixels_.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (fit_ == Fit::stretched) {
        SetStretchBltMode(item.hDC, HALFTONE);
        // The whole picture is scaled to the area, whatever its proportions.
        StretchDIBits(item.hDC, area.left, area.top, width, height, 0, 0, width_, height_, pixels_.data(),
                      &info, DIB_RGB_COLORS, SRCCOPY);
        return true;
    }
    // Only what the picture leaves free is filled: no flicker under it.
    const RECT right{area.left + width_, area.top, area.right, area.bottom};
    const RECT below{area.left, area.top + height_, area.left + width_, area.bottom};
    if (right.left < right.right) FillRect(item.hDC, &right, background.get());
    if (below.top < below.bottom) FillRect(item.hDC, &below, background.get());
    SetDIBitsToDevice(item.hDC, area.left, area.top, DWORD(width_), DWORD(height_), 0, 0, 0, UINT(height_),
                      pixels_.data(), &info, DIB_RGB_COLORS);
    return true;
}

} // namespace win32
