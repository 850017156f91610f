// A script's expect-save: the files the game writes read back as the record their names stand
// for; missing, damaged, misplaced or misnamed files are told apart.
#include "app/save_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "competition/fm_game_data.h"
#include "core/data_file.h"
#include "core/settings.h"
#include "data/data_manager.h"
#include "match/geom_random.h"
#include "sim/career_runner.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Checks what SaveCheck says about files in a scratch data directory. The tests let the game write
// its own files first, then copy, cut or add some so that name and content no longer agree, and
// compare the fault text.
class SaveCheckTest : public ::testing::Test {
  protected:
    // The records are process-wide, so they are dropped here, before the scratch directory goes;
    // otherwise the next test would start with them.
    ~SaveCheckTest() override {
        FMGameData::current.reset();
        Settings::current.reset();
    }

    // No fault comes as an empty optional; the word in its place lets both outcomes be compared as
    // strings.
    std::string Fault(const std::string& name) { return SaveCheck::Fault(name).value_or("sound"); }
    void Copy(const std::string& from, const std::string& to) {
        fs::copy_file(dir / from, dir / to, fs::copy_options::overwrite_existing);
    }

    ScratchDataDir dir;
};

TEST_F(SaveCheckTest, WhatTheGameWritesIsSound) {
    ASSERT_TRUE(Settings::Load().ok());
    FMGameData::Load();
    ASSERT_TRUE(FMGameData::Save().ok());
    // A fixed seed makes the random draws the same in every run.
    Geom::Seed(5);
    CareerRunner runner(ResultPolicy::win);
    ASSERT_TRUE(runner
                    .StartLeague(DataManager::CreateOrg("SL"), DataManager::CreateTeam(1),
                                 /*period=*/1)
                    .ok());
    for (const char* name : {"settings", "game_fm", "game_1"}) EXPECT_EQ(Fault(name), "sound");
}

TEST_F(SaveCheckTest, MissingDamagedAndMisplacedFilesAreTold) {
    ASSERT_TRUE(Settings::Load().ok());
    FMGameData::Load();
    ASSERT_TRUE(FMGameData::Save().ok());

    // The slash binds before the plus, so the path is joined first and then put behind the text.
    EXPECT_EQ(Fault("game_hs"), "there is no " + dir / "game_hs");
    // A record of another class under the name.
    Copy("settings", "game_hs");
    EXPECT_EQ(Fault("game_hs"), "it holds no HSGameData record");
    Copy("game_fm", "game_3");
    EXPECT_EQ(Fault("game_3"), "it holds no GameData record");
    // Cut short.
    fs::resize_file(dir / "game_fm", fs::file_size(dir / "game_fm") / 2);
    // Only the opening is compared, because the rest is the reader's own reason.
    EXPECT_NE(Fault("game_fm").find("it does not read back: "), std::string::npos)
        << Fault("game_fm");
    std::ofstream(dir / "notes") << "not a record";
    EXPECT_EQ(Fault("notes"), "no record type is saved as notes");

    Geom::Seed(5);
    CareerRunner runner(ResultPolicy::win);
    ASSERT_TRUE(runner
                    .StartLeague(DataManager::CreateOrg("SL"), DataManager::CreateTeam(1),
                                 /*period=*/1)
                    .ok());
    // The copy is a whole career record of the right class, so only its name is left to be wrong.
    Copy("game_1", "game_2");
    EXPECT_EQ(Fault("game_2"), "the career inside belongs in game_1");
}

}  // namespace
