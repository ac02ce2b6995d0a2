/*
 * Cuts a window's capture down to the picture rectangle, learns the picture it stops changing on,
 * and later checks captures against it within a 0.5 % tolerance, with median and sibling-path
 * helpers for the timing programs.
 */
#include "settled_picture.h"

#include "bounded_wait.h"
#include "marlowin_program.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace e2e {

std::vector<Color> pictureOf(const Capture& capture) {
    std::vector<Color> pixels;
    // Rows then columns, clipped to both the capture and the picture, so a smaller capture gives a
    // shorter vector.
    for (int y = 0; y < std::min(capture.height, marlowin::picture.bottom); ++y)
        for (int x = 0; x < std::min(capture.width, marlowin::picture.right); ++x)
            pixels.push_back(capture.at(x, y));
    return pixels;
}

std::vector<Color> settledPictureOf(HWND window) {
    using Clock = std::chrono::steady_clock;
    std::vector<Color> last = pictureOf(captureClient(window));
    auto stableSince = Clock::now();
    const bool settled = waitUntil(
        20s,
        [&] {
            std::vector<Color> now = pictureOf(captureClient(window));
            if (now != last) {
                last = std::move(now);
                stableSince = Clock::now();
            }
            // Any change restarts the one-second clock; polling every 50 ms, a picture that last
            // changes at 0.3 s is returned at about 1.3 s.
            return Clock::now() - stableSince >= 1s;
        },
        50ms);
    if (!settled) throw std::runtime_error("the picture keeps changing");
    return last;
}

bool showsSettledPicture(HWND window, const std::vector<Color>& settled) {
    const std::vector<Color> picture = pictureOf(captureClient(window));
    if (picture.size() != settled.size()) return false;
    std::size_t same = 0;
    for (std::size_t i = 0; i < picture.size(); ++i)
        same += picture[i] == settled[i];
    // Integer form of 99.5 %: of 2000 pixels, 1990 must match.
    return same * 1000 >= picture.size() * 995;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::filesystem::path besideThisProgram(const wchar_t* name) {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return std::filesystem::path(path).parent_path() / name;
}

} // namespace e2e
