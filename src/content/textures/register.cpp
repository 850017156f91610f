/*
 * Connects texture path prefixes to the functions that draw them, and lists the paths that the
 * reference data calls for. Registration wraps each family in a lambda that strips the prefix and
 * passes on the remainder, so "nums/num7" reaches its generator as "7". One table's families draw
 * as soon as a path is looked up, the other's return a painter that draws later. The listing only
 * builds strings, which have to stay in step with the prefixes and with the names the painters
 * accept.
 */
#include "content/textures/register.h"

#include <set>
#include <utility>

#include "content/textures/generators.h"
#include "content/textures/names.h"
#include "data/reference_tables.h"

namespace {

using Generator = std::optional<engine::Image> (*)(std::string_view);
using Painter = engine::TexturePainter (*)(std::string_view);

// Made when loaded: these families find out whether they know a name by drawing it.
const std::pair<const char*, Generator> kFamilies[] = {
    {"flags/", Textures::GenerateFlag},
    {"uniforms/", Textures::GenerateKit},
    {"nums/num", Textures::GenerateNumber},
};

// Painted when first read.
const std::pair<const char*, Painter> kPaintedFamilies[] = {
    {"logos/club_", Textures::ClubCrestPainter},
    {"logos/nat_", Textures::NationBadgePainter},
    {"logos/org_", Textures::OrgLogoPainter},
    {"icons/", Textures::CompetitionIconPainter},
    {"icons/star_", Textures::StarIconPainter},
    {"photos/p", Textures::PortraitPainter},
    {"textures/ball_", Textures::BallPainter},
    {"textures/net_", Textures::NetPainter},
    {"textures/grass_", Textures::GrassPainter},
    {"textures/shadow", Textures::ShadowPainter},
    {"textures/marker_", Textures::MarkerPainter},
    {"textures/adv_", Textures::BoardPainter},
    {"textures/challenge_", Textures::ChallengeArtPainter},
    {"gui/", Textures::GuiArtPainter},
};

// Both ends are included, and numbers are not padded, as ParseIndex refuses leading zeros.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> paths;
    for (int i = first; i <= last; ++i) paths.push_back(prefix + std::to_string(i));
    return paths;
}

}  // namespace

void RegisterTextureGenerators() {
    for (const auto& [prefix, generator] : kFamilies) {
        // The view points at a string literal from the table, which lives as long as the program,
        // so the lambda may keep it.
        std::string_view family = prefix;
        engine::resources::RegisterTextureGenerator(
            prefix,
            [family, generator = generator](std::string_view path) -> engine::TexturePainter {
                // The drawing happens during the lookup, because an empty image is the only sign
                // that the name is unknown; the empty painter passes that on.
                std::optional<engine::Image> image = generator(path.substr(family.size()));
                if (!image) return {};
                // The image is moved out rather than copied, so the painter delivers it on its
                // first call only.
                return [image = std::move(*image)]() mutable { return std::move(image); };
            });
    }
    for (const auto& [prefix, painter] : kPaintedFamilies) {
        std::string_view family = prefix;
        engine::resources::RegisterTextureGenerator(
            prefix, [family, painter = painter](std::string_view path) {
                return painter(path.substr(family.size()));
            });
    }
}

// Groups the paths under keys such as "flags" or "kits". Nothing is drawn or checked here.
std::map<std::string, std::vector<std::string>> GeneratedTexturePaths() {
    const ReferenceTables& data = ReferenceTables::Get();
    std::map<std::string, std::vector<std::string>> paths;

    // A set, because many teams and players share a country; it also makes the order sorted and
    // repeatable.
    std::set<std::string> countries;
    for (const DataOrg& org : data.orgs) countries.insert(org.ulke);
    for (const DataTeam& team : data.teams) countries.insert(team.ulke);
    for (const DataPlayer& player : data.players) countries.insert(player.ulke);
    for (const std::string& code : countries) paths["flags"].push_back("flags/" + code);

    std::set<std::string> kits{"duz_1"};
    for (const DataTeam& team : data.teams) {
        std::string id = std::to_string(team.id);
        if (team.tur == TeamType::club) {
            paths["crests"].push_back("logos/club_" + id);
        } else {
            paths["badges"].push_back("logos/nat_" + id);
        }
        for (const std::string& kit : {team.forma1, team.forma2}) {
            // A kit string with '#' is a plain colour and needs no texture. The others are names,
            // collected in a set since teams may share a kit.
            if (kit.find('#') == std::string::npos) kits.insert(kit);
        }
    }
    for (const std::string& kit : kits) paths["kits"].push_back("uniforms/" + kit);

    // The emblem goes by the organisation's id, while its icon and board go by its code in lower
    // case.
    for (const DataOrg& org : data.orgs) {
        paths["emblems"].push_back("logos/org_" + std::to_string(org.id));
        paths["emblems"].push_back("icons/" + Textures::Lower(org.kod));
        paths["boards"].push_back("textures/adv_" + Textures::Lower(org.kod));
    }
    for (std::string& board : Numbered("textures/adv_", 1, 4)) paths["boards"].push_back(board);

    paths["portraits"] = Numbered("photos/p", 0, 2);
    // 0 to 99 is the full range GenerateNumber accepts.
    paths["numbers"] = Numbered("nums/num", 0, 99);
    paths["balls"] = Numbered("textures/ball_", 1, 5);
    paths["shadows"] = {"textures/shadow"};
    paths["challenge"] = Textures::ChallengeArtPaths();
    paths["markers"] = {"textures/marker_dot", "textures/marker_ring", "textures/marker_spot"};
    // Two layers with three skins each give six paths a group, from "textures/net_1_1" to
    // "textures/net_2_3" for the nets.
    for (auto [group, family] :
         {std::pair{"nets", "textures/net_"}, {"grass", "textures/grass_"}}) {
        for (int layer : {1, 2}) {
            for (std::string& path : Numbered(family + std::to_string(layer) + "_", 1, 3)) {
                paths[group].push_back(std::move(path));
            }
        }
    }
    // This assignment replaces the whole group, so the additions below must come after it.
    paths["gui"] = {"icons/star_full",   "icons/star_half",    "icons/star_empty",
                    "gui/panel",         "gui/button",         "gui/button_pressed",
                    "gui/icon_back",     "gui/icon_next",      "gui/icon_settings",
                    "gui/icon_sound_on", "gui/icon_sound_off", "gui/icon_lock",
                    "gui/icon_up",       "gui/icon_down",      "gui/icon_fix",
                    "gui/icon_cup",      "gui/icon_ball",      "gui/glow"};
    for (std::string& cup : Numbered("gui/cup_", 0, 5)) paths["gui"].push_back(std::move(cup));
    for (const char* path :
         {"gui/glare", "gui/panel_white", "gui/icon_cl", "gui/icon_el", "gui/icon_quit"}) {
        paths["gui"].push_back(path);
    }
    // Each side gets six rows, 0 to 5, making twelve paths.
    for (const char* side : {"gui/stars_left_", "gui/stars_right_"}) {
        for (std::string& row : Numbered(side, 0, 5)) paths["gui"].push_back(std::move(row));
    }
    for (const char* level : {"gui/level_easy", "gui/level_hard"}) paths["gui"].push_back(level);
    for (std::string& path : Textures::HudArtPaths()) paths["gui"].push_back(std::move(path));
    return paths;
}
