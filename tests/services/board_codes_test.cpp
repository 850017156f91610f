// The competition codes' leaderboards and achievements, with the identifiers read from the
// shipped configuration.
#include "services/board_codes.h"

#include <gtest/gtest.h>

#include <set>

#include "services/gpgs_ids.h"

namespace {

TEST(BoardCodes, EveryCodeHasItsBoardAndEveryCupItsAchievementFromTheConfiguration) {
    std::set<std::string> ids;
    for (const std::string_view name : BoardCodes::ConstantNames()) {
        const std::string& id = GPGSIds::Get(name);
        EXPECT_FALSE(id.empty()) << name;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 27u);
    EXPECT_EQ(BoardCodes::GetLeaderboardId("EPL"), GPGSIds::Get("leaderboard_england_league"));
    EXPECT_EQ(BoardCodes::GetAchievementId("RU18"), GPGSIds::Get("achievement_world_cup"));
    // The challenge has a board and no achievement; an unknown code has neither.
    EXPECT_FALSE(BoardCodes::GetLeaderboardId("HS").empty());
    EXPECT_EQ(BoardCodes::GetAchievementId("HS"), "");
    EXPECT_EQ(BoardCodes::GetLeaderboardId("XX"), "");
    EXPECT_EQ(BoardCodes::GetAchievementId("XX"), "");
    const BoardCodes::Entry* entry = BoardCodes::ForId(BoardCodes::GetAchievementId("CL"));
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->code, "CL");
}

}  // namespace
