// The title screen's backdrop, an evening match seen from behind the penalty spot, in pieces
// that the layout anchors so it reflows on any screen: gui/title_sky (16x256, a vertical
// gradient to stretch), gui/title_pitch (1024x384: stands, boards, striped grass with the box and
// the goal, transparent above the stands) and gui/title_floodlight (128x256, a tower with its
// glowing lamp bank).

#include <cmath>
#include <tuple>

#include <glm/geometric.hpp>

#include "content/textures/generators.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

constexpr int kPitchW = 1024, kPitchH = 384;
// Rows of the pitch picture: the stands' top, the boards, the goal line, the bottom edge.
constexpr float kStandsTop = 40, kBoardsTop = 150, kGoalLine = 178;

const Colour kSkyTop{0.02f, 0.05f, 0.10f, 1};
const Colour kSkyLow{0.09f, 0.22f, 0.42f, 1};
const Colour kGrassLight{0.27f, 0.58f, 0.21f, 1};
const Colour kGrassDark{0.22f, 0.49f, 0.17f, 1};
const Colour kLine{1, 1, 1, 0.85f};

void Sky(Canvas& canvas) {
    canvas.Fill(Rect({0, 0, float(canvas.Width()), float(canvas.Height())}),
                LinearGradient({0, 0}, {0, float(canvas.Height())}, kSkyTop, kSkyLow));
}

// Depth into the picture from the bottom edge (0) to the goal line (1) for a row.
float RowDepth(float y) {
    return std::clamp((kPitchH - y) / (kPitchH - kGoalLine), 0.0f, 1.0f);
}

// A point on the pitch: x across (-1 to 1 is the width of the box at the goal line), depth
// from the bottom edge (0) to the goal line (1). The far end is narrower.
glm::vec2 OnPitch(float x, float depth) {
    const float y = kPitchH - depth * (kPitchH - kGoalLine);
    const float halfWidth = 330 - 120 * depth;
    return {kPitchW / 2.0f + x * halfWidth, y};
}

void Stands(Canvas& canvas) {
    const float w = float(kPitchW);
    canvas.Fill(
        Polygon({{0, kStandsTop + 30}, {w, kStandsTop + 30}, {w, kBoardsTop}, {0, kBoardsTop}}),
        LinearGradient({0, kStandsTop}, {0, kBoardsTop}, {0.05f, 0.09f, 0.16f, 1},
                       {0.10f, 0.15f, 0.24f, 1}));
    // The roof edge and the crowd: dim dots in many colours, brighter near the lights.
    canvas.Fill(Rect({0, kStandsTop + 22, w, kStandsTop + 30}), {0.16f, 0.20f, 0.28f, 1});
    const Colour shirts[] = {{0.85f, 0.2f, 0.2f, 1},
                             {0.95f, 0.95f, 0.95f, 1},
                             {0.25f, 0.45f, 0.9f, 1},
                             {0.95f, 0.8f, 0.2f, 1},
                             {0.2f, 0.7f, 0.35f, 1}};
    canvas.Shade([&](glm::vec2 p, Colour c) {
        if (p.y < kStandsTop + 34 || p.y > kBoardsTop - 3) return c;
        // Rows of heads and shoulders, each seat shifted a little; some seats are empty.
        const int row = int((p.y - kStandsTop) / 8);
        const float shift = row % 2 ? 3.5f : 0;
        const int col = int((p.x + shift) / 7);
        const float jitter = Noise(float(col) * 0.53f, float(row) * 0.71f, 11) * 1.5f;
        const glm::vec2 centre{col * 7 + 3.5f - shift + jitter, kStandsTop + row * 8 + 4};
        const float pick = Noise(float(col) * 0.91f, float(row) * 1.37f, 7) * 0.5f + 0.5f;
        if (pick < 0.2f) return c;
        const float head = glm::length(p - centre - glm::vec2(0, -1.5f));
        const bool shoulders = p.y > centre.y + 0.5f && std::abs(p.x - centre.x) < 3;
        if (head > 1.8f && !shoulders) return c;
        const Colour shirt = shirts[int(pick * 9.99f) % 5];
        // Brighter towards the floodlit middle.
        const float lit = 0.3f + 0.25f * (1 - std::abs(p.x / kPitchW * 2 - 1));
        return Mix(c, head <= 1.8f ? Colour{0.75f, 0.6f, 0.5f, 1} : shirt, lit);
    });
    // The boards: a panel band with an accent edge.
    canvas.Fill(Rect({0, kBoardsTop, w, kGoalLine - 6}), {0.12f, 0.16f, 0.32f, 1});
    canvas.Fill(Rect({0, kBoardsTop, w, kBoardsTop + 3}), WithAlpha(Menu::accent, 0.8f));
}

void Grass(Canvas& canvas) {
    const float w = float(kPitchW);
    canvas.Fill(Rect({0, kGoalLine - 6, w, float(kPitchH)}), [](glm::vec2 p) {
        // Mown bands across the pitch, narrower with distance.
        const float depth = RowDepth(p.y);
        const float band = std::pow(1 - depth, 0.6f) * 7;
        const bool light = int(band) % 2 == 0;
        const float shade = 0.92f + 0.08f * Noise(p.x * 0.05f, p.y * 0.09f, 3);
        return Shaded(light ? kGrassLight : kGrassDark, shade);
    });
}

void Markings(Canvas& canvas) {
    const float w = float(kPitchW);
    const float line = 3;
    canvas.Fill(Line({0, kGoalLine}, {w, kGoalLine}, line), kLine);
    // The penalty box and the goal area, in perspective.
    const float boxDepth = 0.55f, areaDepth = 0.86f;
    Shape box = Union(Line(OnPitch(-1, 1), OnPitch(-1.05f, boxDepth), line),
                      Line(OnPitch(1, 1), OnPitch(1.05f, boxDepth), line));
    box = Union(std::move(box), Line(OnPitch(-1.05f, boxDepth), OnPitch(1.05f, boxDepth), line));
    Shape area = Union(Line(OnPitch(-0.42f, 1), OnPitch(-0.43f, areaDepth), line),
                       Line(OnPitch(0.42f, 1), OnPitch(0.43f, areaDepth), line));
    area =
        Union(std::move(area), Line(OnPitch(-0.43f, areaDepth), OnPitch(0.43f, areaDepth), line));
    canvas.Fill(Union(std::move(box), std::move(area)), kLine);
    canvas.Fill(Ellipse(OnPitch(0, 0.72f), {6, 3}), kLine);
    // The arc outside the box.
    const glm::vec2 arcCentre = OnPitch(0, boxDepth);
    canvas.Fill(Intersect(Outline(Ellipse(arcCentre + glm::vec2(0, -40), {120, 70}), line * 0.5f),
                          Rect({0, arcCentre.y + 1, w, float(kPitchH)})),
                kLine);
}

void Goal(Canvas& canvas) {
    const glm::vec2 left = OnPitch(-0.34f, 1), right = OnPitch(0.34f, 1);
    const float top = kGoalLine - 72;
    // The net: a pale back panel with a mesh, then the frame.
    const Box back{left.x + 10, top + 10, right.x - 10, kGoalLine - 4};
    canvas.Fill(Rect(back), {0.85f, 0.9f, 0.95f, 0.16f});
    Shape mesh = Line({back.x0, back.y0}, {back.x1, back.y0}, 1);
    for (float x = back.x0; x <= back.x1; x += 9) {
        mesh = Union(std::move(mesh), Line({x, back.y0}, {x, back.y1}, 1));
    }
    for (float y = back.y0; y <= back.y1; y += 9) {
        mesh = Union(std::move(mesh), Line({back.x0, y}, {back.x1, y}, 1));
    }
    canvas.Fill(mesh, {1, 1, 1, 0.35f});
    canvas.Fill(Union(Union(Line({left.x, kGoalLine}, {left.x, top}, 6),
                            Line({left.x, top}, {right.x, top}, 6)),
                      Line({right.x, top}, {right.x, kGoalLine}, 6)),
                Menu::white);
}

void Pitch(Canvas& canvas) {
    Stands(canvas);
    Grass(canvas);
    Markings(canvas);
    Goal(canvas);
    // Darker towards the sides and the bottom, so the screen's middle reads first.
    canvas.Shade([](glm::vec2 p, Colour c) {
        const float side = std::abs(p.x / kPitchW * 2 - 1);
        const float low = std::clamp((p.y - kGoalLine) / (kPitchH - kGoalLine), 0.0f, 1.0f);
        return Shaded(c, 1 - 0.45f * side * side - 0.35f * low);
    });
}

void Floodlight(Canvas& canvas) {
    const float w = float(canvas.Width()), h = float(canvas.Height());
    const glm::vec2 lamps{w / 2, 70};
    canvas.Fill(Circle(lamps, 60), [lamps](glm::vec2 p) {
        const float t = std::clamp(1 - glm::length(p - lamps) / 60, 0.0f, 1.0f);
        return Colour{1, 0.96f, 0.85f, 0.6f * t * t};
    });
    const Colour mast{0.16f, 0.2f, 0.28f, 1};
    canvas.Fill(Polygon({{w / 2 - 4, 86}, {w / 2 + 4, 86}, {w / 2 + 9, h}, {w / 2 - 9, h}}), mast);
    canvas.Fill(RoundedRect({w / 2 - 34, 52, w / 2 + 34, 88}, 4), mast);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            const glm::vec2 lamp{w / 2 - 24 + 16 * float(col), 61 + 17 * float(row)};
            canvas.Fill(Circle(lamp, 6), {1, 0.98f, 0.9f, 1});
        }
    }
}

}  // namespace

engine::TexturePainter TitleArtPainter(std::string_view name) {
    using Painter = void (*)(Canvas&);
    for (const auto& [title, width, height, paint] :
         {std::tuple<const char*, int, int, Painter>{"title_sky", 16, 256, Sky},
          {"title_pitch", kPitchW, kPitchH, Pitch},
          {"title_floodlight", 128, 256, Floodlight}}) {
        if (name == title) {
            return [width = width, height = height, paint = paint] {
                Canvas canvas(width, height);
                paint(canvas);
                return canvas.ToImage();
            };
        }
    }
    return {};
}

}  // namespace Textures
