/*
 * Checks how Settings::Load and Settings::Save carry the process-wide Settings::current to and
 * from the record named "settings". The tests cover a missing file, a file with fewer members, a
 * file of another version and a write that fails. Those that use files work in a ScratchDataDir,
 * and KeepSettings puts the earlier pointer back when a test ends, even after a failed assertion.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include "core/atomic_file.h"
#include "core/data_file.h"
#include "core/nrbf/encoder.h"
#include "core/nrbf/shape.h"
#include "support/scratch_dir.h"

namespace {

// The settings are process-wide: a test that loads other values puts the ones before it back,
// so that the screens of later tests do not start with them.
class KeepSettings {
  public:
    // Keeps the pointer, not a copy of the values, so changes made to the fields of that same
    // object would stay.
    KeepSettings() : _kept(Settings::current) {}
    ~KeepSettings() { Settings::current = _kept; }
    // A copy would restore the settings a second time, at the end of its own life.
    KeepSettings(const KeepSettings&) = delete;
    KeepSettings& operator=(const KeepSettings&) = delete;

  private:
    std::shared_ptr<Settings> _kept;
};

}  // namespace

TEST(Settings, FirstLaunchWritesTheDefaults) {
    KeepSettings keep;
    ScratchDataDir dir;
    // With nothing in memory and an empty folder, the values below can only be the defaults.
    Settings::current.reset();
    ASSERT_TRUE(Settings::Load().ok());
    // Reads the file rather than Settings::current, which proves that Load also wrote the
    // defaults.
    auto stored = DataFile::LoadClass<Settings>("settings");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->version, "1.0");
    EXPECT_EQ(stored->graphicLevel, GraphicLevel::high);
    EXPECT_EQ(stored->gameLevel, GameLevel::hard);
    EXPECT_TRUE(stored->show_dribblingTutorial);
    EXPECT_EQ(stored->bannerShowCount, 0);
    EXPECT_TRUE(stored->show_shotTutorial);
}

// Files written before the shot hint existed hold the first five members only.
TEST(Settings, AFileFromBeforeTheShotHintLoadsAsItWasWithTheHintStillToShow) {
    KeepSettings keep;
    ScratchDataDir dir;
    // Built by hand because saving a Settings object would write the newer member as well. The
    // values differ from the defaults where they can: 0, 0, false and 5 against high, hard, true
    // and 0, so defaults cannot pass for loaded values.
    const nrbf::ObjectRef old = nrbf::ClassBuilder("Settings")
                                    .String("version", "1.0")
                                    .Enum("graphicLevel", "GraphicLevel", 0)
                                    .Enum("gameLevel", "GameLevel", 0)
                                    .Bool("show_dribblingTutorial", false)
                                    .Int("bannerShowCount", 5)
                                    .Build();
    ASSERT_TRUE(WriteFileAtomically(DataFile::RecordPath("settings"),
                                    nrbf::Encode(*old, nrbf::kLibraryName))
                    .ok());

    // Has to exist before Load, since it counts the messages logged while it is alive.
    engine::log::Capture log;
    ASSERT_TRUE(Settings::Load().ok());
    ASSERT_NE(Settings::current, nullptr);
    EXPECT_EQ(Settings::current->graphicLevel, GraphicLevel::low);
    EXPECT_EQ(Settings::current->gameLevel, GameLevel::easy);
    EXPECT_FALSE(Settings::current->show_dribblingTutorial);
    EXPECT_EQ(Settings::current->bannerShowCount, 5) << "the same version: nothing is reset";
    // The file has no such member, so the default of true remains.
    EXPECT_TRUE(Settings::current->show_shotTutorial);
    EXPECT_EQ(log.Count("Settings data version changed!"), 0);

    // Once the player has scored, the hint stays away through a save and a load.
    Settings::current->show_shotTutorial = false;
    ASSERT_TRUE(Settings::Save().ok());
    // Loading again shows that the false came back from the file, where a missing member would
    // have given true.
    ASSERT_TRUE(Settings::Load().ok());
    EXPECT_FALSE(Settings::current->show_shotTutorial);
    EXPECT_EQ(Settings::current->bannerShowCount, 5);
    EXPECT_EQ(DataFile::LoadClass<Settings>("settings")->version, "1.0");
}

// Traces an upgrade from 0.9 to 1.0: the banner count goes from 5 to 0, while the two levels and
// the tutorial flag stay as saved.
TEST(Settings, AnotherVersionKeepsValuesButResetsTheBannerCount) {
    KeepSettings keep;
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
    // The test never calls Save, so Load itself has written the new version back.
    EXPECT_EQ(DataFile::LoadClass<Settings>("settings")->version, "1.0");
    EXPECT_EQ(log.Count("Settings data version changed!"), 1);

    // The next load finds the upgraded file and changes nothing.
    ASSERT_TRUE(Settings::Load().ok());
    // Still 1 after two loads: a second message would mean that the upgrade ran again.
    EXPECT_EQ(log.Count("Settings data version changed!"), 1);
}

TEST(Settings, AFailedWriteReachesTheCaller) {
    KeepSettings keep;
    DataFile::Configure({false, "", "id", ""});
    // Gives Save a record of its own, so the result does not depend on what an earlier test left
    // in current.
    Settings::current = std::make_shared<Settings>();
    EXPECT_FALSE(Settings::Save().ok());
}
