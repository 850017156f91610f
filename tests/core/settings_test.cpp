#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/data_file.h"
#include "support/scratch_dir.h"

TEST(Settings, FirstLaunchWritesTheDefaults) {
    ScratchDataDir dir;
    Settings::current.reset();
    ASSERT_TRUE(Settings::Load().ok());
    auto stored = DataFile::LoadClass<Settings>("settings");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->version, "1.0");
    EXPECT_EQ(stored->graphicLevel, GraphicLevel::high);
    EXPECT_EQ(stored->gameLevel, GameLevel::hard);
    EXPECT_TRUE(stored->show_dribblingTutorial);
    EXPECT_EQ(stored->bannerShowCount, 0);
}

TEST(Settings, AnotherVersionKeepsValuesButResetsTheBannerCount) {
    ScratchDataDir dir;
    Settings old;
    old.version = "0.9";
    old.gameLevel = GameLevel::easy;
    old.graphicLevel = GraphicLevel::low;
    old.show_dribblingTutorial = false;
    old.bannerShowCount = 5;
    ASSERT_TRUE(DataFile::SaveClass("settings", old).ok());

    engine::log::Capture log;
    ASSERT_TRUE(Settings::Load().ok());
    EXPECT_EQ(Settings::current->bannerShowCount, 0);
    EXPECT_EQ(Settings::current->gameLevel, GameLevel::easy);
    EXPECT_EQ(Settings::current->graphicLevel, GraphicLevel::low);
    EXPECT_FALSE(Settings::current->show_dribblingTutorial);
    EXPECT_EQ(DataFile::LoadClass<Settings>("settings")->version, "1.0");
    EXPECT_EQ(log.Count("Settings data version changed!"), 1);

    // The next load finds the upgraded file and changes nothing.
    ASSERT_TRUE(Settings::Load().ok());
    EXPECT_EQ(log.Count("Settings data version changed!"), 1);
}

TEST(Settings, AFailedWriteReachesTheCaller) {
    DataFile::Configure({false, "", "id", ""});
    Settings::current = std::make_shared<Settings>();
    EXPECT_FALSE(Settings::Save().ok());
}
