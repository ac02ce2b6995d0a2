/*
 * Draws into a 32-bit top-down DIB section selected into a memory DC, so GDI drawing (BitBlt,
 * text, round rectangles, icons) and direct writes to the pixel memory make one picture. Pixels
 * cross between the canvas and Bitmap/Color through swapRedBlue, which swaps the red and blue
 * bytes and so converts in either direction. Direct reads and writes of bits_ follow GdiFlush, so
 * GDI drawing still queued reaches memory first. The text calls share one cached font, which is
 * made again only when the requested font changes.
 */
#include "platform/win32/dib_canvas.h"

#include "platform/win32/shell_icon.h"
#include "platform/win32/wide_text.h"
#include "texts/ui_text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// A DIB pixel is 0x00RRGGBB in memory order B, G, R; a Color is 0x00BBGGRR. The top byte is
// dropped. A lambda, so std::transform inlines and vectorises it.
constexpr auto swapRedBlue = [](std::uint32_t pixel) {
    // Green stays in place and red and blue trade places: 0x00112233 becomes 0x00332211.
    return (pixel & 0x0000FF00u) | (pixel & 0xFFu) << 16 | (pixel >> 16 & 0xFFu);
};

// The negative height makes rows run top to bottom, so row y starts at bits + y * width; at 32
// bits a row is width * 4 bytes and needs no padding.
BITMAPINFO topDownInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A whole converted copy of the bitmap, because StretchDIBits reads its source from memory in the
// DIB's byte order.
std::vector<std::uint32_t> dibPixels(const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels(bitmap.pixels().size());
    std::transform(bitmap.pixels().begin(), bitmap.pixels().end(), pixels.begin(), swapRedBlue);
    return pixels;
}

} // namespace

// Negative sizes become 0.
DibCanvas::DibCanvas(Size size) : size_{std::max(size.width, 0), std::max(size.height, 0)} {
    dc_.reset(CreateCompatibleDC(nullptr));
    // GDI makes no empty DIB; an empty canvas keeps one hidden pixel.
    const BITMAPINFO info = topDownInfo(std::max(size_.width, 1), std::max(size_.height, 1));
    void* bits = nullptr;
    // When the DC cannot be made, bitmap_ stays empty and the next line throws, so either failure
    // gives the same error.
    if (dc_) bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_) throw std::runtime_error(uiText(Text::noMemoryForPicture));
    bits_ = static_cast<std::uint32_t*>(bits);
    // Keeps the DIB selected into dc_, so GDI drawing on dc_ lands in bits_.
    bitmapSelection_.emplace(dc_.get(), bitmap_.get());
}

std::unique_ptr<Canvas> DibCanvas::createOffscreen(Size size) const {
    return std::make_unique<DibCanvas>(size);
}

void DibCanvas::copyFrom(const Canvas& offscreen, Point at) {
    const auto* source = dynamic_cast<const DibCanvas*>(&offscreen);
    // Only another DibCanvas can be copied; any other Canvas is ignored, and onChanged is not
    // called.
    if (!source) return;
    BitBlt(dc_.get(), at.x, at.y, source->size_.width, source->size_.height, source->dc(), 0, 0, SRCCOPY);
    if (onChanged) onChanged();
}

void DibCanvas::drawBitmap(const Bitmap& bitmap, Point at) {
    // Converted straight into the DIB: this is most of a redraw, and GDI reads Color's byte
    // order only through BI_BITFIELDS masks, about 7 times slower (whole picture under Wine:
    // 0.27 ms against 0.04 ms).
    const int left = std::max(at.x, 0), right = std::min(at.x + bitmap.width(), size_.width);
    const int top = std::max(at.y, 0), bottom = std::min(at.y + bitmap.height(), size_.height);
    if (left >= right || top >= bottom) return;
    // GDI drawing still queued could otherwise land after, and over, the pixels written below.
    GdiFlush();
    for (int y = top; y < bottom; ++y) {
        const Color* from = bitmap.row(y - at.y) + (left - at.x);
        // The row offset is computed in size_t, so y * width cannot overflow int on a large
        // canvas.
        std::transform(from, from + (right - left), bits_ + std::size_t(y) * std::size_t(size_.width) + left,
                       swapRedBlue);
    }
}

void DibCanvas::stretchBitmap(const Bitmap& bitmap, Rect dest) {
    if (bitmap.empty()) return;
    const std::vector<std::uint32_t> pixels = dibPixels(bitmap);
    const BITMAPINFO info = topDownInfo(bitmap.width(), bitmap.height());
    // Whole pixels repeated: the same picture on Windows and Wine (HALFTONE differs between them).
    SetStretchBltMode(dc_.get(), COLORONCOLOR);
    StretchDIBits(dc_.get(), dest.left, dest.top, dest.width(), dest.height(), 0, 0, bitmap.width(),
                  bitmap.height(), pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void DibCanvas::drawIcon(const Icon& icon, Point at, Size size) {
    const auto* shellIcon = dynamic_cast<const ShellIcon*>(&icon);
    if (!shellIcon) return;
    // Only a size of zero on both axes asks for the icon's natural size.
    if (size.width == 0 && size.height == 0) size = shellIcon->naturalSize();
    DrawIconEx(dc_.get(), at.x, at.y, shellIcon->imageFor(size), size.width, size.height, 0, nullptr,
               DI_NORMAL);
}

// The selections are declared after the pen and brush, so they are destroyed before them.
void DibCanvas::roundRect(Rect rect, Size corner, Color pen, Color brush) {
    const win32::UniquePen outline(CreatePen(PS_SOLID, 1, pen));
    const win32::UniqueBrush fill(CreateSolidBrush(brush));
    const win32::Selection selectPen(dc_.get(), outline.get());
    const win32::Selection selectBrush(dc_.get(), fill.get());
    RoundRect(dc_.get(), rect.left, rect.top, rect.right, rect.bottom, corner.width, corner.height);
}

HFONT DibCanvas::fontFor(const Font& font) {
    // The colour is not part of the key: textOut sets it on the DC for each call.
    if (font_ && font.name == lastFont_.name && font.points == lastFont_.points &&
        font.bold == lastFont_.bold)
        return font_.get();
    // Points at the screen's resolution, which a memory DC reports.
    const int height = -MulDiv(font.points, GetDeviceCaps(dc_.get(), LOGPIXELSY), 72);
    font_.reset(CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, win32::toWide(font.name).c_str()));
    lastFont_ = font;
    return font_.get();
}

Size DibCanvas::textExtent(const Font& font, std::string_view text) {
    const std::wstring wide = win32::toWide(text);
    const win32::Selection selectFont(dc_.get(), fontFor(font));
    SIZE extent{};
    GetTextExtentPoint32W(dc_.get(), wide.c_str(), int(wide.size()), &extent);
    return {extent.cx, extent.cy};
}

void DibCanvas::textOut(const Font& font, Point at, std::string_view text, Color back) {
    const std::wstring wide = win32::toWide(text);
    const win32::Selection selectFont(dc_.get(), fontFor(font));
    // OPAQUE fills the text's cell with back, so text can be drawn again over older text without
    // clearing first.
    SetBkMode(dc_.get(), OPAQUE);
    SetBkColor(dc_.get(), back);
    SetTextColor(dc_.get(), font.color);
    TextOutW(dc_.get(), at.x, at.y, wide.c_str(), int(wide.size()));
}

Color DibCanvas::pixel(int x, int y) const {
    GdiFlush();
    // x and y must lie inside the canvas, as the index is not checked.
    return swapRedBlue(bits_[std::size_t(y) * std::size_t(size_.width) + std::size_t(x)]);
}

Bitmap DibCanvas::picture() const {
    Bitmap out(size_.width, size_.height);
    GdiFlush();
    // Copies only width * height pixels, so an empty canvas gives an empty Bitmap without its
    // hidden pixel.
    std::transform(bits_, bits_ + out.pixels().size(), out.pixels().begin(), swapRedBlue);
    return out;
}
