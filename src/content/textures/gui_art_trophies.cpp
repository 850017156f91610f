// The season-end art: the six trophies gui/cup_0 to gui/cup_5 (256x256 on transparent: 0 the
// league's, 1 and 2 the two club cups, 3 to 5 the nation cups) and gui/glare (128x128), a white
// four-pointed sparkle to turn over them. The metal is shaded as a turned surface, lit from the
// upper left, so the pieces read as gold or silver at any size.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "content/textures/generators.h"
#include "content/textures/motifs.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

constexpr int kSize = 256;
constexpr float kMid = kSize / 2.0f;

const Colour kGold = Menu::gold;
const Colour kSilver{0.80f, 0.83f, 0.87f, 1};
const Colour kPlinth{0.10f, 0.12f, 0.17f, 1};
const Colour kGreen{0.16f, 0.55f, 0.30f, 1};

// A turned metal surface: a bright band left of the axis, darker towards both rims.
Paint Metal(Colour base, float axis = kMid, float halfWidth = 80) {
    return [=](glm::vec2 p) {
        const float t = std::clamp((p.x - axis) / halfWidth, -1.0f, 1.0f);
        const float light = 0.62f + 0.5f * std::exp(-(t + 0.35f) * (t + 0.35f) * 6) - 0.18f * t;
        const float top = std::clamp(1.08f - p.y / kSize * 0.25f, 0.8f, 1.1f);
        return Shaded(base, std::min(light * top, 1.35f));
    };
}

Shape Mirrored(const std::vector<glm::vec2>& right) {
    std::vector<glm::vec2> points = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        points.push_back({2 * kMid - it->x, it->y});
    return Polygon(std::move(points));
}

// A plinth of two steps with a metal band, its top at y.
void Plinth(Canvas& canvas, float y, float width, Colour band) {
    canvas.Fill(RoundedRect({kMid - width / 2, y, kMid + width / 2, y + 34}, 4), kPlinth);
    canvas.Fill(RoundedRect({kMid - width / 2 - 8, y + 30, kMid + width / 2 + 8, y + 46}, 4),
                Shaded(kPlinth, 0.8f));
    canvas.Fill(Rect({kMid - width / 2, y + 12, kMid + width / 2, y + 20}), Metal(band));
}

// Handles: an outlined ellipse on each side of the bowl, only the part outside it.
Shape Handles(glm::vec2 centre, glm::vec2 radii, float width, float bowlHalf) {
    Shape left = Outline(Ellipse({kMid - centre.x, centre.y}, radii), width);
    Shape right = Outline(Ellipse({kMid + centre.x, centre.y}, radii), width);
    return Subtract(Union(std::move(left), std::move(right)),
                    Rect({kMid - bowlHalf + 2, 0, kMid + bowlHalf - 2, float(kSize)}));
}

void Glint(Canvas& canvas, glm::vec2 from, glm::vec2 to, float width) {
    canvas.Fill(Line(from, to, width), WithAlpha(Menu::white, 0.55f));
}

// The league's: a wide gold bowl on a short stem.
void LeagueCup(Canvas& canvas) {
    Plinth(canvas, 196, 96, kGold);
    canvas.Fill(Mirrored({{kMid + 12, 150}, {kMid + 30, 196}}), Metal(kGold));
    canvas.Fill(Handles({62, 90}, {26, 30}, 9, 50), Metal(kGold));
    const Shape bowl = Union(Intersect(Circle({kMid, 70}, 66), Rect({0, 70, float(kSize), 160})),
                             Rect({kMid - 66, 34, kMid + 66, 71}));
    canvas.Fill(Intersect(bowl, Rect({0, 34, float(kSize), 150})), Metal(kGold));
    canvas.Fill(RoundedRect({kMid - 72, 28, kMid + 72, 40}, 5), Metal(Shaded(kGold, 1.1f)));
    Glint(canvas, {kMid - 40, 50}, {kMid - 30, 110}, 7);
}

// A tall silver vase whose long handles run from the rim to the foot of the bowl.
void TrophyCup(Canvas& canvas) {
    Plinth(canvas, 200, 84, kSilver);
    canvas.Fill(Mirrored({{kMid + 10, 160}, {kMid + 26, 200}}), Metal(kSilver));
    canvas.Fill(Handles({42, 96}, {30, 58}, 8, 40), Metal(kSilver));
    canvas.Fill(Mirrored({{kMid + 56, 26}, {kMid + 44, 60}, {kMid + 40, 120}, {kMid + 12, 162}}),
                Metal(kSilver));
    canvas.Fill(RoundedRect({kMid - 60, 20, kMid + 60, 32}, 5), Metal(Shaded(kSilver, 1.1f)));
    Glint(canvas, {kMid - 30, 40}, {kMid - 22, 130}, 6);
}

// The masters' cup: silver, with two great ear-shaped handles.
void MastersCup(Canvas& canvas) {
    Plinth(canvas, 200, 80, kSilver);
    canvas.Fill(Mirrored({{kMid + 8, 150}, {kMid + 12, 186}, {kMid + 32, 200}}), Metal(kSilver));
    canvas.Fill(Handles({54, 84}, {36, 56}, 10, 40), Metal(kSilver));
    const Shape bowl = Union(Intersect(Circle({kMid, 84}, 50), Rect({0, 84, float(kSize), 160})),
                             Rect({kMid - 50, 30, kMid + 50, 85}));
    canvas.Fill(Intersect(bowl, Rect({0, 30, float(kSize), 152})), Metal(kSilver));
    canvas.Fill(RoundedRect({kMid - 56, 24, kMid + 56, 36}, 5), Metal(Shaded(kSilver, 1.1f)));
    Glint(canvas, {kMid - 30, 46}, {kMid - 22, 120}, 6);
}

// Gold, with a lid crowned by a ball.
void BallCup(Canvas& canvas) {
    Plinth(canvas, 200, 90, kGold);
    canvas.Fill(Mirrored({{kMid + 10, 164}, {kMid + 28, 200}}), Metal(kGold));
    canvas.Fill(Handles({52, 116}, {22, 26}, 8, 44), Metal(kGold));
    canvas.Fill(Mirrored({{kMid + 48, 84}, {kMid + 44, 130}, {kMid + 12, 166}}), Metal(kGold));
    canvas.Fill(Mirrored({{kMid + 10, 60}, {kMid + 44, 78}, {kMid + 50, 86}}), Metal(kGold));
    canvas.Fill(Mirrored({{kMid + 4, 52}, {kMid + 6, 62}}), Metal(kGold));
    DrawBall(canvas, {kMid, 34}, 42, Shaded(kGold, 1.15f), Shaded(kGold, 0.55f));
    Glint(canvas, {kMid - 28, 94}, {kMid - 22, 140}, 6);
}

// Silver and flared, without handles, stars round its plinth.
void NationsCup(Canvas& canvas) {
    Plinth(canvas, 196, 104, kSilver);
    for (int i = 0; i < 5; ++i) {
        canvas.Fill(Star({kMid - 40 + 20 * float(i), 216}, 6, 2.5f, 5), kSilver);
    }
    canvas.Fill(Mirrored({{kMid + 58, 22},
                          {kMid + 40, 70},
                          {kMid + 16, 130},
                          {kMid + 14, 160},
                          {kMid + 34, 196}}),
                Metal(kSilver));
    canvas.Fill(RoundedRect({kMid - 62, 16, kMid + 62, 28}, 5), Metal(Shaded(kSilver, 1.1f)));
    canvas.Fill(Rect({kMid - 20, 150, kMid + 20, 156}), Metal(Shaded(kSilver, 0.8f)));
    Glint(canvas, {kMid - 34, 36}, {kMid - 14, 124}, 6);
}

// Gold: a tapering column of ribbons holding up the globe, on a plinth with green bands.
void WorldCup(Canvas& canvas) {
    canvas.Fill(RoundedRect({kMid - 46, 196, kMid + 46, 240}, 6), Metal(kGold));
    for (float y : {206.0f, 224.0f}) canvas.Fill(Rect({kMid - 46, y, kMid + 46, y + 8}), kGreen);
    canvas.Fill(Mirrored({{kMid + 44, 196},
                          {kMid + 30, 150},
                          {kMid + 14, 120},
                          {kMid + 36, 90},
                          {kMid + 44, 66}}),
                Metal(kGold));
    for (float s : {-1.0f, 1.0f}) {
        canvas.Fill(Line({kMid + 40 * s, 180}, {kMid - 26 * s, 96}, 5),
                    WithAlpha(Shaded(kGold, 0.6f), 0.8f));
    }
    const glm::vec2 globe{kMid, 54};
    canvas.Fill(Circle(globe, 44), Metal(kGold, kMid, 44));
    const Colour line = WithAlpha(Shaded(kGold, 0.55f), 0.9f);
    canvas.Fill(Outline(Ellipse(globe, {18, 44}), 2.5f), line);
    canvas.Fill(Line({kMid - 44, 54}, {kMid + 44, 54}, 2.5f), line);
    canvas.Fill(Intersect(Outline(Ellipse(globe, {44, 20}), 2.5f), Circle(globe, 44)), line);
    Glint(canvas, {kMid - 24, 26}, {kMid - 32, 50}, 6);
}

// Four long rays and two short ones over a soft core.
void Glare(Canvas& canvas) {
    const glm::vec2 c{64, 64};
    canvas.Fill(Rect({0, 0, 128, 128}), [c](glm::vec2 p) {
        const glm::vec2 d = p - c;
        const float r = glm::length(d);
        const float core = std::exp(-r * r / 180);
        auto ray = [&](glm::vec2 dir, float length, float width) {
            const float along = std::abs(glm::dot(d, dir));
            const float across = std::abs(d.x * dir.y - d.y * dir.x);
            const float taper = std::clamp(1 - along / length, 0.0f, 1.0f);
            return taper * std::exp(-across * across / (width * width * taper * taper + 0.01f));
        };
        const float diagonal = 0.7071f;
        const float rays = std::max({ray({1, 0}, 62, 3), ray({0, 1}, 62, 3),
                                     0.6f * ray({diagonal, diagonal}, 34, 2),
                                     0.6f * ray({diagonal, -diagonal}, 34, 2)});
        return WithAlpha(Menu::white, std::clamp(core + rays, 0.0f, 1.0f));
    });
}

}  // namespace

engine::TexturePainter TrophyArtPainter(std::string_view name) {
    using Painter = void (*)(Canvas&);
    static const Painter cups[] = {LeagueCup, TrophyCup, MastersCup, BallCup, NationsCup, WorldCup};
    if (name == "glare") {
        return [] {
            Canvas canvas(128, 128);
            Glare(canvas);
            return canvas.ToImage();
        };
    }
    constexpr std::string_view prefix = "cup_";
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return {};
    const int index = name.back() - '0';
    if (index < 0 || index >= int(std::size(cups))) return {};
    return [paint = cups[index]] {
        Canvas canvas(kSize, kSize);
        paint(canvas);
        return canvas.ToImage();
    };
}

}  // namespace Textures
