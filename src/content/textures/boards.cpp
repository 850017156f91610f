// Advertising boards, 512x64: a competition's own board (its emblem and name in its colours) or
// one of the generic boards of content/textures/boards.json, brand-free slogans only.

#include <string>

#include "content/textures/design_tables.h"
#include "content/textures/emblems.h"
#include "content/textures/generators.h"
#include "content/textures/motifs.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"
#include "data/data_manager.h"

namespace Textures {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 64;

// Paints back to front, as each fill blends over the last: the stripes run the full height, and
// the trim lines drawn after them cover their ends.
void DrawBackdrop(Canvas& canvas, const CompetitionLook& look) {
    canvas.Fill(Rect({0, 0, kWidth, kHeight}),
                LinearGradient({0, 0}, {kWidth, 0}, Shaded(look.base, 0.75f), look.base));
    // Slanted speed stripes towards the right end.
    for (int i = 0; i < 3; ++i) {
        // Stripes start at x 440, 458 and 476 and lean 24 px right, so the last one's top corner
        // lands at 510, inside the 512 px board.
        float x = 440 + float(i) * 18;
        canvas.Fill(Polygon({{x, kHeight}, {x + 10, kHeight}, {x + 34, 0}, {x + 24, 0}}),
                    WithAlpha(look.trim, 0.85f - 0.25f * float(i)));
    }
    canvas.Fill(Rect({0, 0, kWidth, 3}), look.trim);
    canvas.Fill(Rect({0, kHeight - 3, kWidth, kHeight}), look.trim);
    canvas.Fill(Rect({0, 3, kWidth, 28}),
                LinearGradient({0, 3}, {0, 28}, {1, 1, 1, 0.12f}, {1, 1, 1, 0}));
}

engine::TexturePainter CompetitionBoard(const std::string& code) {
    auto look = LookOf(code);
    if (!look) return {};
    // Captures by value because the painter runs after this call has returned. The look is
    // resolved beforehand, so a code without one yields an empty painter.
    return [code, look] {
        DataOrgPtr org = DataManager::CreateOrg(code);
        Canvas canvas(kWidth, kHeight);
        DrawBackdrop(canvas, *look);
        Canvas emblem(56, 56);
        DrawEmblem(emblem, code);
        // The 56x56 emblem fills this box one to one: taking (12, 4) off p turns pixel centre
        // (12.5, 4.5) into (0.5, 0.5), where Sample returns the pixel unblurred.
        canvas.Fill(Rect({12, 4, 68, 60}),
                    [&](glm::vec2 p) { return emblem.Sample(p - glm::vec2(12, 4)); });
        DrawText(canvas, Upper(org ? org->ad : code), {84, 20, 428, 44}, look->ink);
        return canvas.ToImage();
    };
}

engine::TexturePainter GenericBoard(std::string_view number) {
    const nlohmann::json& entry = Member(DesignTable("boards"), number);
    const nlohmann::json& slogan = Member(entry, "slogan");
    if (!slogan.is_string()) return {};
    // Copies both JSON values, so the painter doesn't depend on the table; the string check above
    // keeps the slogan's get<std::string>() valid.
    return [entry, slogan] {
        CompetitionLook look{ColourOf(Member(entry, "base"), Menu::navy),
                             ColourOf(Member(entry, "trim"), Menu::accent),
                             ColourOf(Member(entry, "ink"), Menu::white)};
        const nlohmann::json& motif = Member(entry, "motif");
        Canvas canvas(kWidth, kHeight);
        DrawBackdrop(canvas, look);
        std::string motifName = motif.is_string() ? motif.get<std::string>() : "";
        DrawMotif(canvas, motifName, {40, 32}, 46, look.trim, look.base);
        DrawText(canvas, slogan.get<std::string>(), {84, 20, 428, 44}, look.ink);
        return canvas.ToImage();
    };
}

}  // namespace

engine::TexturePainter BoardPainter(std::string_view name) {
    // Numeric names go to the generic table. Others must already be lower case: "abc" becomes code
    // ABC while "Abc" is refused, leaving one spelling per board.
    if (ParseIndex(name, 99)) return GenericBoard(name);
    if (name.empty() || name != Lower(name)) return {};
    return CompetitionBoard(Upper(name));
}

}  // namespace Textures
