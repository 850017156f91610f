// Menu art in the menu palette. Panels and buttons are drawn for nine-slice scaling with 16 px
// corners: gui/panel, gui/panel_selected (with an accent edge), gui/panel_dark (navy, for
// insets whose text keeps its colour) and gui/panel_white (plain, for a control to tint) 64x64,
// gui/button and gui/button_pressed (lime, also a primary button's face) and
// gui/button_primary_down 128x48. Icons are 64x64, white (tintable) except the standings arrows,
// which carry their meaning in colour, as do the cup places' marks gui/icon_cl and gui/icon_el. The
// strength stars (icons/star_*) are 64x64; the strength rows gui/stars_left_N and gui/stars_right_N
// (N 0 to 5) are 200x40 rows of five, filled from that end. gui/glow (256x256) is a soft white spot
// to tint, gui/icon_ball a white ball with grey panels that tints well, gui/icon_spinner a ring
// fading to its tail for a busy indicator. The set-piece pictograms gui/mode_penalty,
// gui/mode_freekick and gui/mode_dribbling are 128x128, white. The title backdrop ("gui/title_...")
// is in gui_art_title.cpp, the season end's trophies and glare in gui_art_trophies.cpp.

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "content/textures/generators.h"
#include "content/textures/motifs.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

constexpr int kIcon = 64;

void Panel(Canvas& canvas, Colour fill = Menu::panel) {
    Box box{0, 0, float(canvas.Width()), float(canvas.Height())};
    canvas.Fill(RoundedRect(box, 12), fill);
    canvas.Fill(Outline(RoundedRect({1, 1, box.x1 - 1, box.y1 - 1}, 11), 1.5f), {1, 1, 1, 0.14f});
}

// The panel with an accent edge: a selected or hovered card.
void SelectedPanel(Canvas& canvas) {
    Panel(canvas);
    Box box{0, 0, float(canvas.Width()), float(canvas.Height())};
    canvas.Fill(Outline(RoundedRect({1.5f, 1.5f, box.x1 - 1.5f, box.y1 - 1.5f}, 11), 3),
                Menu::accent);
}

// The lime face is both the pressed look of a plain button and a primary button's face; shade
// darkens it for the primary button held down.
void Button(Canvas& canvas, bool pressed, float shade = 1) {
    Box box{1, 1, float(canvas.Width()) - 1, float(canvas.Height()) - 1};
    Colour top = pressed ? Shaded(Menu::accent, shade) : Colour{0.12f, 0.25f, 0.44f, 1};
    Colour bottom = pressed ? Shaded(Menu::accent, 0.82f * shade) : Colour{0.07f, 0.16f, 0.29f, 1};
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

// The power sign: a ring open at the top with a bar through the gap.
void Power(Canvas& canvas) {
    Shape gap = Polygon({{32, 34}, {14, 0}, {50, 0}});
    canvas.Fill(Subtract(Outline(Circle({32, 35}, 19), 6), std::move(gap)), Menu::white);
    canvas.Fill(Line({32, 9}, {32, 31}, 6), Menu::white);
}

void Arrow(Canvas& canvas, bool up) {
    float s = up ? 1.f : -1.f;
    canvas.Fill(Inset(Polygon({{32, 32 - 20 * s}, {54, 32 + 14 * s}, {10, 32 + 14 * s}}), -1),
                up ? Menu::accent : Menu::alert);
}

void Ball(Canvas& canvas) {
    DrawBall(canvas, {32, 32}, 58, Menu::white, {0.36f, 0.38f, 0.42f, 1});
}

// The standings' marks for the places that enter the two club cups: a star on blue, a cup on
// orange, bright enough to read on a row at 20 px.
void ZoneMark(Canvas& canvas, Colour disc, bool star) {
    canvas.Fill(Circle({32, 32}, 30), disc);
    canvas.Fill(Outline(Circle({32, 32}, 28.5f), 3), WithAlpha(Menu::white, 0.85f));
    if (star) {
        DrawBigStar(canvas, {32, 32}, 44, Menu::white);
    } else {
        DrawCup(canvas, {32, 33}, 42, Menu::white);
    }
}

void Fixed(Canvas& canvas) {
    canvas.Fill(RoundedRect({12, 26, 52, 38}, 6), Menu::muted);
}

// Three quarters of a ring that fades towards its tail, for a busy indicator to turn.
void Spinner(Canvas& canvas) {
    canvas.Fill(Outline(Circle({32, 32}, 24), 7), [](glm::vec2 p) {
        const float turn = std::atan2(p.x - 32, 32 - p.y) / float(2 * M_PI) + 0.5f;
        return WithAlpha(Menu::white, turn < 0.25f ? 0 : (turn - 0.25f) / 0.75f);
    });
}

// A gold star filled to fill (0 to 1) from its left, or from its right when mirrored.
void PaintStar(Canvas& canvas, glm::vec2 centre, float radius, float fill, bool fromRight) {
    auto star = [&] { return Star(centre, radius, radius * 0.41f, 5); };
    const float edge =
        fromRight ? centre.x + radius * (1 - 2 * fill) : centre.x - radius + 2 * radius * fill;
    const Paint gold =
        LinearGradient({0, centre.y - radius * 0.9f}, {0, centre.y + radius * 0.85f},
                       Mix(Menu::gold, Menu::white, 0.25f), Shaded(Menu::gold, 0.85f));
    const Colour empty = WithAlpha(Menu::muted, 0.35f);
    canvas.Fill(star(), [&](glm::vec2 p) {
        const bool lit = fill >= 1 || (fill > 0 && (fromRight ? p.x >= edge : p.x < edge));
        return lit ? gold(p) : empty;
    });
    canvas.Fill(Outline(Inset(star(), radius * 0.05f), radius * 0.1f),
                fill <= 0 ? Menu::muted : Shaded(Menu::gold, 0.7f));
}

// Five stars; level n lights n of them, level 0 half of the first, so no side shows none.
void StarRow(Canvas& canvas, int level, bool fromRight) {
    const float lit = level <= 0 ? 0.5f : float(level);
    for (int i = 0; i < 5; ++i) {
        const float fromEnd = fromRight ? float(4 - i) : float(i);
        PaintStar(canvas, {20.0f + 40.0f * float(i), 21}, 18, std::clamp(lit - fromEnd, 0.0f, 1.0f),
                  fromRight);
    }
}

void Glow(Canvas& canvas) {
    const glm::vec2 c{canvas.Width() / 2.0f, canvas.Height() / 2.0f};
    canvas.Fill(Rect({0, 0, float(canvas.Width()), float(canvas.Height())}), [c](glm::vec2 p) {
        const float t = std::clamp(1 - glm::length(p - c) / c.x, 0.0f, 1.0f);
        return WithAlpha(Menu::white, 0.55f * t * t * (3 - 2 * t));
    });
}

// A goal mouth seen from the front: posts and bar with a few net lines, on a ground line.
void GoalMouth(Canvas& canvas, Box mouth, float bar) {
    const Shape frame = Union(Union(Line({mouth.x0, mouth.y1}, {mouth.x0, mouth.y0}, bar),
                                    Line({mouth.x0, mouth.y0}, {mouth.x1, mouth.y0}, bar)),
                              Line({mouth.x1, mouth.y0}, {mouth.x1, mouth.y1}, bar));
    Shape net = Line({mouth.x0, mouth.y0 + mouth.Height() / 2},
                     {mouth.x1, mouth.y0 + mouth.Height() / 2}, bar * 0.25f);
    for (int i = 1; i < 6; ++i) {
        const float x = mouth.x0 + mouth.Width() * float(i) / 6;
        net = Union(std::move(net), Line({x, mouth.y0}, {x, mouth.y1}, bar * 0.25f));
    }
    canvas.Fill(net, WithAlpha(Menu::white, 0.45f));
    canvas.Fill(frame, Menu::white);
}

// A footballer's outline: head and a tapered body, feet at (x, feet).
Shape Figure(float x, float feet, float height) {
    const float head = height * 0.13f;
    return Union(Circle({x, feet - height + head}, head),
                 Polygon({{x - height * 0.17f, feet - height * 0.72f},
                          {x + height * 0.17f, feet - height * 0.72f},
                          {x + height * 0.11f, feet},
                          {x - height * 0.11f, feet}}));
}

// Dots along a quadratic curve from a through the control point c to b.
Shape DottedPath(glm::vec2 a, glm::vec2 c, glm::vec2 b, int dots, float radius) {
    Shape path = Circle(a, radius);
    for (int i = 1; i < dots; ++i) {
        const float t = float(i) / float(dots);
        path = Union(std::move(path),
                     Circle((1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b, radius));
    }
    return path;
}

void ModePenalty(Canvas& canvas) {
    GoalMouth(canvas, {14, 22, 114, 78}, 6);
    canvas.Fill(Line({4, 80}, {124, 80}, 3), WithAlpha(Menu::white, 0.6f));
    canvas.Fill(DottedPath({64, 104}, {64, 90}, {86, 50}, 6, 2.6f), Menu::white);
    DrawBall(canvas, {64, 108}, 22, Menu::white, Menu::navy);
}

void ModeFreeKick(Canvas& canvas) {
    GoalMouth(canvas, {44, 12, 124, 52}, 4);
    for (float x : {46.0f, 62.0f, 78.0f}) canvas.Fill(Figure(x, 92, 44), Menu::white);
    canvas.Fill(DottedPath({22, 104}, {30, -14}, {104, 34}, 9, 2.6f), Menu::white);
    DrawBall(canvas, {20, 110}, 20, Menu::white, Menu::navy);
}

void ModeDribbling(Canvas& canvas) {
    GoalMouth(canvas, {64, 12, 124, 44}, 4);
    canvas.Fill(Figure(92, 92, 40), WithAlpha(Menu::white, 0.55f));
    const glm::vec2 zig[] = {{18, 112}, {42, 88}, {28, 68}, {56, 50}, {78, 34}};
    Shape path = Circle(zig[0], 2.6f);
    for (size_t i = 1; i < std::size(zig); ++i) {
        const glm::vec2 d = zig[i] - zig[i - 1];
        for (int k = 1; k <= 4; ++k) {
            path = Union(std::move(path), Circle(zig[i - 1] + d * (float(k) / 4), 2.6f));
        }
    }
    canvas.Fill(path, Menu::white);
    canvas.Fill(Polygon({{86, 28}, {72, 30}, {80, 42}}), Menu::white);
    DrawBall(canvas, {18, 112}, 20, Menu::white, Menu::navy);
}

const std::map<std::string, std::function<void(Canvas&)>, std::less<>>& IconPainters() {
    static const std::map<std::string, std::function<void(Canvas&)>, std::less<>> painters{
        {"icon_back", [](Canvas& c) { Chevron(c, true); }},
        {"icon_next", [](Canvas& c) { Chevron(c, false); }},
        {"icon_settings", Gear},
        {"icon_sound_on", [](Canvas& c) { Sound(c, true); }},
        {"icon_sound_off", [](Canvas& c) { Sound(c, false); }},
        {"icon_lock", Lock},
        {"icon_quit", Power},
        {"icon_up", [](Canvas& c) { Arrow(c, true); }},
        {"icon_down", [](Canvas& c) { Arrow(c, false); }},
        {"icon_fix", Fixed},
        {"icon_cl",
         [](Canvas& c) {
             ZoneMark(c, {0.18f, 0.45f, 0.95f, 1}, true);
         }},
        {"icon_el",
         [](Canvas& c) {
             ZoneMark(c, {0.96f, 0.52f, 0.10f, 1}, false);
         }},
        {"icon_spinner", Spinner},
        {"icon_ball", Ball},
        {"icon_cup",
         [](Canvas& c) {
             DrawCup(c, {32, 32}, 60, Menu::white);
         }},
    };
    return painters;
}

}  // namespace

engine::TexturePainter GuiArtPainter(std::string_view name) {
    if (name == "panel_white") {
        return [] {
            Canvas canvas(64, 64);
            canvas.Fill(RoundedRect({0, 0, 64, 64}, 12), Menu::white);
            return canvas.ToImage();
        };
    }
    if (name == "panel" || name == "panel_selected" || name == "panel_dark") {
        const bool selected = name == "panel_selected";
        const glm::vec4 colour = name == "panel" ? Menu::panel : Menu::navy;
        return [selected, colour] {
            Canvas canvas(64, 64);
            if (selected) {
                SelectedPanel(canvas);
            } else {
                Panel(canvas, colour);
            }
            return canvas.ToImage();
        };
    }
    if (name == "button" || name == "button_pressed" || name == "button_primary_down") {
        const bool pressed = name != "button";
        const float light = name == "button_primary_down" ? 0.8f : 1;
        return [pressed, light] {
            Canvas canvas(128, 48);
            Button(canvas, pressed, light);
            return canvas.ToImage();
        };
    }
    using Painter = void (*)(Canvas&);
    for (const auto& [mode, painter] :
         {std::pair<const char*, Painter>{"mode_penalty", ModePenalty},
          {"mode_freekick", ModeFreeKick},
          {"mode_dribbling", ModeDribbling}}) {
        if (name == mode) {
            return [painter = painter] {
                Canvas canvas(128, 128);
                painter(canvas);
                return canvas.ToImage();
            };
        }
    }
    if (name == "glow") {
        return [] {
            Canvas canvas(256, 256);
            Glow(canvas);
            return canvas.ToImage();
        };
    }
    for (const auto& [prefix, fromRight] :
         {std::pair{"stars_left_", false}, {"stars_right_", true}}) {
        const std::string_view p = prefix;
        if (name.size() == p.size() + 1 && name.starts_with(p) && name.back() >= '0' &&
            name.back() <= '5') {
            return [stars = name.back() - '0', fromRight = fromRight] {
                Canvas canvas(200, 40);
                StarRow(canvas, stars, fromRight);
                return canvas.ToImage();
            };
        }
    }
    if (name.starts_with("title_")) return TitleArtPainter(name);
    if (name.starts_with("cup_") || name == "glare") return TrophyArtPainter(name);
    if (name.starts_with("level_")) return LevelArtPainter(name);
    auto painter = IconPainters().find(name);
    if (painter == IconPainters().end()) return HudArtPainter(name);
    return [&paint = painter->second] {
        Canvas canvas(kIcon, kIcon);
        paint(canvas);
        return canvas.ToImage();
    };
}

engine::TexturePainter StarIconPainter(std::string_view kind) {
    if (kind != "full" && kind != "half" && kind != "empty") return {};
    const float fill = kind == "full" ? 1 : kind == "half" ? 0.5f : 0;
    return [fill] {
        Canvas canvas(kIcon, kIcon);
        PaintStar(canvas, {32, 34}, 29, fill, false);
        return canvas.ToImage();
    };
}

}  // namespace Textures
