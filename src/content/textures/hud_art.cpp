// Match HUD art. Banners are 512x160: "goal" is white on a dark outline so the HUD can tint it,
// "extra_time" carries its own colours. The defence controls are 128x128 discs with a lime ring.
// XP badges "xp_<n>" are 128x128. "light" (32x32) and "round" (64x64, 16 px corners for nine-slice
// scaling) are white so the HUD colours them; "icon_pause" is a 64x64 icon like the menu ones.

#include <cmath>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "content/textures/generators.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"

namespace Textures {
namespace {

constexpr int kControl = 128;
constexpr int kBadge = 128;
constexpr int kBannerW = 512, kBannerH = 160;
// Both the name check in HudArtPainter and the list in HudArtPaths follow this count. Names carry
// the number as one digit, so the scheme holds up to 9.
constexpr int kXpBadges = 5;

const Colour kInk{0.03f, 0.08f, 0.16f, 1};

// Points mirrored about the vertical centre line of a canvas of width w when side is -1.
struct Mirror {
    // 1 leaves points as given and -1 flips them, so a picture is laid out once, for side 1. On a
    // 128 wide canvas x = 24 stays 24 or becomes 104.
    float side;
    float w;
    glm::vec2 operator()(float x, float y) const { return {w / 2 + side * (x - w / 2), y}; }
};

// Rotates p about a fixed point. Since y grows downwards, positive degrees turn clockwise on
// screen.
glm::vec2 Turn(glm::vec2 p, glm::vec2 about, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    const glm::vec2 d = p - about;
    return about + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
}

// The discs are translucent and cover most of the canvas, so this has to be painted before the
// symbol; painted later it would veil it.
void ControlDisc(Canvas& canvas) {
    const glm::vec2 c{kControl / 2.f, kControl / 2.f};
    canvas.Fill(Circle(c, 61), WithAlpha(Menu::navy, 0.78f));
    canvas.Fill(Circle(c, 55), LinearGradient({0, 10}, {0, 118}, WithAlpha(Menu::panel, 0.9f),
                                              WithAlpha(Menu::navy, 0.9f)));
    canvas.Fill(Outline(Circle(c, 58), 5), Menu::accent);
}

// A keeper's glove leaning towards the dive, with speed lines behind it.
void Glove(Canvas& canvas, float side) {
    ControlDisc(canvas);
    const Mirror m{side, float(kControl)};
    const glm::vec2 pivot = m(64, 100);
    // Mirrors first, then turns, with the angle's sign following the side, so the two gloves are
    // exact mirror images. For side 1 the point (64, 30) lands near (35.5, 36), up and to the
    // left. The pivot lies on the centre line, so it is the same for both.
    auto at = [&](float x, float y) { return Turn(m(x, y), pivot, -24 * side); };
    Shape palm = Inset(Polygon({at(45, 60), at(83, 60), at(81, 94), at(47, 94)}), -5);
    Shape glove = std::move(palm);
    const float fingerX[] = {47, 57.5f, 68, 78};
    // Upright heights before the turn; a smaller y is a longer finger, so the second one reaches
    // furthest.
    const float tipY[] = {38, 30, 32, 40};
    for (int i = 0; i < 4; ++i) {
        glove = Union(std::move(glove), Line(at(fingerX[i], 64), at(fingerX[i], tipY[i]), 10));
    }
    // The thumb joins the same shape, so one fill runs a single gradient over the whole hand, with
    // no seams between palm and fingers.
    glove = Union(std::move(glove), Line(at(84, 84), at(97, 64), 11));
    canvas.Fill(glove, LinearGradient({0, 28}, {0, 100}, Menu::white,
                                      Mix(Menu::white, Menu::muted, 0.35f)));
    // One crease for each gap between neighbouring fingers, three for four fingers, as the body
    // reads fingerX[i + 1]. The first lies at x = (47 + 57.5) / 2 = 52.25 and starts at y = 48, 10
    // below its finger's tip.
    for (int i = 0; i < 3; ++i) {
        const float x = (fingerX[i] + fingerX[i + 1]) / 2;
        canvas.Fill(Line(at(x, 62), at(x, tipY[i] + 10), 1.6f), WithAlpha(Menu::navy, 0.45f));
    }
    canvas.Fill(Line(at(50, 74), at(78, 74), 2), WithAlpha(Menu::navy, 0.3f));
    canvas.Fill(Inset(Polygon({at(46, 96), at(82, 96), at(82, 110), at(46, 110)}), -2),
                Menu::accent);
    for (int i = 0; i < 3; ++i) {
        const float y = 50 + 16 * float(i);
        // Placed with m and not at, so the lines stay level while the hand tilts. They sit on the
        // side away from the lean, and the middle one is 4 shorter.
        canvas.Fill(Line(m(100, y), m(112 - 4 * float(i % 2), y), 4),
                    WithAlpha(Menu::white, 0.55f));
    }
}

// The wall jumps: three players under a rising arrow.
void WallJump(Canvas& canvas) {
    ControlDisc(canvas);
    canvas.Fill(
        Inset(Polygon({{64, 18}, {92, 46}, {75, 46}, {75, 64}, {53, 64}, {53, 46}, {36, 46}}), -2),
        Menu::white);
    // Spaced 24 apart about the centre at 64, so the picture is symmetric and needs no side.
    for (float x : {40.f, 64.f, 88.f}) {
        canvas.Fill(Circle({x, 78}, 7), Menu::white);
        canvas.Fill(Inset(Polygon({{x - 8, 89}, {x + 8, 89}, {x + 7, 108}, {x - 7, 108}}), -2),
                    Menu::accent);
    }
}

// A bold arrow pointing left (side 1) or right (side -1).
void SideArrow(Canvas& canvas, float side) {
    ControlDisc(canvas);
    const Mirror m{side, float(kControl)};
    // The tip comes first: x = 24 for side 1, 104 for side -1. The head spans y 30 to 98 and the
    // shaft 50 to 78, both centred on 64.
    canvas.Fill(Inset(Polygon({m(24, 64), m(60, 30), m(60, 50), m(102, 50), m(102, 78), m(60, 78),
                               m(60, 98)}),
                      -2),
                Menu::white);
}

void GoalBanner(Canvas& canvas) {
    const Box text{60, 14, 452, 146};
    for (float side : {1.f, -1.f}) {
        const Mirror m{side, float(kBannerW)};
        for (int i = 0; i < 3; ++i) {
            // Streaks at y 58, 80 and 102, the middle one on the banner's centre line. All end at
            // x = 54, just short of the text box at 60; the shorter ones start at 24 instead of 8.
            const float y = 58 + 22 * float(i), len = i == 1 ? 46 : 30;
            canvas.Fill(Line(m(8 + (46 - len), y), m(54, y), 8), Menu::white);
            canvas.Fill(Outline(Line(m(8 + (46 - len), y), m(54, y), 8), 2), kInk);
        }
    }
    // The shadow is the same text moved by 6 and 8, in one translucent ink for both colours. It
    // must come before the white text to lie beneath it.
    DrawText(canvas, "GOAL!", {text.x0 + 6, text.y0 + 8, text.x1 + 6, text.y1 + 8},
             WithAlpha(kInk, 0.55f), 9, WithAlpha(kInk, 0.55f));
    DrawText(canvas, "GOAL!", text, Menu::white, 7, kInk);
}

void ExtraTimeBanner(Canvas& canvas) {
    const Box ribbon{70, 104, 442, 146};
    // A slanted ribbon: the top edge runs from x 84 to 442 and the bottom from 70 to 428, leaning
    // 14 over its height of 42.
    canvas.Fill(Inset(Polygon({{ribbon.x0 + 14, ribbon.y0},
                               {ribbon.x1, ribbon.y0},
                               {ribbon.x1 - 14, ribbon.y1},
                               {ribbon.x0, ribbon.y1}}),
                      -2),
                WithAlpha(Menu::navy, 0.92f));
    // Starts 6 in from the slanted top left corner and stops 6 before the right one, so it stays
    // on the ribbon.
    canvas.Fill(Rect({ribbon.x0 + 20, ribbon.y0, ribbon.x1 - 6, ribbon.y0 + 3}), Menu::accent);
    DrawText(canvas, "SUDDEN DEATH", {ribbon.x0 + 30, ribbon.y0 + 7, ribbon.x1 - 30, ribbon.y1 - 5},
             Menu::white);
    const Box title{30, 8, 482, 100};
    DrawText(canvas, "EXTRA TIME", {title.x0 + 5, title.y0 + 6, title.x1 + 5, title.y1 + 6},
             WithAlpha(kInk, 0.55f), 8, WithAlpha(kInk, 0.55f));
    DrawText(canvas, "EXTRA TIME", title, Menu::accent, 6, kInk);
}

// "+n XP" on a gold burst.
void XpBadge(Canvas& canvas, int value) {
    const glm::vec2 c{kBadge / 2.f, kBadge / 2.f};
    // Painted from the back forwards: the navy disc covers the middle of the burst, leaving gold
    // showing only round the edge.
    canvas.Fill(Star(c, 62, 53, 16),
                LinearGradient({0, 4}, {0, 124}, Mix(Menu::gold, Menu::white, 0.3f),
                               Shaded(Menu::gold, 0.78f)));
    canvas.Fill(Circle(c, 47), Menu::navy);
    canvas.Fill(Outline(Circle(c, 44), 3), Menu::accent);
    std::string gain = "+";
    gain += std::to_string(value);
    DrawText(canvas, gain, {30, 28, 98, 80}, Menu::white);
    DrawText(canvas, "XP", {46, 80, 82, 100}, Menu::accent);
}

void Light(Canvas& canvas) {
    // The darker disc shows as a rim 2.5 wide round the inner one. It is a shade of white, so it
    // stays a darker tone of whatever colour the HUD applies.
    canvas.Fill(Circle({16, 16}, 15), Shaded(Menu::white, 0.62f));
    canvas.Fill(Circle({16, 16}, 12.5f),
                LinearGradient({0, 4}, {0, 28}, Menu::white, Shaded(Menu::white, 0.86f)));
    canvas.Fill(Ellipse({13, 10}, {5, 3}), WithAlpha(Menu::white, 0.9f));
}

void Round(Canvas& canvas) {
    // The radius of 14 keeps each curve inside its 16 px corner slice, so the stretched slices
    // hold only straight edges and flat white.
    canvas.Fill(RoundedRect({0, 0, 64, 64}, 14), Menu::white);
}

void PauseIcon(Canvas& canvas) {
    // Two bars 11 wide with a gap of 10, centred on x = 32.
    canvas.Fill(Union(RoundedRect({16, 14, 27, 50}, 3), RoundedRect({37, 14, 48, 50}, 3)),
                Menu::white);
}

// Wraps a paint function for later: no canvas exists until the returned painter is called, and
// each call paints a fresh one. The captures are plain values, so the painter depends on nothing
// from this call.
engine::TexturePainter Painted(int width, int height, void (*paint)(Canvas&)) {
    return [width, height, paint] {
        Canvas canvas(width, height);
        paint(canvas);
        return canvas.ToImage();
    };
}

// The same for controls that come in a left and a right version, passing the side on to the paint
// function.
engine::TexturePainter PaintControl(void (*paint)(Canvas&, float), float side) {
    return [paint, side] {
        Canvas canvas(kControl, kControl);
        paint(canvas, side);
        return canvas.ToImage();
    };
}

}  // namespace

// Takes the name without the "gui/" that HudArtPaths puts in front. An unknown name gives an empty
// painter, so a new picture needs an entry in both functions.
engine::TexturePainter HudArtPainter(std::string_view name) {
    if (name == "banner_goal") return Painted(kBannerW, kBannerH, GoalBanner);
    if (name == "banner_extra_time") return Painted(kBannerW, kBannerH, ExtraTimeBanner);
    if (name == "control_hand_l") return PaintControl(Glove, 1);
    if (name == "control_hand_r") return PaintControl(Glove, -1);
    if (name == "control_left") return PaintControl(SideArrow, 1);
    if (name == "control_right") return PaintControl(SideArrow, -1);
    if (name == "control_up") return Painted(kControl, kControl, WallJump);
    if (name == "light") return Painted(32, 32, Light);
    if (name == "round") return Painted(64, 64, Round);
    if (name == "icon_pause") return Painted(64, 64, PauseIcon);
    // The length test comes first, so name[3] is there to read. With five badges "xp_1" to "xp_5"
    // pass, while "xp_0", "xp_6" and "xp_10" fall through.
    if (name.size() == 4 && name.substr(0, 3) == "xp_" && name[3] >= '1' &&
        name[3] < char('1' + kXpBadges)) {
        // Keeps the number, '3' - '0' = 3, and not the name, whose characters may be gone by the
        // time the painter runs.
        return [level = name[3] - '0'] {
            Canvas canvas(kBadge, kBadge);
            XpBadge(canvas, level);
            return canvas.ToImage();
        };
    }
    return {};
}

std::vector<std::string> HudArtPaths() {
    std::vector<std::string> paths = {
        "gui/banner_goal",  "gui/banner_extra_time", "gui/control_hand_l", "gui/control_hand_r",
        "gui/control_left", "gui/control_right",     "gui/control_up",     "gui/light",
        "gui/round",        "gui/icon_pause"};
    for (int n = 1; n <= kXpBadges; ++n) paths.push_back("gui/xp_" + std::to_string(n));
    return paths;
}

}  // namespace Textures
