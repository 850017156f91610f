// Which paths the texture families answer, at which sizes, and that everything the reference
// data names can be drawn.

#include <set>

#include "content/textures/emblems.h"
#include "content/textures/flags.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"
#include "data/reference_tables.h"
#include "texture_test_support.h"

namespace {

// A texture path and the exact pixel size its image must have.
struct Sized {
    const char* path;
    int width;
    int height;
};

TEST_F(TextureTest, EachFamilyAnswersAtItsSize) {
    // Covers the ends of several numbered ranges, such as num0 and num99 or cup_0 and cup_5, whose
    // outer neighbours are refused in the next test. The code "zz" still gets a flag of the usual
    // size, while "icons/zz" is refused.
    const Sized cases[] = {
        {"flags/es", 96, 64},
        {"flags/zz", 96, 64},
        {"logos/club_1", 128, 128},
        {"logos/nat_301", 128, 128},
        {"logos/org_10", 128, 128},
        {"icons/ca16", 128, 128},
        {"uniforms/duz_1", 256, 256},
        {"uniforms/sash_red_white", 256, 256},
        {"photos/p0", 128, 128},
        {"photos/p2", 128, 128},
        {"nums/num0", 128, 128},
        {"nums/num99", 128, 128},
        {"textures/ball_1", 512, 256},
        {"textures/ball_5", 512, 256},
        {"textures/net_2_3", 128, 128},
        {"textures/grass_1_2", 256, 256},
        {"textures/adv_cl", 512, 64},
        {"textures/adv_4", 512, 64},
        {"icons/star_half", 64, 64},
        {"gui/panel", 64, 64},
        {"gui/button_pressed", 128, 48},
        {"gui/icon_sound_off", 64, 64},
        {"gui/cup_0", 256, 256},
        {"gui/cup_5", 256, 256},
        {"gui/glare", 128, 128},
    };
    for (const Sized& c : cases) {
        engine::TextureRef texture = engine::resources::LoadTexture(c.path);
        ASSERT_NE(texture, nullptr) << c.path;
        EXPECT_EQ(texture->image().width, c.width) << c.path;
        EXPECT_EQ(texture->image().height, c.height) << c.path;
        // Four bytes a pixel with no padding between rows, so a 96 by 64 flag holds 24576 bytes.
        EXPECT_EQ(texture->image().rgba.size(), size_t(c.width) * size_t(c.height) * 4) << c.path;
    }
}

// A name that only resembles a family's must give null rather than some default picture.
TEST_F(TextureTest, NamesOutsideAFamilyGiveNothing) {
    // Several kinds of near miss: numbers just out of range (num100, cup_6), numbers not in plain
    // form (club_007, num07, cup_00, club_-1), trailing or missing parts (num1x, net_1_), the
    // wrong case (adv_CL), unknown patterns and colours, a byte that is not valid UTF-8, and a
    // number too large for 32 bits. Parsing that is too lenient, or that overflows, lets one of
    // them through.
    const char* nonsense[] = {
        "logos/club_999999",
        "logos/club_301",
        "logos/nat_1",
        "logos/club_abc",
        "logos/club_",
        "logos/club_007",
        "logos/club_-1",
        "logos/org_4",
        "icons/zz",
        "icons/CL",
        "icons/star_gold",
        "uniforms/duz_2",
        "uniforms/stripes_red",
        "uniforms/zigzag_red_white",
        "uniforms/stripes_red_purple",
        "uniforms/_red_white",
        "photos/p3",
        "photos/p",
        "nums/num100",
        "nums/num07",
        "nums/num",
        "nums/num1x",
        "textures/ball_0",
        "textures/ball_6",
        "textures/net_3_1",
        "textures/net_1_4",
        "textures/net_1_",
        "textures/grass_1_0",
        "textures/grass_1_12",
        "textures/adv_zz",
        "textures/adv_CL",
        "textures/adv_5",
        "textures/adv_",
        "gui/icon_nothing",
        "gui/cup_6",
        "gui/cup_",
        "gui/cup_00",
        "gui/",
        "nums/num\xff",
        "logos/club_99999999999999",
    };
    for (const char* path : nonsense)
        EXPECT_EQ(engine::resources::LoadTexture(path), nullptr) << path;
}

TEST_F(TextureTest, ReferenceDataIsFullyDesigned) {
    const ReferenceTables& data = ReferenceTables::Get();
    // With no teams loaded, the kit checks below would pass without testing anything.
    ASSERT_FALSE(data.teams.empty());
    // Gathers the country codes of organisations, teams and players, so that each code is checked
    // once however many records share it.
    std::set<std::string> countries;
    for (const DataOrg& org : data.orgs) {
        countries.insert(org.ulke);
        EXPECT_TRUE(Textures::LookOf(org.kod)) << org.kod;
    }
    for (const DataTeam& team : data.teams) countries.insert(team.ulke);
    for (const DataPlayer& player : data.players) countries.insert(player.ulke);
    // Asks for a design directly instead of loading the flag. An unknown code such as "zz" loads a
    // neutral flag, so a load would succeed and hide the gap.
    for (const std::string& code : countries) EXPECT_TRUE(Textures::HasFlagDesign(code)) << code;
    for (const DataTeam& team : data.teams) {
        for (const std::string& kit : {team.forma1, team.forma2}) {
            // Both kits of every team must yield a main colour, the inactive one too, because a
            // match may use either.
            EXPECT_TRUE(Textures::KitMainColour(kit)) << team.id << " " << kit;
        }
    }
}

TEST_F(TextureTest, EveryGeneratedPathLoads) {
    for (const auto& [family, paths] : GeneratedTexturePaths()) {
        // An empty family would make the inner loop pass without loading anything.
        EXPECT_FALSE(paths.empty()) << family;
        for (const std::string& path : paths) {
            engine::TextureRef texture = engine::resources::LoadTexture(path);
            ASSERT_NE(texture, nullptr) << path;
            EXPECT_GT(texture->image().width, 0) << path;
        }
    }
}

// Only flags, kits and numbers, which a match reads or draws into other art, are made at once.
TEST_F(TextureTest, ArtIsPaintedOnlyWhenItsPixelsAreRead) {
    // The title pictures are listed by hand and tested along with the generated paths of the
    // remaining families.
    std::vector<std::string> paths = {"gui/title_sky", "gui/title_pitch", "gui/title_floodlight"};
    for (const auto& [family, found] : GeneratedTexturePaths()) {
        if (family != "flags" && family != "kits" && family != "numbers") {
            paths.insert(paths.end(), found.begin(), found.end());
        }
    }
    for (const std::string& path : paths) {
        engine::TextureRef texture = engine::resources::LoadTexture(path);
        ASSERT_NE(texture, nullptr) << path;
        // Must come before image() is called, since reading the image is what triggers the
        // painting. Loading alone has to leave the texture unpainted.
        EXPECT_FALSE(texture->painted()) << path;
        EXPECT_GT(texture->image().width, 0) << path;
        EXPECT_TRUE(texture->painted()) << path;
    }
}

TEST_F(TextureTest, GenerationIsDeterministic) {
    for (const char* path :
         {"flags/kr", "logos/club_5", "logos/nat_304", "uniforms/checks_red_white",
          "textures/ball_2", "textures/grass_2_3", "nums/num42", "textures/adv_el", "gui/glow",
          "gui/title_pitch", "gui/banner_goal"}) {
        engine::TextureRef first = engine::resources::LoadTexture(path);
        // Empties the cache so that the second load has to generate again. The first texture is
        // still held, so the new one cannot reuse its address and the pointer comparison below is
        // reliable.
        engine::resources::ClearCache();
        engine::TextureRef second = engine::resources::LoadTexture(path);
        ASSERT_NE(first, nullptr) << path;
        ASSERT_NE(second, nullptr) << path;
        EXPECT_NE(first, second) << path;  // really generated twice
        // Compares every byte, so any dependence on time, on leftover random state or on the order
        // of generation would show.
        EXPECT_EQ(first->image().rgba, second->image().rgba) << path;
    }
}

}  // namespace
