/*
 * Copies pixels from a device context into a Capture through a 32-bit top-down DIB section,
 * converting them to the program's 0x00BBGGRR colours. captureClient locates a window's client
 * area in screen coordinates and copies it from the screen DC, so only what the screen shows is
 * read. waitForCapture repeats that under waitUntil until a test passes or the limit runs out.
 * Capture::count walks a rectangle clipped to the picture and counts the pixels a predicate
 * accepts.
 */
#include "window_capture.h"

#include "bounded_wait.h"

#include "platform/win32/unique_handle.h"

#include <algorithm>
#include <stdexcept>

namespace e2e {

namespace {

// The screen DC is released when the object goes, on every path, including when capturePixels
// throws.
struct ScreenDc {
    ScreenDc() : dc(GetDC(nullptr)) {}
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC dc;
};

} // namespace

int Capture::count(Rect area, const std::function<bool(Color)>& test) const {
    int n = 0;
    // The bounds are clipped to the picture, so a rectangle partly outside counts only the pixels
    // inside; {-5, 0, 10, 3} over a 4 x 4 capture visits x 0 to 3 and y 0 to 2.
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, width); ++x)
            n += test(at(x, y));
    return n;
}

Capture capturePixels(HDC source, Point origin, Size size) {
    Capture capture;
    capture.width = size.width;
    capture.height = size.height;
    // A zero or negative size gives a capture with no pixels, without touching GDI.
    if (capture.width <= 0 || capture.height <= 0) return capture;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = capture.width;
    // A negative height makes the DIB top-down, so row 0 of the bits is the top row and at(x, y)
    // indexes it directly.
    info.bmiHeader.biHeight = -capture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The bitmap owns the memory bits points to, and it lives until the return, after the
    // transform has copied it.
    const win32::UniqueBitmap bitmap(CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win32::UniqueDc memory(CreateCompatibleDC(source));
    if (!bitmap || !memory) throw std::runtime_error("capturePixels: no memory for the picture");
    {
        const win32::Selection selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, capture.width, capture.height, source, origin.x, origin.y, SRCCOPY))
            throw std::runtime_error("capturePixels: BitBlt failed");
        // GdiFlush makes GDI finish its pending drawing into the bitmap before the bits are read
        // directly.
        GdiFlush();
    }
    // A DIB holds 0x00RRGGBB; the program's colours are 0x00BBGGRR.
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    capture.pixels.resize(std::size_t(capture.width) * std::size_t(capture.height));
    std::transform(pixels, pixels + capture.pixels.size(), capture.pixels.begin(),
                   [](std::uint32_t p) { return Color((p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF)); });
    return capture;
}

Capture captureClient(HWND window) {
    RECT client{};
    if (!GetClientRect(window, &client)) throw std::runtime_error("captureClient: not a window");
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const ScreenDc screen;
    // GetClientRect's rectangle starts at 0,0, so right and bottom are the width and height;
    // ClientToScreen gives that corner's place on the screen.
    return capturePixels(screen.dc, {origin.x, origin.y}, {client.right, client.bottom});
}

Capture waitForCapture(HWND window, const std::function<bool(const Capture&)>& test,
                       std::chrono::milliseconds limit) {
    Capture last;
    waitUntil(
        limit,
        [&] {
            // Each attempt replaces the last capture, so the caller gets the final one even when
            // the time runs out, which is why waitUntil's result is ignored.
            last = captureClient(window);
            return test(last);
        },
        50ms);
    return last;
}

} // namespace e2e
