// Shirt textures, 256x256. The layout a player mesh maps:
//   torso  y 0..192 (collar at the top, hem at 192): front x 0..128, back x 128..256, so the
//          two halves meet at the side seams and the pattern runs on around the body;
//   sleeves y 192..256 (shoulder at 192, cuff at 256): the player's right sleeve x 0..128, left
//          sleeve x 128..256;
//   the shirt number sits on the back, centred in x 160..224, y 40..120 (a separate decal).
// "duz_1" is plain white with light grey trim: the renderer tints it with the team colour.

#include <cmath>

#include "content/textures/generators.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

constexpr int kSize = 256;
constexpr float kTorso = 192;

// Signed distance to the pattern's edges: positive where the second colour shows.
using Pattern = float (*)(glm::vec2);

float Stripes(glm::vec2 p) {
    // A first-colour stripe runs down the middle of front and back.
    return StripeDistance(std::fmod(p.x, 128) - 64 + 9, 18);
}

float Hoops(glm::vec2 p) {
    return StripeDistance(p.y < kTorso ? p.y - 6 : p.y - kTorso, 24);
}

float Halves(glm::vec2 p) {
    if (p.y >= kTorso) return p.x < 128 ? -1 : 1;
    // The player's right side is the viewer's left in front and the viewer's right behind.
    return p.x < 128 ? p.x - 64 : 192 - p.x;
}

float Sash(glm::vec2 p) {
    if (p.y >= kTorso) return -1;
    float x = p.x < 128 ? p.x : 256 - p.x;  // the band continues over the shoulder
    glm::vec2 direction{0.55f, 0.835f};
    float along = std::abs(x * direction.y - p.y * direction.x);
    return 18 - along;
}

float Checks(glm::vec2 p) {
    float u = StripeDistance(p.x, 32), v = StripeDistance(p.y, 32);
    return std::min(std::abs(u), std::abs(v)) * (u * v > 0 ? -1.f : 1.f);
}

std::optional<Pattern> PatternOf(std::string_view kind) {
    if (kind == "stripes") return Stripes;
    if (kind == "hoops") return Hoops;
    if (kind == "halves") return Halves;
    if (kind == "sash") return Sash;
    if (kind == "checks") return Checks;
    return std::nullopt;
}

// Collar, cuffs and the side seams, painted in trim over the body colour.
void DrawTrim(Canvas& canvas, Colour trim) {
    canvas.Fill(Union(Line({44, -4}, {64, 20}, 7), Line({64, 20}, {84, -4}, 7)), trim);
    canvas.Fill(Rect({128, 0, 256, 6}), trim);
    canvas.Fill(Rect({0, 248, 256, 256}), trim);
}

// Folds and cloth grain, the same on every kit, so shirts read as fabric once lit.
void DrawCloth(Canvas& canvas) {
    canvas.Shade([](glm::vec2 p, Colour c) {
        float side = p.y < kTorso ? std::min(std::fmod(p.x, 128), 128 - std::fmod(p.x, 128)) : 64;
        float seam = 1 - 0.12f * std::exp(-side / 6);
        float grain =
            1 + 0.025f * Noise(p.x / 3, p.y / 3, 7) + 0.02f * Noise(p.x / 24, p.y / 40, 3);
        return Shaded(c, seam * grain);
    });
}

}  // namespace

std::optional<engine::Image> GenerateKit(std::string_view name) {
    Canvas canvas(kSize, kSize);
    Box all{0, 0, kSize, kSize};
    if (name == "duz_1") {
        canvas.Fill(Rect(all), Menu::white);
        DrawTrim(canvas, {0.8f, 0.8f, 0.8f, 1});
    } else {
        auto kit = ParseKitName(name);
        auto pattern = kit ? PatternOf(kit->kind) : std::nullopt;
        if (!pattern) return std::nullopt;
        canvas.Fill(Rect(all), [&](glm::vec2 p) {
            return Mix(kit->first, kit->second, EdgeMix((*pattern)(p)));
        });
        DrawTrim(canvas,
                 kit->kind == "halves" || kit->kind == "checks" ? Menu::white : kit->second);
    }
    DrawCloth(canvas);
    return canvas.ToImage();
}

}  // namespace Textures
