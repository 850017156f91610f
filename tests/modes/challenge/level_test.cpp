// The levels' progression and the shipped level table.
#include "modes/challenge/level.h"

#include <gtest/gtest.h>

#include "engine/content_faults.h"
#include "modes/challenge/level_table.h"

namespace {

// Checks the rules for moving between levels on three made-up ones, then the loading and parsing
// of the level table. The fixture rebuilds the static list of levels before each test and clears
// it afterwards, and it counts level changes through the OnLevelChanged callback. The table tests
// rely on another shared list, that of content faults, which they clear before each parse so that
// only their own faults are seen.
class LevelTest : public ::testing::Test {
  protected:
    LevelTest() {
        Level::Initialize();
        for (int i = 0; i < 3; ++i) Level::Create(42, 16, 20, 14, false, false);
        // The callback holds the fixture's address, so it must not be called once the fixture is
        // gone.
        Level::OnLevelChanged = [this] { ++changes; };
    }
    ~LevelTest() override { Level::Initialize(); }

    int changes = 0;
};

TEST_F(LevelTest, TheScoreRunsOnFromLevelToLevelAndARetryStartsFromWhatTheLevelWasEnteredWith) {
    // With no level current, the next one is level 1.
    Level::NextLevel();
    Level* first = Level::current;
    ASSERT_EQ(first->num, 1);
    first->score = 12;
    first->targetCount = 14;
    first->ballCount = 3;

    Level::NextLevel();
    Level* second = Level::current;
    ASSERT_EQ(second->num, 2);
    // Entering a level copies the running score into startScore, and a retry goes back to that
    // copy.
    EXPECT_EQ(second->startScore, 12);
    EXPECT_EQ(second->score, 12);

    // Every counter is moved off its starting value, so that a field the restart forgot would
    // show.
    second->score = 20;
    second->targetCount = 5;
    second->shotCount = 9;
    second->ballCount = 1;
    Level::RestartLevel();
    EXPECT_EQ(Level::current, second);
    EXPECT_EQ(second->score, 12) << "back to the score it was entered with";
    EXPECT_EQ(second->startScore, 12);
    EXPECT_EQ(second->ballCount, second->ballLimit);
    EXPECT_EQ(second->targetCount, 0);
    EXPECT_EQ(second->shotCount, 0);
    // Two calls of NextLevel and one of RestartLevel make three.
    EXPECT_EQ(changes, 3) << "every level set, a retry too, is heard";
}

TEST_F(LevelTest, TheFirstLevelStartsFromNothingWhateverWasPlayedBefore) {
    Level* third = Level::GetLevel(3);
    // Leftovers of an earlier game. No level is current here, so level 3 is the first one entered
    // and takes over no score, although its number is not 1.
    third->score = third->startScore = 50;
    Level::SetLevel(3);
    EXPECT_EQ(third->score, 0);
    EXPECT_EQ(third->startScore, 0);
}

TEST_F(LevelTest, NoLevelComesAfterTheLast) {
    Level::SetLevel(3);
    ASSERT_TRUE(Level::current->isLast());
    // On the last level the call changes nothing: the current level stays, and does not become
    // null.
    Level::NextLevel();
    EXPECT_EQ(Level::current->num, 3);
    EXPECT_EQ(Level::GetLevel(4), nullptr);
    // Levels are numbered from 1, so 0 is as much out of range as 4 is with three levels.
    EXPECT_EQ(Level::GetLevel(0), nullptr);
}

TEST(LevelTable, TheShippedTableHasTenPlayableLevelsWithoutFaults) {
    engine::content::ClearFaults();
    const std::vector<LevelRow> levels = LoadLevelTable();
    EXPECT_TRUE(engine::content::Faults().empty());
    ASSERT_EQ(levels.size(), 10u);
    for (const LevelRow& level : levels) {
        EXPECT_LE(level.targets, 3 * level.balls) << "a quota no ball count could reach";
    }
}

TEST(LevelTable, DamagedEntriesAreLeftOutAndNamed) {
    struct Case {
        const char* text;
        size_t kept;
        // The key the fault must be filed under; null when the text is sound.
        const char* faultKey;
    };
    // A bad entry costs only itself: in the second case the first level is kept and the fault
    // names levels[1], counted from 0. A zero ball count or a keeper that is not a boolean is
    // enough to drop an entry. An empty list and unreadable text are both filed under the whole
    // list.
    const Case cases[] = {
        {R"({"levels": [{"time": 42, "distance": 16, "balls": 20, "targets": 14}]})", 1, nullptr},
        {R"({"levels": [{"time": 42, "distance": 16, "balls": 20, "targets": 14},
                        {"time": -1, "distance": 16, "balls": 20, "targets": 14}]})",
         1, "levels[1]"},
        {R"({"levels": [{"time": 42, "distance": 16, "balls": 0, "targets": 14}]})", 0,
         "levels[0]"},
        {R"({"levels": [{"time": 42, "distance": 16, "balls": 20, "targets": 14,
                         "keeper": "yes"}]})",
         0, "levels[0]"},
        {R"({"levels": []})", 0, "levels"},
        {R"(not json)", 0, "levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::content::ClearFaults();
        EXPECT_EQ(ParseLevelTable(c.text, "test").size(), c.kept);
        const auto& faults = engine::content::Faults();
        if (!c.faultKey) {
            EXPECT_TRUE(faults.empty());
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].key, c.faultKey);
        }
    }
    engine::content::ClearFaults();
}

}  // namespace
