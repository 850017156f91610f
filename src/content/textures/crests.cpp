// Club crests: a shield in the club's two kit colours, one of a few heraldic divisions picked by
// the club id, with the short name on a banner.

#include <cmath>

#include "content/textures/generators.h"
#include "content/textures/motifs.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"
#include "data/data_manager.h"

namespace Textures {
namespace {

constexpr int kSize = 128;

struct CrestColours {
    Colour field;
    Colour charge;
};

CrestColours ColoursOf(const DataTeam& team) {
    Colour field = KitMainColour(team.forma1).value_or(Menu::muted);
    std::optional<Colour> charge;
    if (auto pattern = ParseKitName(team.forma1)) charge = pattern->second;
    if (!charge) charge = KitMainColour(team.forma2);
    // Two near-equal colours would hide the division; white or navy always contrasts.
    if (!charge || ColourDistance(field, *charge) < 0.3f)
        charge = InkOn(field) == Menu::white ? Menu::white : Menu::navy;
    return {field, *charge};
}

// Signed distance in pixels to the division line; positive on the charge side.
float DivisionDistance(int division, glm::vec2 p) {
    glm::vec2 c{kSize / 2.0f, kSize / 2.0f};
    switch (division) {
        case 0:
            return p.x - c.x;  // per pale
        case 1:
            return (p.x - p.y) / std::sqrt(2.0f);  // per bend
        case 2:
            return 44 - p.y;  // chief
        case 3:
            return StripeDistance(p.x - 14, 100.0f / 7);  // pales
        case 4:
            return 12 - std::abs(p.y - 66 + std::abs(p.x - c.x) * 0.6f);  // chevron
        default:                                                          // quarterly
            return std::min(std::abs(p.x - c.x), std::abs(p.y - c.y)) *
                   ((p.x - c.x) * (p.y - c.y) > 0 ? 1.f : -1.f);
    }
}

}  // namespace

engine::TexturePainter ClubCrestPainter(std::string_view id) {
    auto number = ParseIndex(id, 1'000'000);
    DataTeamPtr team = number ? DataManager::CreateTeam(*number) : nullptr;
    if (!team || team->tur != TeamType::club) return {};
    return [team] {
        CrestColours colours = ColoursOf(*team);
        int division = int(StableHash(team->ad) % 6);

        Canvas canvas(kSize, kSize);
        Shape shield = ShieldShape({14, 6, 114, 122});
        canvas.Fill(shield, Menu::navy);
        canvas.Fill(Inset(shield, 5), [&](glm::vec2 p) {
            return Mix(colours.field, colours.charge, EdgeMix(DivisionDistance(division, p)));
        });
        canvas.Fill(Inset(shield, 5),
                    LinearGradient({0, 10}, {0, 70}, {1, 1, 1, 0.22f}, {1, 1, 1, 0}));
        canvas.Fill(Outline(Inset(shield, 9), 2), WithAlpha(Menu::gold, 0.9f));

        Box banner{8, 52, 120, 80};
        canvas.Fill(RoundedRect({banner.x0 - 1, banner.y0 - 1, banner.x1 + 1, banner.y1 + 1}, 5),
                    WithAlpha(Menu::navy, 0.35f));
        canvas.Fill(RoundedRect(banner, 4), Menu::navy);
        canvas.Fill(
            Outline(RoundedRect({banner.x0 + 2, banner.y0 + 2, banner.x1 - 2, banner.y1 - 2}, 3),
                    1.5f),
            Menu::gold);
        std::string initials = team->kisa_ad.empty() ? Upper(team->ad.substr(0, 3)) : team->kisa_ad;
        DrawText(canvas, initials, {24, 57, 104, 75}, Menu::white);

        // Strong clubs carry a star over the banner, as champions do.
        if (team->guc1 >= 86) {
            canvas.Fill(Star({64, 34}, 12, 5, 5), Menu::navy);
            canvas.Fill(Star({64, 34}, 9.5f, 4, 5), Menu::gold);
        }
        DrawBall(canvas, {64, 98}, 20, Menu::white, Menu::navy);
        return canvas.ToImage();
    };
}

}  // namespace Textures
