/*
 * Checks the glyph painter's pictures and the shape geometry beneath them. The first test paints
 * each button glyph at its size and each menu icon, then uses censusOf to require opaque,
 * transparent and partly covered pixels and colour bytes that are validly premultiplied. The
 * second test sweeps pixel-sized boxes over each shape and requires every definite answer from
 * GlyphShape::cover to agree with 64 point samples from contains.
 */
#include "forms/glyphs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Census {
    int transparent = 0, partial = 0, opaque = 0;
    std::string fault;
};

// Counts the kinds of pixel and notes the first that is not validly premultiplied.
Census censusOf(const GlyphPainter& painted) {
    Census c;
    // Each pixel keeps alpha in the top byte and three colour bytes below it; e.g. 0x80404040 has
    // alpha 128 and colours 64, which is valid, while 0x80FF0000 has a colour byte of 255 above
    // alpha 128 and records a fault.
    for (const std::uint32_t p : painted.premultiplied()) {
        const std::uint32_t a = p >> 24;
        if ((p >> 16 & 0xFF) > a || (p >> 8 & 0xFF) > a || (p & 0xFF) > a)
            c.fault = "a colour above its alpha: " + std::to_string(p);
        (a == 0 ? c.transparent : a == 255 ? c.opaque : c.partial)++;
    }
    return c;
}

// A soft picture has no premultiplication fault and at least one pixel of each kind: an opaque
// body, a transparent background and partly covered edges; name labels every failure.
void expectSoftPicture(const GlyphPainter& painted, const std::string& name) {
    const Census c = censusOf(painted);
    EXPECT_EQ(c.fault, "") << name;
    EXPECT_GT(c.opaque, 0) << name;
    EXPECT_GT(c.transparent, 0) << name << ": nothing of the background would show";
    EXPECT_GT(c.partial, 0) << name << ": edges without anti-aliasing";
}

TEST(Glyphs, EveryPictureHasSoftEdgesAndValidPremultipliedPixels) {
    const struct {
        Glyph glyph;
        int width, height;
    } buttons[] = {
        {Glyph::settings, 33, 33},    {Glyph::stayShown, 32, 32},   {Glyph::hideWhenInactive, 32, 32},
        {Glyph::about, 32, 32},       {Glyph::help, 30, 29},        {Glyph::close, 32, 32},
        {Glyph::hideToolBar, 16, 16}, {Glyph::showToolBar, 16, 16}, {Glyph::closeSmall, 16, 16},
        {Glyph::toTray, 16, 16},      {Glyph::confirm, 16, 16},     {Glyph::textColor, 16, 16},
        {Glyph::backColor, 16, 16},   {Glyph::newSkin, 16, 16}};
    for (const auto& b : buttons) {
        const GlyphPainter painted = paintGlyph(b.glyph, b.width, b.height);
        // The buffer must hold exactly one value per pixel, so settings at 33 x 33 gives 1089
        // values.
        EXPECT_EQ(painted.premultiplied().size(), std::size_t(b.width * b.height));
        expectSoftPicture(painted, "glyph " + std::to_string(int(b.glyph)));
    }
    for (int i = 0; i < menuIconCount; ++i)
        expectSoftPicture(paintMenuIcon(i), "menu icon " + std::to_string(i));
}

// A pixel-sized box's cover may only say "all" or "none" where every one of its 8 x 8 samples agrees;
// boxes at uneven steps land on every kind of edge, and the shapes are those the glyphs use.
TEST(Glyphs, ShapeCoverNeverContradictsASample) {
    using namespace glyph;
    using Cover = GlyphShape::Cover;
    const struct {
        const char* name;
        Shape shape;
    } shapes[] = {
        {"circle", circle(16, 16, 13.76)},
        {"ring", ring(8, 8, 5.6, 2.0)},
        {"arc", arc(16, 12.4, 4.6, 3.2, -100, 150)},
        {"stroke", stroke(4.9, 6.6, 8, 10, 1.8)},
        {"round rectangle", roundRect(1.5, 2.5, 14.5, 13.5, 1.6)},
        {"concave polygon", polygon({{2.2, 11.3}, {5.2, 7.2}, {7.4, 9.8}, {8.6, 8.6}, {10.8, 11.3}})},
        {"gear", gear(16, 16, 9.6, 6.8, 8)},
        {"union", unite(stroke(5.4, 5.6, 8, 8.2, 1.7), stroke(8, 8.2, 10.6, 5.6, 1.7))},
        {"difference", subtract(circle(8, 8, 7), circle(8, 8, 2.2))},
        {"intersection", intersect(stroke(4, 4, 12, 12, 2.0), circle(8, 8, 5.6))},
    };
    for (const auto& [name, shape] : shapes) {
        int decided = 0;
        // Steps of 0.37 and 0.41 are not multiples of the 1/8 sample spacing, so box corners land
        // at many offsets against the edges, and the range reaches past the shapes so some boxes
        // lie wholly outside.
        for (double top = -2; top < 34; top += 0.37)
            for (double left = -2; left < 34; left += 0.41) {
                // The box spans the centres of the outermost samples, so for left 0 it runs from
                // 0.0625 to 0.9375 and bounds exactly the 64 points tested below.
                const double first = 0.5 / 8, last = 7.5 / 8;
                const Cover cover = shape.cover({left + first, top + first, left + last, top + last});
                if (cover == Cover::some) continue;
                ++decided;
                int inside = 0;
                for (int sy = 0; sy < 8; ++sy)
                    for (int sx = 0; sx < 8; ++sx)
                        inside += shape.contains(left + (sx + 0.5) / 8, top + (sy + 0.5) / 8);
                ASSERT_EQ(inside, cover == Cover::all ? 64 : 0) << name << " at " << left << ", " << top;
            }
        // At least one definite answer is required per shape, or a cover that always answered some
        // would pass unchecked.
        EXPECT_GT(decided, 0) << name << ": every pixel would be sampled";
    }
}

} // namespace
