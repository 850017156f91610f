// National-team badges: the country's flag in a round frame with the three-letter code.

#include "content/textures/flags.h"
#include "content/textures/generators.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"
#include "data/data_manager.h"

namespace Textures {

// The id is checked here, so a malformed number, an unknown team or a club gets an empty painter;
// drawing waits until the returned painter runs.
engine::TexturePainter NationBadgePainter(std::string_view id) {
    auto number = ParseIndex(id, 1'000'000);
    DataTeamPtr team = number ? DataManager::CreateTeam(*number) : nullptr;
    if (!team || team->tur != TeamType::national) return {};
    return [team] {
        constexpr int kSize = 128;
        const glm::vec2 centre{64, 64};
        Canvas flag(162, 108);
        DrawFlag(flag, team->ulke, {0, 0, 162, 108});

        Canvas canvas(kSize, kSize);
        canvas.Fill(Circle(centre, 62), Menu::navy);
        Shape face = Circle(centre, 54);
        // Moves the badge centre (64, 64) onto the flag centre (81, 54). The flag's height of 108
        // equals the face's diameter, so only its left and right 27 pixels are cropped.
        canvas.Fill(face, [&](glm::vec2 p) { return flag.Sample(p - centre + glm::vec2(81, 54)); });
        canvas.Fill(face, LinearGradient({0, 12}, {0, 70}, {1, 1, 1, 0.25f}, {1, 1, 1, 0}));
        canvas.Fill(Outline(Circle(centre, 57.5f), 3), Menu::gold);
        canvas.Fill(Intersect(Rect({0, 84, kSize, 108}), Circle(centre, 54)),
                    WithAlpha(Menu::navy, 0.88f));
        // A team without a kisa_ad shows its country code in capitals instead.
        std::string code = team->kisa_ad.empty() ? Upper(team->ulke) : team->kisa_ad;
        DrawText(canvas, code, {36, 88, 92, 104}, Menu::white);
        return canvas.ToImage();
    };
}

}  // namespace Textures
