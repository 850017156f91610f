// Generated textures answer at once whether they exist and paint their pixels when first read.
#include <gtest/gtest.h>

#include "engine/render/png.h"
#include "engine/resources.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

// Paintings so far; the generator stays registered after the test, so it counts here.
int paintings = 0;

class TextureResources : public ::testing::Test {
  protected:
    TextureResources() {
        paintings = 0;
        resources::SetSearchRoots({scratch.path()});
        resources::ClearCache();
        // Knows "lazy/<n>" for a single digit n: an n x 1 row.
        resources::RegisterTextureGenerator("lazy/", [](std::string_view path) {
            const char n = path.back();
            if (path.size() != 6 || n < '1' || n > '9') return TexturePainter{};
            return TexturePainter([width = n - '0'] {
                ++paintings;
                return Image{width, 1, std::vector<uint8_t>(size_t(width) * 4, 200)};
            });
        });
    }
    ~TextureResources() override {
        resources::ClearCache();
        resources::SetSearchRoots(resources::DefaultSearchRoots());
    }

    ScratchDir scratch;
};

TEST_F(TextureResources, APaintedTextureIsMadeOnceWhenFirstRead) {
    const TextureRef texture = resources::LoadTexture("lazy/3");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->painted());
    EXPECT_EQ(paintings, 0) << "loading only asks whether it exists";
    EXPECT_EQ(texture->image().width, 3);
    EXPECT_TRUE(texture->painted());
    EXPECT_EQ(texture->image().rgba.size(), 12u);
    EXPECT_EQ(resources::LoadTexture("lazy/3"), texture) << "cached by path";
    EXPECT_EQ(paintings, 1);

    for (const char* unknown : {"lazy/0", "lazy/33", "lazy/"}) {
        EXPECT_EQ(resources::LoadTexture(unknown), nullptr) << unknown;
    }
    EXPECT_EQ(paintings, 1);
}

TEST_F(TextureResources, AFileWinsOverThePainterAndIsReadAtOnce) {
    std::filesystem::create_directories(scratch / "lazy");
    ASSERT_TRUE(WritePng(Image{1, 1, {1, 2, 3, 255}}, scratch / "lazy/2.png"));
    const TextureRef texture = resources::LoadTexture("lazy/2");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->painted());
    EXPECT_EQ(texture->image().width, 1);
    EXPECT_EQ(paintings, 0);
}

}  // namespace
}  // namespace engine
