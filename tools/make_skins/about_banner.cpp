/*
 * Paints the about box banner onto one raster in three passes. The first is a sky gradient with a
 * soft band of light. The second is the name, drawn large and centred over an offset shadow, with
 * a small motto under it. The third is a centred row of key caps that spell the name. Each pass
 * paints over the ones before it, so the sky has to come first. Every pass centres its content
 * against the shared width and height.
 */
#include "about_banner.h"

#include "pixel_font.h"
#include "shapes.h"

#include <string>

namespace {

constexpr int width = 275, height = 106;

void paintSky(Raster& banner) {
    const Box all{0, 0, float(width), float(height)};
    fillShape(
        banner, all, [](float, float) { return true; }, verticalGradient(all, rgb(0x123C8C), rgb(0x2FA9DE)),
        1);
    // A soft band of light behind the name.
    softShadow(banner, {40, 18, 235, 52}, 16, 22, rgb(0xFFFFFF, 0.16f));
}

void paintName(Raster& banner) {
    const std::string name = "Marlowin";
    const float scale = 4;
    // Centres the name at four times its pixel width, so a wider name starts further left and a
    // name wider than 275 gets a negative left edge.
    const float left = (float(width) - float(pixel_font::lineWidth(name)) * scale) / 2;
    // The shadow is drawn 2 pixels right and down before the white name, so the name covers all of
    // it except the offset edge.
    pixel_font::drawLine(banner, name, {left + 2, 12 + 2, scale, scale}, rgb(0x06183D, 0.55f));
    pixel_font::drawLine(banner, name, {left, 12, scale, scale}, rgb(0xFFFFFF));
    const std::string motto = "keyboard launcher";
    // The subtraction and halving are done in integers, so the motto starts on a whole pixel.
    pixel_font::drawLine(banner, motto, {float((width - pixel_font::lineWidth(motto)) / 2), 48, 1, 1},
                         rgb(0xFFF27A));
}

// Keys with the letters of the name, the third one lit.
void paintKeys(Raster& banner) {
    const std::string letters = "MARLOWIN";
    const float key = 24, gap = 6;
    // Eight 24-pixel keys and seven 6-pixel gaps make 234 pixels, so x starts at (275 - 234) / 2 =
    // 20.5.
    const float rowWidth = float(letters.size()) * key + float(letters.size() - 1) * gap;
    float x = (float(width) - rowWidth) / 2;
    const float top = 66;
    for (std::size_t i = 0; i < letters.size(); ++i, x += key + gap) {
        const Box cap{x, top, x + key, top + key};
        const bool lit = i == 2;
        softShadow(banner, cap.moved(1, 2), 4, 3, rgb(0x000000, 0.35f));
        fillRoundedBox(banner, cap, 4,
                       lit ? verticalGradient(cap, rgb(0xFFF7B0), rgb(0xF2C230))
                           : verticalGradient(cap, rgb(0xF4F7FB), rgb(0xB9C4D2)));
        strokeRoundedBox(banner, cap, 4, 1, solid(rgb(0x33415A, 0.8f)));
        const std::string letter(1, letters[i]);
        // Truncating to an int snaps each letter to a whole pixel, even though the key x is
        // fractional.
        const float lx = float(int(x + (key - float(pixel_font::lineWidth(letter))) / 2));
        pixel_font::drawLine(banner, letter, {lx, top + 6, 1, 1}, rgb(lit ? 0x7A3B00 : 0x24324A));
    }
}

} // namespace

Raster paintAboutBanner() {
    Raster banner(width, height);
    paintSky(banner);
    paintName(banner);
    paintKeys(banner);
    return banner;
}
