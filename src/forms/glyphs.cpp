/*
 * Builds each button glyph and menu icon as a GlyphPainter by filling shapes one after another, so
 * a later fill lies over an earlier one, and turns a painted picture into an alpha bitmap.
 * paintGlyph and paintMenuIcon pick one painter function by glyph or by index. glyphBitmap and
 * menuIconBitmap pass that painter's premultiplied pixels to makeAlphaBitmap at the painter's own
 * size. Glyphs built on onDisc draw white signs on a coloured disc. textColor, backColor, newSkin
 * and the menu icons paint coloured signs on a transparent grid.
 */
#include "forms/glyphs.h"

#include "platform/win32/alpha_bitmap.h"

#include <cmath>
#include <numbers>

using namespace glyph;

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t slate = 0x56677A;
constexpr std::uint32_t grey = 0x8A949C;
constexpr std::uint32_t amber = 0xE67E22;
constexpr std::uint32_t blue = 0x2E86DE;
constexpr std::uint32_t green = 0x27AE60;
constexpr std::uint32_t red = 0xE0463A;

// Tool-bar glyphs are drawn on a 32-unit grid, panel buttons and menu icons on a 16-unit one.
constexpr double large = 32, small = 16;

// The disc's radius is 0.43 of the grid. On the 32-unit grid that is 13.76 around (16, 16), so the
// disc spans 2.24 to 29.76 on both axes. On the 16-unit grid it is 6.88 around (8, 8).
GlyphPainter onDisc(int width, int height, double design, std::uint32_t color) {
    GlyphPainter p(width, height, design);
    p.fill(circle(design / 2, design / 2, design * 0.43), color);
    return p;
}

// Two diagonals cross at (c, c), each running half units out along both axes. For close, c = 16
// and half = 5.2, so one stroke runs from (10.8, 10.8) to (21.2, 21.2) and the other is its
// mirror.
Shape cross(double c, double half, double thickness) {
    return unite(stroke(c - half, c - half, c + half, c + half, thickness),
                 stroke(c + half, c - half, c - half, c + half, thickness));
}

// The almond of an eye: where two circles above and below the centre overlap.
Shape eyeLens() {
    // The circles have radius 11 and sit 7 units below and above y = 16. Their overlap runs from y
    // 12 to 20. At y 16 it is sqrt(121 - 49) ≈ 8.5 units to each side, so about 7.5 to 24.5.
    return intersect(circle(16, 23, 11), circle(16, 9, 11));
}

// The hub is painted back in the disc colour rather than erased: erase would cut through the disc
// as well and leave a transparent hole.
GlyphPainter settings(int w, int h) {
    GlyphPainter p = onDisc(w, h, large, slate);
    p.fill(gear(16, 16, 9.6, 6.8, 8), white);
    p.fill(circle(16, 16, 3.2), slate);
    return p;
}

// The pupil is filled in the disc colour, so it reads as a hole in the white lens.
GlyphPainter stayShown(int w, int h) {
    GlyphPainter p = onDisc(w, h, large, grey);
    p.fill(eyeLens(), white);
    p.fill(circle(16, 16, 3.6), grey);
    return p;
}

// The lid circle (16, 9, 11) is the upper circle of eyeLens. Its arc from 130 to 230 degrees is
// the bottom 100 degrees, matching the lens's lower edge.
GlyphPainter hideWhenInactive(int w, int h) {
    GlyphPainter p = onDisc(w, h, large, amber);
    // A closed eye: the lower lid with its lashes, pointing away from the lid's centre.
    const double cx = 16, cy = 9, lid = 11;
    p.fill(arc(cx, cy, lid, 2.4, 130, 230), white);
    for (const double degrees : {148.0, 180.0, 212.0}) {
        // With angles clockwise from the top and y growing downwards, the direction is (sin,
        // -cos). At 180 degrees this gives (0, 1), so that lash runs straight down from (16, 20.8)
        // to (16, 24.8), starting 0.8 beyond the lid radius.
        const double sx = std::sin(degrees * std::numbers::pi / 180),
                     sy = -std::cos(degrees * std::numbers::pi / 180);
        p.fill(stroke(cx + sx * (lid + 0.8), cy + sy * (lid + 0.8), cx + sx * (lid + 3.8),
                      cy + sy * (lid + 3.8), 2.0),
               white);
    }
    return p;
}

// A round dot above a narrow rounded bar, both white, centred on x = 16.
GlyphPainter about(int w, int h) {
    GlyphPainter p = onDisc(w, h, large, blue);
    p.fill(circle(16, 9.8, 2.1), white);
    p.fill(roundRect(14.2, 13.4, 17.8, 23.4, 1.2), white);
    return p;
}

// The arc runs clockwise from just left of the top round to the lower right. The two strokes carry
// it down to (16, 18.6) and a little further, and a separate dot sits below at y 23.6.
GlyphPainter help(int w, int h) {
    GlyphPainter p = onDisc(w, h, large, green);
    p.fill(arc(16, 12.4, 4.6, 3.2, -100, 150), white);
    p.fill(stroke(18.3, 16.4, 16, 18.6, 3.2), white);
    p.fill(stroke(16, 18.6, 16, 19.4, 3.2), white);
    p.fill(circle(16, 23.6, 2.0), white);
    return p;
}

GlyphPainter close(int w, int h) {
    GlyphPainter p = onDisc(w, h, large, red);
    p.fill(cross(16, 5.2, 3.2), white);
    return p;
}

// The two strokes meet at (8, tip). Pointing down, the tip is at y 10 and the ends at 6.6;
// pointing up, the tip is at 6 and the ends at 9.4. Both are 3.4 units high and mirror each other
// about y = 8.
GlyphPainter chevron(int w, int h, bool down) {
    GlyphPainter p = onDisc(w, h, small, slate);
    const double tip = down ? 10 : 6, ends = down ? 6.6 : 9.4;
    p.fill(unite(stroke(4.9, ends, 8, tip, 1.8), stroke(8, tip, 11.1, ends, 1.8)), white);
    return p;
}

// The same cross as close, scaled to the 16-unit grid: half 2.7 around (8, 8).
GlyphPainter closeSmall(int w, int h) {
    GlyphPainter p = onDisc(w, h, small, red);
    p.fill(cross(8, 2.7, 1.8), white);
    return p;
}

// A downward chevron meeting at (8, 8.2) above a level bar at y 11.
GlyphPainter toTray(int w, int h) {
    GlyphPainter p = onDisc(w, h, small, blue);
    p.fill(unite(stroke(5.4, 5.6, 8, 8.2, 1.7), stroke(8, 8.2, 10.6, 5.6, 1.7)), white);
    p.fill(stroke(5.2, 11, 10.8, 11, 1.7), white);
    return p;
}

// A short stroke down to (7, 10.8), then a longer one up to (11.6, 5.6), joined at that point.
GlyphPainter confirm(int w, int h) {
    GlyphPainter p = onDisc(w, h, small, green);
    p.fill(unite(stroke(4.6, 8.4, 7, 10.8, 1.8), stroke(7, 10.8, 11.6, 5.6, 1.8)), white);
    return p;
}

// A letter A over a coloured bar.
GlyphPainter textColor(int w, int h) {
    // No disc: the pixels outside the strokes stay transparent.
    GlyphPainter p(w, h, small);
    p.fill(unite(stroke(4.5, 11, 8, 2.5, 1.7), stroke(8, 2.5, 11.5, 11, 1.7)), slate);
    // The crossbar of the letter, thinner than its legs.
    p.fill(stroke(5.8, 8, 10.2, 8, 1.4), slate);
    p.fill(roundRect(2, 12.6, 14, 15, 0.6), red);
    return p;
}

// Three overlapping colour swatches.
GlyphPainter backColor(int w, int h) {
    // Filled blue, amber, then green, so green lies over both others where they overlap.
    GlyphPainter p(w, h, small);
    p.fill(roundRect(1.5, 1.5, 9.5, 9.5, 1.4), blue);
    p.fill(roundRect(6.5, 4, 14.5, 12, 1.4), amber);
    p.fill(roundRect(3.5, 7.5, 11.5, 15, 1.4), green);
    return p;
}

// A picture with a plus sign on its corner.
GlyphPainter newSkin(int w, int h) {
    // Frame, light inner area and green polygon first. The green disc at (12, 12) then covers the
    // frame's lower right corner, and the white plus is drawn on that disc.
    GlyphPainter p(w, h, small);
    p.fill(roundRect(1, 3, 12, 12.5, 1.4), 0x3A8FCF);
    p.fill(roundRect(2.2, 4.2, 10.8, 11.3, 0.5), 0xDCEEFB);
    p.fill(polygon({{2.2, 11.3}, {5.2, 7.2}, {7.4, 9.8}, {8.6, 8.6}, {10.8, 11.3}}), green);
    p.fill(circle(12, 12, 3.8), green);
    p.fill(unite(stroke(12, 10, 12, 14, 1.4), stroke(10, 12, 14, 12, 1.4)), white);
    return p;
}

GlyphPainter openWindow() {
    GlyphPainter p(16, 16, small);
    // A dark frame: the icon must stand out on a highlighted (blue) item as well.
    p.fill(roundRect(1.5, 2.5, 14.5, 13.5, 1.6), 0x2C3E50);
    // A coloured strip along the top of the frame, with a white area below it.
    p.fill(roundRect(2.7, 3.6, 13.3, 5.6, 0.4), 0x5DADE2);
    p.fill(roundRect(2.7, 6.6, 13.3, 12.3, 0.4), white);
    return p;
}

GlyphPainter picture() {
    GlyphPainter p(16, 16, small);
    p.fill(roundRect(1.5, 2.5, 14.5, 13.5, 1.6), 0x3A8FCF);
    p.fill(roundRect(2.8, 3.8, 13.2, 12.2, 0.5), 0xDCEEFB);
    p.fill(polygon({{2.8, 12.2}, {6.4, 7.2}, {8.8, 10.2}, {10.4, 8.6}, {13.2, 12.2}}), green);
    p.fill(circle(10.8, 6.1, 1.5), 0xF2C40F);
    return p;
}

// The diagonal's ends lie sqrt(32) ≈ 5.66 units from the centre and its round caps reach about
// 6.7. The intersect cuts it at the circle of radius 5.6, so it stops at that circle.
GlyphPainter cancel() {
    GlyphPainter p(16, 16, small);
    p.fill(ring(8, 8, 5.6, 2.0), grey);
    p.fill(intersect(stroke(4, 4, 12, 12, 2.0), circle(8, 8, 5.6)), grey);
    return p;
}

// Unlike settings, the hub is erased, so it shows whatever lies behind the menu icon.
GlyphPainter smallGear() {
    GlyphPainter p(16, 16, small);
    p.fill(gear(8, 8, 7.2, 5.0, 8), slate);
    p.erase(circle(8, 8, 2.2));
    return p;
}

// Handle, lid line and a body that narrows from 8.2 units at the top to 6.4 at the bottom, then
// three white slots drawn over the body.
GlyphPainter bin() {
    GlyphPainter p(16, 16, small);
    p.fill(roundRect(6, 1.6, 10, 4.2, 0.8), red);
    p.fill(stroke(2.8, 4, 13.2, 4, 1.7), red);
    p.fill(polygon({{3.9, 5.6}, {12.1, 5.6}, {11.2, 14.6}, {4.8, 14.6}}), red);
    for (const double x : {6.2, 8.0, 9.8})
        p.fill(stroke(x, 7.6, x, 12.6, 0.9), white);
    return p;
}

// A dark outline with a cut corner, a white inner sheet inset by 1.2 units, then a dark triangle
// over the cut corner and three blue lines over the sheet.
GlyphPainter file() {
    GlyphPainter p(16, 16, small);
    p.fill(polygon({{2.8, 1.2}, {10.2, 1.2}, {13.2, 4.2}, {13.2, 14.8}, {2.8, 14.8}}), 0x5D6D7E);
    p.fill(polygon({{4, 2.4}, {9.6, 2.4}, {12, 4.8}, {12, 13.6}, {4, 13.6}}), white);
    p.fill(polygon({{9.4, 1.2}, {13.2, 5}, {9.4, 5}}), 0x5D6D7E);
    for (const double y : {7.4, 9.6, 11.8})
        p.fill(stroke(5.6, y, 10.4, y, 1.0), blue);
    return p;
}

// Darkest tab first, then the back, then a lighter front over its lower part.
GlyphPainter folder() {
    GlyphPainter p(16, 16, small);
    p.fill(roundRect(1.2, 2.6, 7.4, 6.5, 1.0), 0xD89A06);
    p.fill(roundRect(1.2, 4.2, 14.8, 13.6, 1.2), 0xE9AC10);
    p.fill(roundRect(1.2, 6.4, 14.8, 13.6, 1.2), 0xFFCB3D);
    return p;
}

} // namespace

// A value that matches no case falls out of the switch and gets an empty 32-unit painter.
GlyphPainter paintGlyph(Glyph glyph, int width, int height) {
    switch (glyph) {
    case Glyph::settings:
        return settings(width, height);
    case Glyph::stayShown:
        return stayShown(width, height);
    case Glyph::hideWhenInactive:
        return hideWhenInactive(width, height);
    case Glyph::about:
        return about(width, height);
    case Glyph::help:
        return help(width, height);
    case Glyph::close:
        return close(width, height);
    case Glyph::hideToolBar:
        return chevron(width, height, true);
    case Glyph::showToolBar:
        return chevron(width, height, false);
    case Glyph::closeSmall:
        return closeSmall(width, height);
    case Glyph::toTray:
        return toTray(width, height);
    case Glyph::confirm:
        return confirm(width, height);
    case Glyph::textColor:
        return textColor(width, height);
    case Glyph::backColor:
        return backColor(width, height);
    case Glyph::newSkin:
        return newSkin(width, height);
    }
    return GlyphPainter(width, height, large);
}

// The index order must match the ImageList1 positions that the main form's menus attach by: 6
// file, 7 folder, 2 picture, and so on. Index 0 reuses the small close glyph at 16 by 16.
GlyphPainter paintMenuIcon(int index) {
    switch (index) {
    case 0:
        return closeSmall(16, 16);
    case 1:
        return openWindow();
    case 2:
        return picture();
    case 3:
        return cancel();
    case 4:
        return smallGear();
    case 5:
        return bin();
    case 6:
        return file();
    case 7:
        return folder();
    default:
        return GlyphPainter(16, 16, small);
    }
}

namespace {

win32::UniqueBitmap toBitmap(const GlyphPainter& painted) {
    return win32::makeAlphaBitmap({painted.width(), painted.height()}, painted.premultiplied());
}

} // namespace

// The size may differ from the grid, as with 33 by 33 or 30 by 29. The grid stays centred, so the
// sign keeps its size.
win32::UniqueBitmap glyphBitmap(Glyph glyph, Size size) {
    return toBitmap(paintGlyph(glyph, size.width, size.height));
}

win32::UniqueBitmap menuIconBitmap(int index) {
    return toBitmap(paintMenuIcon(index));
}
