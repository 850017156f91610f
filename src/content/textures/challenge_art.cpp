// The target challenge's art. "textures/challenge_target_<1..3>" (256x256) are the round
// targets, worth 1, 2 and 3 points: rings in the points' colour round a white disc with the
// number. "textures/challenge_points_<1..3>" (128x64) are the "+n" that rises from a hit.
// "textures/challenge_drink_<1..3>" (128x256) wrap the drinks coolers in three brands, and
// "textures/challenge_model_<1..2>" (128x256) are the cut-out figures standing in the way.

#include <array>
#include <charconv>
#include <string>

#include "content/textures/canvas.h"
#include "content/textures/generators.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"

namespace Textures {
namespace {

// Points 1, 2, 3: green, amber, red, brighter the more a target is worth.
const std::array<Colour, 3> kPointColours = {
    Colour{0.25f, 0.78f, 0.3f, 1}, Colour{1, 0.7f, 0.1f, 1}, Colour{0.92f, 0.2f, 0.2f, 1}};
const std::array<Colour, 3> kDrinkColours = {
    Colour{0.1f, 0.45f, 0.9f, 1}, Colour{0.95f, 0.5f, 0.1f, 1}, Colour{0.15f, 0.7f, 0.35f, 1}};
const std::array<Colour, 2> kShirtColours = {Colour{0.85f, 0.15f, 0.2f, 1},
                                             Colour{0.95f, 0.95f, 0.95f, 1}};

void Target(Canvas& canvas, int points) {
    const glm::vec2 c{128, 128};
    const Colour ring = kPointColours[size_t(points - 1)];
    canvas.Fill(Circle(c, 126), Menu::navy);
    canvas.Fill(Circle(c, 118), ring);
    canvas.Fill(Circle(c, 92), Menu::white);
    canvas.Fill(Circle(c, 80), ring);
    canvas.Fill(Circle(c, 56), Menu::white);
    const char digit[] = {char('0' + points), 0};
    DrawText(canvas, digit, {88, 78, 168, 178}, Menu::navy);
}

void Points(Canvas& canvas, int points) {
    const char text[] = {'+', char('0' + points), 0};
    DrawText(canvas, text, {4, 4, 124, 60}, kPointColours[size_t(points - 1)], 5, Menu::navy);
}

void Drink(Canvas& canvas, int brand) {
    const Colour body = kDrinkColours[size_t(brand - 1)];
    canvas.Fill(Rect({0, 0, 128, 256}), body);
    canvas.Fill(Rect({0, 24, 128, 40}), Menu::white);
    canvas.Fill(Rect({0, 216, 128, 232}), Menu::white);
    canvas.Fill(Circle({64, 128}, 44), Menu::white);
    canvas.Fill(Circle({64, 128}, 36), Shaded(body, 0.8f));
    canvas.Fill(Star({64, 128}, 28, 12, 5), Menu::white);
}

void Model(Canvas& canvas, int kit) {
    const Colour shirt = kShirtColours[size_t(kit - 1)];
    canvas.Fill(Rect({0, 0, 128, 256}), Colour{0.78f, 0.66f, 0.5f, 1});
    // A player's silhouette printed on the board: head, shirt, shorts, legs.
    canvas.Fill(Circle({64, 36}, 22), Colour{0.85f, 0.68f, 0.55f, 1});
    canvas.Fill(RoundedRect({26, 62, 102, 150}, 12), shirt);
    canvas.Fill(RoundedRect({30, 150, 98, 182}, 6), Menu::navy);
    canvas.Fill(Rect({36, 182, 58, 250}), Colour{0.85f, 0.68f, 0.55f, 1});
    canvas.Fill(Rect({70, 182, 92, 250}), Colour{0.85f, 0.68f, 0.55f, 1});
    DrawText(canvas, "10", {44, 86, 84, 126}, InkOn(shirt));
}

// "<kind>_<n>" with n in 1..count.
int Numbered(std::string_view name, std::string_view kind, int count) {
    if (name.size() <= kind.size() + 1 || name.substr(0, kind.size()) != kind ||
        name[kind.size()] != '_')
        return 0;
    const std::string_view digits = name.substr(kind.size() + 1);
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return n >= 1 && n <= count ? n : 0;
}

}  // namespace

engine::TexturePainter ChallengeArtPainter(std::string_view name) {
    const struct {
        std::string_view kind;
        int count;
        glm::ivec2 size;
        void (*paint)(Canvas&, int);
    } kArt[] = {{"target", 3, {256, 256}, Target},
                {"points", 3, {128, 64}, Points},
                {"drink", 3, {128, 256}, Drink},
                {"model", 2, {128, 256}, Model}};
    for (const auto& art : kArt) {
        const int n = Numbered(name, art.kind, art.count);
        if (n == 0) continue;
        return [size = art.size, paint = art.paint, n] {
            Canvas canvas(size.x, size.y);
            paint(canvas, n);
            return canvas.ToImage();
        };
    }
    return {};
}

std::vector<std::string> ChallengeArtPaths() {
    std::vector<std::string> paths;
    for (const auto& [kind, count] :
         {std::pair{"target", 3}, {"points", 3}, {"drink", 3}, {"model", 2}}) {
        for (int n = 1; n <= count; ++n)
            paths.push_back("textures/challenge_" + std::string(kind) + "_" + std::to_string(n));
    }
    return paths;
}

}  // namespace Textures
