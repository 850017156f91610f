/*
 * Draws competition emblems from one design entry per code, and wraps the drawing in painters that
 * do the pixel work later. Both painters turn their path name into a code, one through an
 * organisation record and the other by changing case, then share Emblem, which looks the code up
 * first so that an unknown one gives an empty painter at once. DrawEmblem can also paint on a
 * caller's canvas, scaling from its shorter side.
 */
#include "content/textures/emblems.h"

#include <cmath>
#include <string>

#include "content/textures/design_tables.h"
#include "content/textures/generators.h"
#include "content/textures/motifs.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"
#include "content/textures/text.h"
#include "data/data_manager.h"

namespace Textures {
namespace {

constexpr int kSize = 128;

Shape FrameShape(std::string_view frame, float size) {
    float c = size / 2;
    if (frame == "shield")
        return ShieldShape({size * 0.08f, size * 0.03f, size * 0.92f, size * 0.97f});
    if (frame == "square")
        return RoundedRect({size * 0.05f, size * 0.05f, size * 0.95f, size * 0.95f}, size * 0.16f);
    // Corners run clockwise from the top. At size 128 the first is (64, 1.28) and the second about
    // (118.3, 32.6).
    if (frame == "hexagon") {
        std::vector<glm::vec2> corners;
        for (int i = 0; i < 6; ++i) {
            float angle = float(M_PI) / 3 * float(i);
            corners.push_back({c + c * 0.98f * std::sin(angle), c - c * 0.98f * std::cos(angle)});
        }
        return Polygon(std::move(corners));
    }
    // Any other frame name, including the empty string of an entry without one, gives a circle.
    return Circle({c, c}, c * 0.96f);
}

engine::TexturePainter Emblem(std::string_view code) {
    if (!LookOf(code)) return {};
    // The painter owns a copy of the code, since the view may not outlive this call.
    return [code = std::string(code)] {
        Canvas canvas(kSize, kSize);
        DrawEmblem(canvas, code);
        return canvas.ToImage();
    };
}

}  // namespace

std::optional<CompetitionLook> LookOf(std::string_view code) {
    const nlohmann::json& entry = Member(DesignTable("competitions"), code);
    if (!entry.is_object()) return std::nullopt;
    return CompetitionLook{ColourOf(Member(entry, "base"), Menu::navy),
                           ColourOf(Member(entry, "trim"), Menu::muted),
                           ColourOf(Member(entry, "ink"), Menu::white)};
}

bool DrawEmblem(Canvas& canvas, std::string_view code) {
    auto look = LookOf(code);
    if (!look) return false;
    const nlohmann::json& entry = Member(DesignTable("competitions"), code);
    float size = float(std::min(canvas.Width(), canvas.Height()));
    auto text = [&](const char* key) {
        const nlohmann::json& value = Member(entry, key);
        return value.is_string() ? value.get<std::string>() : std::string();
    };
    Shape frame = FrameShape(text("frame"), size);
    // The whole frame is filled with trim first, so the smaller base fill leaves a border, 5.76
    // units wide at size 128.
    canvas.Fill(frame, look->trim);
    canvas.Fill(Inset(frame, size * 0.045f), look->base);
    canvas.Fill(Inset(frame, size * 0.045f),
                LinearGradient({0, 0}, {0, size * 0.6f}, {1, 1, 1, 0.2f}, {1, 1, 1, 0}));
    canvas.Fill(Outline(Inset(frame, size * 0.08f), size * 0.012f), WithAlpha(look->trim, 0.8f));
    DrawMotif(canvas, text("motif"), {size / 2, size * 0.43f}, size * 0.44f, look->ink, look->base);
    DrawText(canvas, code, {size * 0.27f, size * 0.7f, size * 0.73f, size * 0.8f}, look->ink);
    return true;
}

engine::TexturePainter OrgLogoPainter(std::string_view id) {
    auto number = ParseIndex(id, 1'000'000);
    DataOrgPtr org = number ? DataManager::CreateOrg(*number) : nullptr;
    if (!org) return {};
    return Emblem(org->kod);
}

// A name containing a capital gets an empty painter, so "abc" finds the entry "ABC" but "Abc"
// finds nothing.
engine::TexturePainter CompetitionIconPainter(std::string_view code) {
    // The path carries the code in lower case; the table and the data use upper case.
    if (code != Lower(code)) return {};
    return Emblem(Upper(code));
}

}  // namespace Textures
