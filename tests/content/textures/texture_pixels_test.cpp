// Pixel checks that catch drawing faults: colours where the design puts them, transparency
// where a decal needs it, edges that tile.

#include "content/textures/palette.h"
#include "texture_test_support.h"

namespace {

using Textures::Colour;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure the
// caller gets an empty image and has to cope with it. The image is returned by value, so it does
// not depend on the texture staying loaded.
engine::Image Load(const char* path) {
    engine::TextureRef texture = engine::resources::LoadTexture(path);
    EXPECT_NE(texture, nullptr) << path;
    return texture ? texture->image() : engine::Image{};
}

// Takes the parsed colour without checking that parsing worked, so it is fit only for well-formed
// literals.
Colour Hex(const char* hex) {
    return *Textures::ParseHex(hex);
}

// One pixel to sample, the colour it should show and the RGB distance it must stay under.
struct Probe {
    const char* path;
    int x;
    int y;
    Colour expected;
    float tolerance;
};

TEST_F(TextureTest, DesignColoursSitWhereTheyBelong) {
    const Colour white{1, 1, 1, 1};
    // Points are picked well inside an area, away from blended edges. A flag is 64 rows high, so
    // three equal bands are about 21 rows each and y = 8, 32 and 56 fall near their middles. Kits
    // and the badge get a looser tolerance than flags.
    const Probe probes[] = {
        {"flags/de", 48, 8, Hex("#000000"), 0.02f},  // horizontal bands, top to bottom
        {"flags/de", 48, 32, Hex("#dd0000"), 0.02f},
        {"flags/de", 48, 56, Hex("#ffce00"), 0.02f},
        {"flags/fr", 10, 32, Hex("#0055a4"), 0.02f},  // vertical bands, hoist first
        {"flags/fr", 86, 32, Hex("#ef4135"), 0.02f},
        {"flags/gb-eng", 48, 32, Hex("#ce1124"), 0.02f},  // the cross meets in the centre
        {"flags/gb-eng", 10, 10, white, 0.02f},
        {"flags/jp", 48, 32, Hex("#bc002d"), 0.02f},
        {"flags/se", 42, 5, Hex("#fecc00"), 0.02f},  // the Nordic cross sits towards the hoist
        {"flags/se", 60, 5, Hex("#006aa7"), 0.02f},
        {"flags/zz", 48, 4, Hex("#9aa7b8"), 0.02f},  // the neutral flag
        {"flags/zz", 48, 32, white, 0.02f},
        // Kits: the first colour runs down the middle of the front, the second beside it.
        {"uniforms/stripes_red_white", 64, 100, *Textures::KitColour("red"), 0.15f},
        {"uniforms/stripes_red_white", 82, 100, *Textures::KitColour("white"), 0.15f},
        {"uniforms/halves_black_white", 30, 100, *Textures::KitColour("black"), 0.15f},
        {"uniforms/halves_black_white", 100, 100, *Textures::KitColour("white"), 0.15f},
        {"uniforms/halves_black_white", 230, 100, *Textures::KitColour("black"), 0.15f},
        {"uniforms/hoops_blue_yellow", 30, 18, *Textures::KitColour("blue"), 0.15f},
        {"uniforms/hoops_blue_yellow", 30, 42, *Textures::KitColour("yellow"), 0.15f},
        {"uniforms/duz_1", 64, 100, white, 0.15f},
        // The badge shows the country's flag: England's cross at its heart.
        {"logos/nat_304", 64, 60, Hex("#ce1124"), 0.12f},
    };
    for (const Probe& probe : probes) {
        engine::Image image = Load(probe.path);
        // Load() has already reported this failure, so the probe is skipped rather than read from
        // an image with no pixels.
        if (image.rgba.empty()) continue;
        Colour actual = PixelAt(image, probe.x, probe.y);
        EXPECT_LT(RgbDistance(actual, probe.expected), probe.tolerance)
            << probe.path << " at " << probe.x << "," << probe.y << ": " << actual.r << " "
            << actual.g << " " << actual.b;
        // Flags, kits and the middle of the badge must be completely opaque, hence the exact
        // comparison.
        EXPECT_EQ(actual.a, 1.0f) << probe.path;
    }
}

TEST_F(TextureTest, ClubCrestIsPaintedInTheClubColour) {
    for (int id : {1, 2, 26, 51, 151}) {
        DataTeamPtr team = DataManager::CreateTeam(id);
        ASSERT_NE(team, nullptr);
        // The expected colour comes from the team's own record, so the test follows the data when
        // a club's first kit changes.
        Colour main = *Textures::KitMainColour(team->forma1);
        engine::Image image = Load(("logos/club_" + std::to_string(id)).c_str());
        int matching = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                matching += RgbDistance(PixelAt(image, x, y), main) < 0.1f;
        }
        // More than one pixel in 25 must be close to the club colour. For a 128 by 128 crest that
        // means more than 655 pixels.
        EXPECT_GT(matching, image.width * image.height / 25)
            << "club " << id << " " << team->forma1;
        EXPECT_EQ(PixelAt(image, 0, 0).a, 0.0f);  // a shield, not a square
    }
}

TEST_F(TextureTest, ShirtNumberIsWhiteOnAnOutlineOverTransparency) {
    engine::Image image = Load("nums/num8");
    int clear = 0, white = 0, dark = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Colour c = PixelAt(image, x, y);
            // The three counts leave out the blended pixels at the edges: only alpha 0 is clear,
            // and only completely opaque pixels count as white or dark.
            if (c.a == 0) ++clear;
            if (c.a == 1 && Textures::Luminance(c) > 0.95f) ++white;
            if (c.a == 1 && Textures::Luminance(c) < 0.15f) ++dark;
        }
    }
    int all = image.width * image.height;
    // Of 16384 pixels, more than 5461 must be clear, more than 819 white and more than 409 dark.
    // The limits are loose enough to leave room for changes to the lettering.
    EXPECT_GT(clear, all / 3);
    EXPECT_GT(white, all / 20);
    EXPECT_GT(dark, all / 40);
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}})
        EXPECT_EQ(PixelAt(image, x, y).a, 0.0f);
}

// The step across a wrapping edge should look like any step between neighbours inside.
float WrapStepRatio(const engine::Image& image, bool horizontal) {
    // For a horizontal wrap, i runs down the rows and k along the columns, so column 0 is compared
    // with the last column. For a vertical wrap the two swap roles.
    int length = horizontal ? image.height : image.width,
        last = (horizontal ? image.width : image.height) - 1;
    float across = 0, inside = 0;
    for (int i = 0; i < length; ++i) {
        auto at = [&](int k) { return horizontal ? PixelAt(image, k, i) : PixelAt(image, i, k); };
        // The alpha difference is added to the colour distance so that a hole meeting a thread
        // across the seam counts as a step too.
        across += RgbDistance(at(0), at(last)) + std::abs(at(0).a - at(last).a);
        // The yardstick is the step from the first pixel to the second along the same edge, not an
        // average over the whole image.
        inside += RgbDistance(at(0), at(1)) + std::abs(at(0).a - at(1).a);
    }
    // About 1 means that the seam looks like an ordinary step, and the tests allow up to 2. The
    // lower bound on the divisor avoids dividing by zero where the edge is perfectly flat.
    return across / std::max(inside, 1e-3f);
}

TEST_F(TextureTest, TilingTexturesWrapWithoutSeams) {
    for (const char* path : {"textures/grass_1_1", "textures/grass_2_3", "textures/net_1_1",
                             "textures/net_1_2", "textures/net_2_3"}) {
        engine::Image image = Load(path);
        EXPECT_LT(WrapStepRatio(image, true), 2.0f) << path;
        EXPECT_LT(WrapStepRatio(image, false), 2.0f) << path;
    }
    // A ball skin wraps around in longitude only.
    EXPECT_LT(WrapStepRatio(Load("textures/ball_2"), true), 2.0f);
}

TEST_F(TextureTest, NetIsMostlyOpenMesh) {
    engine::Image image = Load("textures/net_1_2");
    int clear = 0;
    // Starts at byte 3 and moves on by 4, so it reads only the alpha of each RGBA pixel.
    for (size_t i = 3; i < image.rgba.size(); i += 4) clear += image.rgba[i] == 0;
    // Clear pixels must number between 8192 and 15564 of 16384: more than half is open, yet at
    // least about a twentieth is left for the threads.
    EXPECT_GT(clear, image.width * image.height / 2);
    EXPECT_LT(clear, image.width * image.height * 19 / 20);
}

}  // namespace
