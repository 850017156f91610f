// A save interrupted at any moment must leave either the old or the new record on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "competition/fm_game_data.h"
#include "core/data_file.h"
#include "support/scratch_dir.h"

namespace {

FMGameData Record(int marker, bool withNationalMatch) {
    FMGameData data;
    data.club_score = marker;
    data.club_team_id = marker * 10;
    data.club_match = std::make_shared<DataMatch>();
    data.club_match->skor1 = marker;
    if (withNationalMatch) data.nat_match = std::make_shared<DataMatch>();
    return data;
}

}  // namespace

TEST(SaveDurability, KilledWriterLeavesOldOrNewRecord) {
    ScratchDataDir dir;
    ASSERT_TRUE(DataFile::SaveClass("game_fm", Record(1, true)).ok());
    std::mt19937 random(12345);

    for (int round = 0; round < 40; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                // Alternate a longer and a shorter message so a torn write would show.
                (void)DataFile::SaveClass("game_fm", Record(1 + i % 2, i % 2 == 0));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        auto loaded = DataFile::LoadClass<FMGameData>("game_fm");
        ASSERT_NE(loaded, nullptr) << "round " << round;
        ASSERT_TRUE(loaded->club_score == 1 || loaded->club_score == 2);
        EXPECT_EQ(loaded->club_team_id, loaded->club_score * 10);
        EXPECT_EQ(loaded->nat_match != nullptr, loaded->club_score == 1);
    }
}
