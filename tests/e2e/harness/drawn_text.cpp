/*
 * Draws a text off screen the way the system would, and searches for those exact pixels in
 * captures of other windows. drawnText measures the text, paints it on a filled background with a
 * four-pixel margin, captures the bitmap and crops it to the inked pixels. shows then slides that
 * crop over a picture. menuFont supplies the system's menu font, so the drawn text can match what
 * a menu draws.
 */
#include "drawn_text.h"

#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

#include <stdexcept>

namespace e2e {

namespace {

// The area must lie inside the picture; an empty area gives a 0x0 capture with no pixels.
Capture crop(const Capture& picture, Rect area) {
    Capture part;
    part.width = area.width();
    part.height = area.height();
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            part.pixels.push_back(picture.at(x, y));
    return part;
}

// The smallest rectangle holding every pixel that is not paper.
Rect inked(const Capture& picture, Color paper) {
    Rect box{picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != paper) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    // The box starts inverted, so the first inked pixel sets all four sides; when every pixel is
    // paper it stays inverted and an empty rectangle comes back, which crops to 0x0.
    return box.right > box.left ? box : Rect{};
}

} // namespace

Capture drawnText(const std::string& text, const LOGFONTW& font, Color ink, Color paper) {
    const std::wstring wide = win32::toWide(text);
    const HDC screen = GetDC(nullptr);
    const win32::UniqueDc dc(CreateCompatibleDC(screen));
    const win32::UniqueFont face(CreateFontIndirectW(&font));
    SIZE size{};
    {
        // The font is selected only while measuring; the scope ends that selection before the
        // bitmap is selected, and the font is then selected again for drawing.
        const win32::Selection selectedFont(dc.get(), face.get());
        GetTextExtentPoint32W(dc.get(), wide.c_str(), int(wide.size()), &size);
    }
    // A margin round the text, so nothing of it is cut off whatever the font's overhang.
    const Size room{size.cx + 8, size.cy + 8};
    const win32::UniqueBitmap bitmap(CreateCompatibleBitmap(screen, room.width, room.height));
    // The screen DC served only to make a compatible DC and bitmap, so it is released once both
    // exist.
    ReleaseDC(nullptr, screen);
    if (!bitmap) throw std::runtime_error("drawnText: no memory for the picture");
    const win32::Selection selectedBitmap(dc.get(), bitmap.get());
    const win32::Selection selectedFont(dc.get(), face.get());
    RECT all{0, 0, room.width, room.height};
    const win32::UniqueBrush background(CreateSolidBrush(COLORREF(paper)));
    FillRect(dc.get(), &all, background.get());
    SetTextColor(dc.get(), COLORREF(ink));
    // With a transparent background mode only the glyphs' pixels change, and everything else keeps
    // the paper colour that inked() skips.
    SetBkMode(dc.get(), TRANSPARENT);
    TextOutW(dc.get(), 4, 4, wide.c_str(), int(wide.size()));
    const Capture picture = capturePixels(dc.get(), {0, 0}, room);
    return crop(picture, inked(picture, paper));
}

bool shows(const Capture& picture, const Capture& part) {
    // An empty part never counts as shown, so a text that drew no pixels cannot pass a check.
    if (part.width == 0 || part.height == 0) return false;
    // Tries every top-left position where the part fits whole; each position is abandoned at its
    // first differing pixel.
    for (int top = 0; top + part.height <= picture.height; ++top)
        for (int left = 0; left + part.width <= picture.width; ++left) {
            bool same = true;
            for (int y = 0; y < part.height && same; ++y)
                for (int x = 0; x < part.width && same; ++x)
                    same = picture.at(left + x, top + y) == part.at(x, y);
            if (same) return true;
        }
    return false;
}

LOGFONTW menuFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // Fetches the non-client metrics and returns only their menu font.
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMenuFont;
}

} // namespace e2e
