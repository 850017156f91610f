// Generic player portraits, one per skin tone (photos/p0 light, p1 tan, p2 dark): a head and
// shoulders silhouette in a plain training top on the menu navy.

#include <array>

#include "content/textures/generators.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

struct Tone {
    Colour skin;
    Colour hair;
};

const std::array<Tone, 3> kTones{{
    {{0.95f, 0.79f, 0.65f, 1}, {0.36f, 0.23f, 0.13f, 1}},
    {{0.78f, 0.56f, 0.36f, 1}, {0.16f, 0.11f, 0.08f, 1}},
    {{0.45f, 0.29f, 0.18f, 1}, {0.08f, 0.06f, 0.05f, 1}},
}};

}  // namespace

engine::TexturePainter PortraitPainter(std::string_view skin) {
    auto index = ParseIndex(skin, int(kTones.size()) - 1);
    if (!index) return {};
    return [&tone = kTones[size_t(*index)]] {
        constexpr int kSize = 128;
        Canvas canvas(kSize, kSize);
        canvas.Fill(Rect({0, 0, kSize, kSize}),
                    LinearGradient({0, 0}, {0, kSize}, {0.13f, 0.25f, 0.42f, 1}, Menu::navy));
        canvas.Fill(Circle({64, 58}, 50),
                    LinearGradient({0, 10}, {0, 110}, {1, 1, 1, 0.08f}, {1, 1, 1, 0}));

        Colour shirt{0.23f, 0.35f, 0.53f, 1};
        canvas.Fill(Ellipse({64, 138}, {60, 48}), shirt);
        canvas.Fill(Polygon({{49, 90}, {79, 90}, {64, 108}}), Shaded(shirt, 0.75f));
        canvas.Fill(RoundedRect({53, 70, 75, 98}, 8), Shaded(tone.skin, 0.88f));
        canvas.Fill(Polygon({{52, 90}, {76, 90}, {64, 104}}), Shaded(tone.skin, 0.88f));
        canvas.Fill(Union(Ellipse({39, 58}, {5, 8}), Ellipse({89, 58}, {5, 8})),
                    Shaded(tone.skin, 0.92f));
        Shape head = Ellipse({64, 54}, {24, 29});
        canvas.Fill(head, tone.skin);
        // Light from the upper left models the face without features.
        canvas.Fill(head, LinearGradient({44, 34}, {86, 80}, {1, 1, 1, 0.12f}, {0, 0, 0, 0.18f}));
        canvas.Fill(Intersect(Ellipse({64, 47}, {26, 25}),
                              Subtract(Rect({30, 16, 98, 50}), Ellipse({64, 58}, {22, 18}))),
                    tone.hair);
        return canvas.ToImage();
    };
}

}  // namespace Textures
