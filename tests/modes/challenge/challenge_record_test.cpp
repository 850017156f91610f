// The challenge's best result: a higher score, or the same score at a later level, replaces
// it in "game_hs"; anything else leaves it.
#include <gtest/gtest.h>

#include "competition/hs_game_data.h"
#include "modes/challenge/level.h"
#include "modes/challenge/menu_end_game.h"
#include "support/scratch_dir.h"

namespace {

// Each case stores a best, plays up a level by hand, calls SaveScore and reads the file back to
// see which of the two results survived. A fresh scratch directory for each case keeps one case's
// file from the next. Level and HSGameData::current are static state that outlives a test, so both
// are put back at the end.
TEST(ChallengeRecord, AHigherScoreOrTheSameScoreLaterReplacesTheBest) {
    struct Case {
        int storedScore, storedLevel, score, level;
        bool replaced;
    };
    // The score decides first and the level only breaks a tie: 10@4 beats a stored 10@3, while 9@7
    // loses to it in spite of the later level.
    const Case cases[] = {
        {0, 0, 5, 1, true},    {10, 3, 11, 1, true},  {10, 3, 10, 4, true},
        {10, 3, 10, 3, false}, {10, 3, 10, 2, false}, {10, 3, 9, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.storedScore << "@" << c.storedLevel << " vs "
                                          << c.score << "@" << c.level);
        ScratchDataDir dir;
        HSGameData::current = std::make_shared<HSGameData>();
        HSGameData::current->score = c.storedScore;
        HSGameData::current->level = c.storedLevel;
        ASSERT_TRUE(HSGameData::Save().ok());

        Level::Initialize();
        for (int i = 0; i < 10; ++i) Level::Create(42, 16, 20, 14, false, false);
        Level::SetLevel(c.level);
        // The score goes in after SetLevel, because entering a level overwrites it.
        Level::current->score = c.score;
        EXPECT_EQ(Menu_EndGame::SaveScore(), c.replaced);

        // What the file keeps, read afresh.
        HSGameData::current = nullptr;
        HSGameData::Load();
        EXPECT_EQ(HSGameData::current->score, c.replaced ? c.score : c.storedScore);
        EXPECT_EQ(HSGameData::current->level, c.replaced ? c.level : c.storedLevel);
    }
    Level::Initialize();
    HSGameData::current = nullptr;
}

TEST(ChallengeRecord, WithoutALevelPlayedNothingIsKept) {
    ScratchDataDir dir;
    Level::Initialize();
    HSGameData::current = nullptr;
    EXPECT_FALSE(Menu_EndGame::SaveScore());
    HSGameData::current = nullptr;
}

}  // namespace
