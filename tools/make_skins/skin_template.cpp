/*
 * Paints a white raster sized for the given height and draws every layout key onto it. Each key
 * gets a filled rectangle, an icon square if it can be bound, and a one-pixel outline. Its printed
 * name goes in the upper half and its index in the lower half. The outline is drawn after the fill
 * and the icon square, so it stays visible on the key's edge pixels.
 */
#include "skin_template.h"

#include "key_label.h"
#include "keyboard/layout.h"
#include "skin_size.h"

#include <algorithm>
#include <string>

namespace {

struct KeyColours {
    Rgba fill, outline;
};
constexpr KeyColours bindable{rgb(0xE8F0FA), rgb(0x1F4E8C)};
constexpr KeyColours decoration{rgb(0xE4E4E4), rgb(0x7A7A7A)};
constexpr Rgba ground = rgb(0xFFFFFF), iconArea = rgb(0xCFE0F5), name = rgb(0x1A1A1A), number = rgb(0x5A6E8A);

// Clips to the raster, and treats right and bottom as exclusive.
void fill(Raster& raster, int left, int top, int right, int bottom, Rgba c) {
    for (int y = std::max(top, 0); y < std::min(bottom, raster.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, raster.width()); ++x)
            raster.set(x, y, c);
}

// Draws four one-pixel strips just inside r, so the outline lies exactly on the rectangle's own
// border pixels.
void outline(Raster& raster, const Rect& r, Rgba c) {
    fill(raster, r.left, r.top, r.right, r.top + 1, c);
    fill(raster, r.left, r.bottom - 1, r.right, r.bottom, c);
    fill(raster, r.left, r.top, r.left + 1, r.bottom, c);
    fill(raster, r.right - 1, r.top, r.right, r.bottom, c);
}

// Tab and the numeric Enter are in the table as bindable, but without a code nothing reaches them.
bool canBind(int index) {
    const KeyInfo& info = keyTable[std::size_t(index)];
    // A key that is inactive, or has code zero, is drawn as grey decoration.
    return info.active && info.code != 0;
}

} // namespace

Raster paintSkinTemplate(int height) {
    Raster raster(skinWidthFor(height), height, ground);
    const auto keys = layoutKeys(height);
    const KeySize size = keySizeFor(height);
    // Whole scales only, so the names stay crisp.
    const float nameScale = float(std::max(1, size.key / 28));
    for (int i = 0; i < layoutKeyCount; ++i) {
        const Rect& k = keys[std::size_t(i)];
        const bool active = canBind(i);
        const KeyColours& colours = active ? bindable : decoration;
        fill(raster, k.left, k.top, k.right, k.bottom, colours.fill);
        if (active) {
            // Where the key draws its icon: centred, as the keyboard places it.
            const int left = k.left + (k.right - k.left) / 2 - size.icon / 2;
            const int top = k.top + (k.bottom - k.top) / 2 - size.icon / 2;
            fill(raster, left, top, left + size.icon, top + size.icon, iconArea);
        }
        outline(raster, k, colours.outline);
        // This splits the key into name and number areas one pixel below its true middle.
        const float middle = float(k.top + (k.bottom - k.top) / 2 + 1);
        const Box nameArea{float(k.left + 2), float(k.top + 2), float(k.right - 2), middle};
        const Box numberArea{float(k.left + 2), middle, float(k.right - 2), float(k.bottom - 2)};
        drawLabel(raster, fitLabel(printedLabel(i), nameArea, nameScale), name);
        drawLabel(raster, fitLabel(std::to_string(i), numberArea, 1), number);
    }
    return raster;
}
