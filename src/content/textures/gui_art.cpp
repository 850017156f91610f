// Menu art in the menu palette. Panels and buttons are drawn for nine-slice scaling with 16 px
// corners: gui/panel 64x64, gui/button and gui/button_pressed 128x48. Icons are 64x64, white
// (tintable) except the standings arrows, which carry their meaning in colour. The strength
// stars (icons/star_*) are 64x64.

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "content/textures/generators.h"
#include "content/textures/motifs.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

constexpr int kIcon = 64;

void Panel(Canvas& canvas) {
    Box box{0, 0, float(canvas.Width()), float(canvas.Height())};
    canvas.Fill(RoundedRect(box, 12), Menu::panel);
    canvas.Fill(Outline(RoundedRect({1, 1, box.x1 - 1, box.y1 - 1}, 11), 1.5f), {1, 1, 1, 0.14f});
}

void Button(Canvas& canvas, bool pressed) {
    Box box{1, 1, float(canvas.Width()) - 1, float(canvas.Height()) - 1};
    Colour top = pressed ? Menu::accent : Colour{0.12f, 0.25f, 0.44f, 1};
    Colour bottom = pressed ? Shaded(Menu::accent, 0.82f) : Colour{0.07f, 0.16f, 0.29f, 1};
    canvas.Fill(RoundedRect(box, 10), LinearGradient({0, box.y0}, {0, box.y1}, top, bottom));
    canvas.Fill(Outline(RoundedRect({2, 2, box.x1 - 1, box.y1 - 1}, 9), 2),
                pressed ? Shaded(Menu::accent, 0.7f) : Menu::accent);
}

void Chevron(Canvas& canvas, bool back) {
    float s = back ? 1.f : -1.f;
    canvas.Fill(Union(Line({32 + 8 * s, 14}, {32 - 10 * s, 32}, 8),
                      Line({32 - 10 * s, 32}, {32 + 8 * s, 50}, 8)),
                Menu::white);
}

void Gear(Canvas& canvas) {
    Shape gear = Circle({32, 32}, 17);
    for (int i = 0; i < 8; ++i) {
        float a = float(M_PI) / 4 * float(i);
        glm::vec2 d{std::sin(a), -std::cos(a)}, n{-d.y, d.x};
        glm::vec2 c = glm::vec2(32, 32) + d * 22.0f;
        gear = Union(std::move(gear), Polygon({c - n * 5.0f - d * 6.0f, c + n * 5.0f - d * 6.0f,
                                               c + n * 4.0f + d * 4.0f, c - n * 4.0f + d * 4.0f}));
    }
    canvas.Fill(Subtract(std::move(gear), Circle({32, 32}, 8)), Menu::white);
}

Shape Speaker() {
    return Union(RoundedRect({8, 24, 20, 40}, 2),
                 Polygon({{17, 24}, {32, 12}, {32, 52}, {17, 40}}));
}

void Sound(Canvas& canvas, bool on) {
    canvas.Fill(Speaker(), Menu::white);
    if (on) {
        Shape right = Rect({36, 0, 64, 64});
        canvas.Fill(Intersect(Union(Outline(Circle({30, 32}, 10), 4.5f),
                                    Outline(Circle({30, 32}, 20), 4.5f)),
                              std::move(right)),
                    Menu::white);
    } else {
        canvas.Fill(Union(Line({40, 24}, {56, 40}, 5), Line({56, 24}, {40, 40}, 5)), Menu::white);
    }
}

void Lock(Canvas& canvas) {
    canvas.Fill(Intersect(Outline(Circle({32, 26}, 12), 6), Rect({0, 0, 64, 28})), Menu::white);
    canvas.Fill(Union(Rect({17, 25, 23, 32}), Rect({41, 25, 47, 32})), Menu::white);
    Shape keyhole =
        Union(Circle({32, 40}, 4.5f), Polygon({{30, 41}, {34, 41}, {35.5f, 50}, {28.5f, 50}}));
    canvas.Fill(Subtract(RoundedRect({12, 29, 52, 58}, 5), std::move(keyhole)), Menu::white);
}

void Arrow(Canvas& canvas, bool up) {
    float s = up ? 1.f : -1.f;
    canvas.Fill(Inset(Polygon({{32, 32 - 20 * s}, {54, 32 + 14 * s}, {10, 32 + 14 * s}}), -1),
                up ? Menu::accent : Menu::alert);
}

void Fixed(Canvas& canvas) {
    canvas.Fill(RoundedRect({12, 26, 52, 38}, 6), Menu::muted);
}

const std::map<std::string, std::function<void(Canvas&)>, std::less<>>& IconPainters() {
    static const std::map<std::string, std::function<void(Canvas&)>, std::less<>> painters{
        {"icon_back", [](Canvas& c) { Chevron(c, true); }},
        {"icon_next", [](Canvas& c) { Chevron(c, false); }},
        {"icon_settings", Gear},
        {"icon_sound_on", [](Canvas& c) { Sound(c, true); }},
        {"icon_sound_off", [](Canvas& c) { Sound(c, false); }},
        {"icon_lock", Lock},
        {"icon_up", [](Canvas& c) { Arrow(c, true); }},
        {"icon_down", [](Canvas& c) { Arrow(c, false); }},
        {"icon_fix", Fixed},
        {"icon_cup",
         [](Canvas& c) {
             DrawCup(c, {32, 32}, 60, Menu::white);
         }},
    };
    return painters;
}

}  // namespace

std::optional<engine::Image> GenerateGuiArt(std::string_view name) {
    if (name == "panel") {
        Canvas canvas(64, 64);
        Panel(canvas);
        return canvas.ToImage();
    }
    if (name == "button" || name == "button_pressed") {
        Canvas canvas(128, 48);
        Button(canvas, name == "button_pressed");
        return canvas.ToImage();
    }
    auto painter = IconPainters().find(name);
    if (painter == IconPainters().end()) return GenerateHudArt(name);
    Canvas canvas(kIcon, kIcon);
    painter->second(canvas);
    return canvas.ToImage();
}

std::optional<engine::Image> GenerateStarIcon(std::string_view kind) {
    if (kind != "full" && kind != "half" && kind != "empty") return std::nullopt;
    Canvas canvas(kIcon, kIcon);
    auto star = [] { return Star({32, 34}, 29, 12, 5); };
    Colour empty = WithAlpha(Menu::muted, 0.35f);
    canvas.Fill(star(), [&](glm::vec2 p) {
        bool gold = kind == "full" || (kind == "half" && p.x < 32);
        return gold ? LinearGradient({0, 8}, {0, 58}, Mix(Menu::gold, Menu::white, 0.25f),
                                     Shaded(Menu::gold, 0.85f))(p)
                    : empty;
    });
    canvas.Fill(Outline(Inset(star(), 1.5f), 3),
                kind == "empty" ? Menu::muted : Shaded(Menu::gold, 0.7f));
    return canvas.ToImage();
}

}  // namespace Textures
