/*
 * Paints anti-aliased glyphs into a floating-point pixel buffer. Each shape built in the glyph
 * namespace gives an exact point test and a quick box test. GlyphPainter uses the box test to
 * settle most pixels at once and samples the rest on an 8 by 8 grid. fill composites a colour over
 * the buffer, erase removes coverage from it, and premultiplied packs the result into 32-bit
 * pixels. unite, subtract and intersect build both tests from those of their parts, so combined
 * shapes keep the quick path.
 */
#include "forms/glyph_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Samples per pixel along each axis: 64 per pixel give smooth edges at 16 pixels.
constexpr int samples = 8;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

// Shapes are drawn in a design square centred in the bitmap: width 16 with design 12 gives left_
// 2, so design x 0 lies on pixel x 2. pixels_ holds one Pixel per pixel, row by row.
GlyphPainter::GlyphPainter(int width, int height, double design)
    : width_(width), height_(height), left_((width - design) / 2), top_((height - design) / 2),
      pixels_(std::size_t(width) * std::size_t(height)) {}

double GlyphPainter::coverage(const Shape& shape, int x, int y) const {
    // The box test runs on the box spanning the pixel's sample points; only a partly covered pixel
    // pays for the 64 point tests.
    switch (shape.cover(samplesOf(x, y))) {
    case GlyphShape::Cover::none:
        return 0;
    case GlyphShape::Cover::all:
        return 1;
    case GlyphShape::Cover::some:
        break;
    }
    int inside = 0;
    for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
            // Sample centres sit at (sx + 0.5) / 8 across the pixel: 0.0625, 0.1875, up to 0.9375.
            const double px = x + (sx + 0.5) / samples, py = y + (sy + 0.5) / samples;
            inside += shape.contains(px - left_, py - top_);
        }
    return double(inside) / (samples * samples);
}

GlyphShape::Box GlyphPainter::samplesOf(int x, int y) const {
    // The box bounds the first and last sample centres, not the whole pixel, so a shape covering
    // every sample but not the pixel's corners still counts as all. For pixel 3 with left_ 2, x
    // runs from 1.0625 to 1.9375.
    const double first = 0.5 / samples, last = (samples - 0.5) / samples;
    return {x + first - left_, y + first - top_, x + last - left_, y + last - top_};
}

void GlyphPainter::fill(const Shape& shape, std::uint32_t rgb, double opacity) {
    // rgb is read as 0xRRGGBB, each channel scaled to 0..1.
    const double r = (rgb >> 16 & 0xFF) / 255.0, g = (rgb >> 8 & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Opacity outside 0..1 is clamped, and a pixel with no coverage is left untouched.
            const double a = coverage(shape, x, y) * clamp01(opacity);
            if (a == 0) continue;
            Pixel& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
            // Source-over on premultiplied values: the new colour enters at weight a and the old
            // pixel keeps 1 - a, alpha included. Half coverage of white over an empty pixel gives
            // colour 0.5 and alpha 0.5.
            p = {r * a + p.r * (1 - a), g * a + p.g * (1 - a), b * a + p.b * (1 - a), a + p.a * (1 - a)};
        }
}

void GlyphPainter::erase(const Shape& shape) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Full coverage clears the pixel; partial coverage scales every channel and alpha by
            // the same factor, which keeps them premultiplied.
            const double keep = 1 - coverage(shape, x, y);
            Pixel& p = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
            p = {p.r * keep, p.g * keep, p.b * keep, p.a * keep};
        }
}

std::vector<std::uint32_t> GlyphPainter::premultiplied() const {
    std::vector<std::uint32_t> result;
    result.reserve(pixels_.size());
    const auto byte = [](double v) { return std::uint32_t(std::lround(clamp01(v) * 255)); };
    for (const Pixel& p : pixels_) {
        const std::uint32_t a = byte(p.a);
        // Rounded separately, a colour channel could exceed its alpha by one.
        const auto channel = [&](double v) { return std::min(byte(v), a); };
        // Packed as 0xAARRGGBB with alpha in the top byte; for example, alpha 0.5 rounds to 128.
        result.push_back(a << 24 | channel(p.r) << 16 | channel(p.g) << 8 | channel(p.b));
    }
    return result;
}

namespace glyph {

namespace {

using Cover = GlyphShape::Cover;
using Box = GlyphShape::Box;

// Far more than any rounding of the tests, far less than a sample's spacing: a point this close
// to an edge is always sampled.
constexpr double margin = 1e-9;

// Grows a box by the margin on every side, so points lying on an edge fall inside the tests.
Box widened(const Box& b) {
    return {b.left - margin, b.top - margin, b.right + margin, b.bottom + margin};
}

bool apart(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that only touch are not apart.
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

// The nearest and farthest distances from a point to the points of a box.
std::pair<double, double> distances(const Box& b, double cx, double cy) {
    // The nearest offset on each axis is zero when the point lies within the box's span, and the
    // farthest is taken from the farther edge. From centre (0,0) to the box 3..4 by 0..1, nearest
    // is 3 and farthest is hypot(4,1).
    const double nx = std::max({b.left - cx, 0.0, cx - b.right}),
                 ny = std::max({b.top - cy, 0.0, cy - b.bottom});
    const double fx = std::max(std::abs(b.left - cx), std::abs(b.right - cx));
    const double fy = std::max(std::abs(b.top - cy), std::abs(b.bottom - cy));
    return {std::hypot(nx, ny), std::hypot(fx, fy)};
}

// For a convex shape: all of the box when the corners of the box widened by the margin are in
// it, none when the box misses the shape's bounds.
GlyphShape convex(GlyphShape::Test test, Box bounds) {
    // Convexity makes four corners enough: if they are all inside, every point between them is.
    // The corners of the widened box are tested, so rounding at an edge cannot claim all too
    // early.
    return GlyphShape(test, [test, bounds = widened(bounds)](const Box& box) {
        const Box w = widened(box);
        if (apart(w, bounds)) return Cover::none;
        const bool all =
            test(w.left, w.top) && test(w.right, w.top) && test(w.left, w.bottom) && test(w.right, w.bottom);
        return all ? Cover::all : Cover::some;
    });
}

// A band of distances from a centre, as of a ring.
Cover bandCover(const Box& box, double cx, double cy, double inner, double outer) {
    const auto [nearest, farthest] = distances(box, cx, cy);
    // None when the box lies wholly within the inner distance or wholly beyond the outer one; all
    // only when both the nearest and farthest distances fall clearly inside the band.
    if (farthest < inner - margin || nearest > outer + margin) return Cover::none;
    if (nearest > inner + margin && farthest < outer - margin) return Cover::all;
    return Cover::some;
}

} // namespace

Shape circle(double cx, double cy, double radius) {
    // An inner distance of -1 leaves no hole, since every nearest distance is at least 0, above -1
    // plus the margin.
    return GlyphShape([=](double x, double y) { return std::hypot(x - cx, y - cy) <= radius; },
                      [=](const Box& box) { return bandCover(box, cx, cy, -1, radius); });
}

Shape ring(double cx, double cy, double radius, double thickness) {
    // A point belongs when its distance from the centre is within half the thickness of the
    // radius: radius 5 and thickness 2 take distances 4 to 6.
    return GlyphShape(
        [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - radius) <= thickness / 2; },
        [=](const Box& box) {
            return bandCover(box, cx, cy, radius - thickness / 2, radius + thickness / 2);
        });
}

Shape arc(double cx, double cy, double radius, double thickness, double fromDegrees, double toDegrees) {
    const Shape band = ring(cx, cy, radius, thickness);
    return GlyphShape(
        [=](double x, double y) {
            if (!band.contains(x, y)) return false;
            // Angles run from straight up through the right side, as on a clock face with y
            // growing downward: right of the centre is 90, below it 180, left of it -90.
            double degrees = std::atan2(x - cx, cy - y) * 180 / std::numbers::pi;
            // One wrap lets a span cross the top: from 300 to 420, a point at 30 becomes 390 and
            // is inside.
            if (degrees < fromDegrees) degrees += 360;
            return degrees <= toDegrees;
        },
        [band](const Box& box) { return band.cover(box) == Cover::none ? Cover::none : Cover::some; });
}

Shape stroke(double x0, double y0, double x1, double y1, double thickness) {
    const double half = thickness / 2;
    return convex(
        [=](double x, double y) {
            const double dx = x1 - x0, dy = y1 - y0, length = dx * dx + dy * dy;
            // t is the nearest point's place along the segment, clamped to its ends, which gives
            // round caps; a segment of zero length becomes a disc around its start.
            const double t = length == 0 ? 0 : clamp01(((x - x0) * dx + (y - y0) * dy) / length);
            return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half;
        },
        {std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half});
}

Shape roundRect(double left, double top, double right, double bottom, double radius) {
    return convex(
        [=](double x, double y) {
            // qx and qy are how far the point lies outside the inner rectangle on which the corner
            // circles are centred; inside it both are 0 and the radius test holds at once.
            const double qx = std::max({left + radius - x, x - (right - radius), 0.0});
            const double qy = std::max({top + radius - y, y - (bottom - radius), 0.0});
            return x >= left && x <= right && y >= top && y <= bottom && std::hypot(qx, qy) <= radius;
        },
        {left, top, right, bottom});
}

Shape polygon(Points corners) {
    // The bounds start at the first corner, so corners must not be empty.
    Box bounds{corners.front().first, corners.front().second, corners.front().first, corners.front().second};
    for (const auto& [x, y] : corners)
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                  std::max(bounds.bottom, y)};
    return GlyphShape(
        [corners = std::move(corners)](double x, double y) {
            // Even-odd rule.
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const auto [xi, yi] = corners[i];
                const auto [xj, yj] = corners[j];
                // Counts the edges that cross the horizontal line through the point to its right.
                // The straddle test ensures yj differs from yi before the division.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
            }
            return inside;
        },
        // Not always convex: only the bounds are sure.
        [bounds = widened(bounds)](const Box& box) {
            // The result is only none or some: a polygon's box test never claims all.
            return apart(widened(box), bounds) ? Cover::none : Cover::some;
        });
}

Shape gear(double cx, double cy, double outer, double inner, int teeth) {
    return GlyphShape(
        [=](double x, double y) {
            const double r = std::hypot(x - cx, y - cy);
            if (r <= inner) return true;
            if (r > outer) return false;
            // Each tooth takes the middle of its sector, a little narrower at the tip.
            const double turn = std::atan2(y - cy, x - cx) / (2 * std::numbers::pi) * teeth;
            const double phase = std::abs(turn - std::round(turn));
            // The half width shrinks from 0.29 of a sector at the inner radius to 0.20 at the
            // outer one. With 8 teeth, a tooth spans 0.58 of its 45-degree sector at the root,
            // about 26 degrees.
            const double halfWidth = 0.29 - 0.09 * (r - inner) / (outer - inner);
            return phase <= halfWidth;
        },
        [=](const Box& box) {
            // All only within the inner disc and none beyond the outer one; the teeth between are
            // always sampled.
            if (bandCover(box, cx, cy, -1, inner) == Cover::all) return Cover::all;
            return bandCover(box, cx, cy, -1, outer) == Cover::none ? Cover::none : Cover::some;
        });
}

Shape unite(Shape a, Shape b) {
    return GlyphShape([=](double x, double y) { return a.contains(x, y) || b.contains(x, y); },
                      [=](const Box& box) {
                          const Cover ca = a.cover(box);
                          // b's box test runs only when a's does not already settle the answer.
                          if (ca == Cover::all) return Cover::all;
                          const Cover cb = b.cover(box);
                          if (cb == Cover::all) return Cover::all;
                          return ca == Cover::none && cb == Cover::none ? Cover::none : Cover::some;
                      });
}

Shape subtract(Shape a, Shape b) {
    return GlyphShape([=](double x, double y) { return a.contains(x, y) && !b.contains(x, y); },
                      [=](const Box& box) {
                          const Cover ca = a.cover(box);
                          if (ca == Cover::none) return Cover::none;
                          const Cover cb = b.cover(box);
                          // Subtracting a shape that covers the whole box leaves nothing, whatever
                          // a gives.
                          if (cb == Cover::all) return Cover::none;
                          return ca == Cover::all && cb == Cover::none ? Cover::all : Cover::some;
                      });
}

Shape intersect(Shape a, Shape b) {
    return GlyphShape([=](double x, double y) { return a.contains(x, y) && b.contains(x, y); },
                      [=](const Box& box) {
                          const Cover ca = a.cover(box);
                          if (ca == Cover::none) return Cover::none;
                          const Cover cb = b.cover(box);
                          if (cb == Cover::none) return Cover::none;
                          // All needs both parts to be all; any other mix without a none is some.
                          return ca == Cover::all && cb == Cover::all ? Cover::all : Cover::some;
                      });
}

} // namespace glyph
