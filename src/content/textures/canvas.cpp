/*
 * Rasterises signed distance shapes onto a grid of float RGBA pixels. The shape builders only
 * return a distance closure with bounds, and the combinators wrap the closures they are given; no
 * distance is computed until Canvas::Fill walks the bounds, turns the distance at a pixel centre
 * into coverage, asks the Paint for a colour and blends it over the pixel. Masks reach the pixels
 * through DrawMask and the same Blend. Later drawing lies over earlier drawing, so call order
 * matters, and ToImage converts the result to bytes at the end.
 */
#include "content/textures/canvas.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Textures {
namespace {

// Builders widen their bounds because the anti-aliased edge reaches half a pixel beyond distance
// 0; without the margin Fill would cut that fringe off.
Box Grow(Box box, float by) {
    return {box.x0 - by, box.y0 - by, box.x1 + by, box.y1 + by};
}

Box Bounds(const std::vector<glm::vec2>& points) {
    // Starts inverted so the first point sets all four sides. With no points it stays inverted,
    // and Fill's loops then visit nothing.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (glm::vec2 p : points) {
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    return box;
}

uint8_t ToByte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Shape Rect(Box box) {
    return RoundedRect(box, 0);
}

Shape RoundedRect(Box box, float radius) {
    glm::vec2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    // The core left after taking the radius off each side. For a box 20 wide with radius 4, half.x
    // is 6; a point 10 right of the centre has q.x = 4, giving 4 + 0 - 4 = 0, on the edge.
    glm::vec2 half{box.Width() / 2 - radius, box.Height() / 2 - radius};
    return {[=](glm::vec2 p) {
                glm::vec2 q = glm::abs(p - centre) - half;
                return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) -
                       radius;
            },
            Grow(box, 1)};
}

Shape Circle(glm::vec2 centre, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - centre) - radius; },
            Grow({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, 1)};
}

Shape Ellipse(glm::vec2 centre, glm::vec2 radii) {
    // Scaled circle distance: exact enough for a one-pixel edge.
    float unit = std::min(radii.x, radii.y);
    // Scaling by the smaller radius can understate a distance but not overstate it, as Fill's
    // block test requires: with radii 20 and 10, a point 4 px past the long tip gives (24 / 20 -
    // 1) * 10 = 2.
    return {
        [=](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1) * unit; },
        Grow({centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}, 1)};
}

Shape Polygon(std::vector<glm::vec2> points) {
    // Must be computed before the capture below moves the points away.
    Box bounds = Grow(Bounds(points), 1);
    return {[points = std::move(points)](glm::vec2 p) {
                // Too few corners to enclose anything: the huge distance makes Fill skip each
                // block.
                if (points.size() < 3) return 1e9f;
                float best = 1e18f;
                bool inside = false;
                // j trails i by one and starts at the last corner, so the closing edge is
                // included.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    glm::vec2 a = points[j], b = points[i];
                    glm::vec2 e = b - a, w = p - a;
                    float t =
                        std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.f, 1.f);
                    glm::vec2 d = w - e * t;
                    best = std::min(best, glm::dot(d, d));
                    // Even-odd test along a ray towards +x. The strict comparison on both ends
                    // counts a shared corner once and rejects horizontal edges, so e.y is not zero
                    // in the division.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) {
                        inside = !inside;
                    }
                }
                float distance = std::sqrt(best);
                return inside ? -distance : distance;
            },
            bounds};
}

Shape Line(glm::vec2 a, glm::vec2 b, float width) {
    float half = width / 2;
    Box bounds = Grow(Bounds({a, b}), half + 1);
    return {[=](glm::vec2 p) {
                glm::vec2 e = b - a, w = p - a;
                // Clamping t to the segment is what rounds the ends. The floor on the divisor
                // handles a == b, which gives t = 0 and so a disc.
                float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-12f), 0.f, 1.f);
                return glm::length(w - e * t) - half;
            },
            bounds};
}

Shape Star(glm::vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<glm::vec2> corners;
    int count = std::max(points, 2) * 2;
    for (int i = 0; i < count; ++i) {
        // Tips and notches alternate, so five points give ten corners 36 degrees apart. The minus
        // on the cosine below makes angle 0 point up, as y grows downwards.
        float angle = rotation + float(M_PI) * float(i) / float(count / 2);
        float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + r * glm::vec2(std::sin(angle), -std::cos(angle)));
    }
    return Polygon(std::move(corners));
}

Shape Outline(Shape shape, float width) {
    float half = width / 2;
    // The band straddles the old edge, half its width on each side, hence the bounds grow by half
    // only.
    return {[d = std::move(shape.distance), half](glm::vec2 p) { return std::abs(d(p)) - half; },
            Grow(shape.bounds, half)};
}

Shape Inset(Shape shape, float by) {
    // With by = 5, a point 5 px deep has d = -5 and becomes the new edge. Shrinking keeps the old
    // bounds, which are merely larger than needed.
    return {[d = std::move(shape.distance), by](glm::vec2 p) { return d(p) + by; },
            by < 0 ? Grow(shape.bounds, -by) : shape.bounds};
}

Shape Union(Shape a, Shape b) {
    Box bounds{std::min(a.bounds.x0, b.bounds.x0), std::min(a.bounds.y0, b.bounds.y0),
               std::max(a.bounds.x1, b.bounds.x1), std::max(a.bounds.y1, b.bounds.y1)};
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                return std::min(da(p), db(p));
            },
            bounds};
}

Shape Intersect(Shape a, Shape b) {
    // Boxes that don't meet give an inverted box here, which Fill treats as empty.
    Box bounds{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
               std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                return std::max(da(p), db(p));
            },
            bounds};
}

Shape Subtract(Shape a, Shape b) {
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                // Negating db turns b inside out, so max keeps what is in a and not in b. The
                // result can't outgrow a, so a's bounds suffice.
                return std::max(da(p), -db(p));
            },
            a.bounds};
}

float Mask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return alpha[size_t(y) * size_t(width) + size_t(x)];
}

Mask Dilate(const Mask& mask, float radius) {
    // Room for the disc and its soft rim on each side, so the unchecked at() below stays in range.
    // Ink at (x, y) moves to (x + pad, y + pad); callers must offset the mask to match.
    int pad = int(std::ceil(radius)) + 1;
    Mask out{mask.width + 2 * pad, mask.height + 2 * pad, {}, mask.baseline + float(pad)};
    out.alpha.assign(size_t(out.width) * size_t(out.height), 0.0f);
    struct Tap {
        int dx, dy;
        float falloff;
    };
    std::vector<Tap> disc;
    for (int dy = -pad; dy <= pad; ++dy) {
        for (int dx = -pad; dx <= pad; ++dx) {
            // Soft rim: with radius 2, a tap at distance 1 weighs 1, at distance 2 weighs 0.5, and
            // from 2.5 on it is dropped.
            float falloff = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.f, 1.f);
            if (falloff > 0) disc.push_back({dx, dy, falloff});
        }
    }
    auto at = [&](int x, int y) -> float& {
        return out.alpha[size_t(y + pad) * size_t(out.width) + size_t(x + pad)];
    };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float a = mask.At(x, y);
            if (a <= 0) continue;
            // Done before the inner-pixel skip, so solid interiors keep their ink.
            at(x, y) = std::max(at(x, y), a);
            // Only edge pixels reach beyond the ink: any point near an inner pixel is nearer an
            // edge.
            bool inner = a >= 1 && mask.At(x - 1, y) >= 1 && mask.At(x + 1, y) >= 1 &&
                         mask.At(x, y - 1) >= 1 && mask.At(x, y + 1) >= 1;
            if (inner) continue;
            for (const Tap& tap : disc) {
                float& o = at(x + tap.dx, y + tap.dy);
                // Taking the maximum rather than a sum stops overlapping taps from building up.
                o = std::max(o, tap.falloff * a);
            }
        }
    }
    return out;
}

float StripeDistance(float u, float width) {
    // fmod keeps the sign of u, so a period is added and the remainder taken again. For u = -3 and
    // width 10: -3, then 17, which lies in a second-colour band, 3 px from its edge.
    float k = std::fmod(std::fmod(u, 2 * width) + 2 * width, 2 * width);
    return k >= width ? std::min(k - width, 2 * width - k) : -std::min(k, width - k);
}

float EdgeMix(float distance) {
    return std::clamp(0.5f + distance, 0.0f, 1.0f);
}

Colour Blend(Colour below, Colour above) {
    float alpha = above.a + below.a * (1 - above.a);
    if (alpha <= 0) return {0, 0, 0, 0};
    // Straight-alpha colours must be weighted by alpha and divided back out: half-opaque white
    // over opaque black gives alpha 1 and grey 0.5. The check above avoids 0 / 0.
    glm::vec3 rgb =
        (glm::vec3(above) * above.a + glm::vec3(below) * below.a * (1 - above.a)) / alpha;
    return {rgb, alpha};
}

Colour Mix(Colour a, Colour b, float t) {
    return a + (b - a) * t;
}

Colour WithAlpha(Colour c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Colour Shaded(Colour c, float factor) {
    return {glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f), c.a};
}

Paint Solid(Colour c) {
    return [c](glm::vec2) { return c; };
}

Paint LinearGradient(glm::vec2 from, glm::vec2 to, Colour a, Colour b) {
    glm::vec2 axis = to - from;
    float length2 = std::max(glm::dot(axis, axis), 1e-12f);
    return [=](glm::vec2 p) {
        // Dividing by the squared length gives a fraction of the axis: from x 0 to 512, x = 128
        // yields 0.25. Equal end points give colour a throughout.
        return Mix(a, b, std::clamp(glm::dot(p - from, axis) / length2, 0.0f, 1.0f));
    };
}

float Noise(float x, float y, int seed, int wrapX, int wrapY) {
    // stb_perlin uses only the low 8 bits of the seed, so the seed also picks the z slice, which
    // separates seeds such as 1 and 257.
    return stb_perlin_noise3_seed(x, y, float(seed) * 0.37f, wrapX, wrapY, 0, seed);
}

Canvas::Canvas(int width, int height, Colour background)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(size_t(_width) * size_t(_height), background) {}

Canvas::Canvas(const engine::Image& image) : Canvas(image.width, image.height) {
    // A byte count that doesn't match the size leaves the canvas transparent and avoids reading
    // past the data.
    if (image.rgba.size() != _pixels.size() * 4) return;
    for (size_t i = 0; i < _pixels.size(); ++i) {
        const uint8_t* p = &image.rgba[i * 4];
        _pixels[i] = Colour(p[0], p[1], p[2], p[3]) / 255.0f;
    }
}

Colour Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    return _pixels[size_t(y) * size_t(_width) + size_t(x)];
}

Colour Canvas::Sample(glm::vec2 p) const {
    // Pixel centres sit at half coordinates: p.x = 3.5 gives x = 3 and tx = 0, exactly pixel 3.
    float fx = p.x - 0.5f, fy = p.y - 0.5f;
    int x = int(std::floor(fx)), y = int(std::floor(fy));
    float tx = fx - float(x), ty = fy - float(y);
    auto premultiplied = [&](int px, int py) {
        // Clamped at the edges so a sample just inside never fades.
        Colour c = At(std::clamp(px, 0, _width - 1), std::clamp(py, 0, _height - 1));
        // Interpolating premultiplied colour keeps the hidden colour of transparent neighbours
        // from bleeding in; the return below divides alpha out again.
        return Colour(glm::vec3(c) * c.a, c.a);
    };
    Colour c = Mix(Mix(premultiplied(x, y), premultiplied(x + 1, y), tx),
                   Mix(premultiplied(x, y + 1), premultiplied(x + 1, y + 1), tx), ty);
    if (p.x < 0 || p.y < 0 || p.x > float(_width) || p.y > float(_height) || c.a <= 0) {
        return {0, 0, 0, 0};
    }
    return {glm::vec3(c) / c.a, c.a};
}

void Canvas::Fill(const Shape& shape, Colour colour) {
    Fill(shape, Solid(colour));
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    // Clipping to the canvas here is what keeps the unchecked pixel index below in range.
    int x0 = std::max(0, int(std::floor(shape.bounds.x0)));
    int y0 = std::max(0, int(std::floor(shape.bounds.y0)));
    int x1 = std::min(_width, int(std::ceil(shape.bounds.x1)));
    int y1 = std::min(_height, int(std::ceil(shape.bounds.y1)));
    // Distances never overstate how far an edge is, so one sample decides a whole block that
    // lies clear of every edge: skipped when outside, covered without more samples when inside.
    constexpr int kBlock = 8;
    // Half the diagonal of an 8 px block, 5.66, plus the half-pixel fringe: about 6.16. A centre
    // 10 px outside means no pixel centre in the block is nearer than 4.3 px.
    const float clear = kBlock * 0.7072f + 0.5f;
    for (int by = y0; by < y1; by += kBlock) {
        for (int bx = x0; bx < x1; bx += kBlock) {
            int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            float centre = shape.distance({float(bx) + kBlock / 2.0f, float(by) + kBlock / 2.0f});
            if (centre > clear) continue;
            bool inside = centre < -clear;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    glm::vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                    // Coverage runs from 1 at distance -0.5 through 0.5 on the edge to 0 at 0.5.
                    float coverage =
                        inside ? 1.0f : std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
                    if (coverage <= 0) continue;
                    Colour c = paint(p);
                    c.a *= coverage;
                    Colour& pixel = _pixels[size_t(y) * size_t(_width) + size_t(x)];
                    pixel = Blend(pixel, c);
                }
            }
        }
    }
}

void Canvas::DrawMask(const Mask& mask, glm::vec2 topLeft, Colour colour) {
    // Snaps to whole pixels, so mask values are used as they are, without resampling.
    int ox = int(std::lround(topLeft.x)), oy = int(std::lround(topLeft.y));
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            int px = ox + x, py = oy + y;
            float coverage = mask.At(x, y);
            if (coverage <= 0 || px < 0 || py < 0 || px >= _width || py >= _height) continue;
            Colour& pixel = _pixels[size_t(py) * size_t(_width) + size_t(px)];
            pixel = Blend(pixel, WithAlpha(colour, colour.a * coverage));
        }
    }
}

void Canvas::Shade(const std::function<Colour(glm::vec2, Colour)>& shader) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            Colour& pixel = _pixels[size_t(y) * size_t(_width) + size_t(x)];
            // The result replaces the pixel without blending, so the shader must also return the
            // alpha it wants kept.
            pixel = shader({float(x) + 0.5f, float(y) + 0.5f}, pixel);
        }
    }
}

engine::Image Canvas::ToImage() const {
    engine::Image image{_width, _height, {}};
    image.rgba.reserve(_pixels.size() * 4);
    for (const Colour& c : _pixels) {
        // Fully transparent pixels carry no colour, so equal images compare equal.
        bool clear = ToByte(c.a) == 0;
        // Tests the rounded alpha: 0.001 rounds to byte 0, so its colour is zeroed too.
        for (float v : {c.r, c.g, c.b}) image.rgba.push_back(clear ? 0 : ToByte(v));
        image.rgba.push_back(ToByte(c.a));
    }
    return image;
}

}  // namespace Textures
