// Friendlies as the quick match sets them up: two clubs or two national teams, never a mix.
#include "modes/freekick/friendly_setup.h"

#include <gtest/gtest.h>

#include "context/game_context.h"
#include "data/data_match.h"
#include "data/data_team.h"
#include "math/random.h"
#include "support/scratch_dir.h"

namespace {

// Sets up friendlies from pairs of team ids and checks the two teams that end up in the match. An
// id of 0 leaves a side open, to be filled with a team of the other side's kind. GameContext is
// shared state, so it is reset before each case and after the last.
constexpr int kClub = 1, kOtherClub = 2, kNation = 301, kOtherNation = 302;

TEST(FriendlySetup, TwoClubsOrTwoNationalTeamsAndAnOpenSideOfTheOthersKind) {
    ScratchDataDir dir;
    struct Case {
        int home, away;
        bool plays;
        TeamType kind;
    };
    for (const Case& c :
         {Case{kClub, kOtherClub, true, TeamType::club},
          Case{kNation, kOtherNation, true, TeamType::national}, Case{0, 0, true, TeamType::club},
          Case{kNation, 0, true, TeamType::national}, Case{0, kNation, true, TeamType::national},
          Case{kClub, kNation, false, {}}, Case{kNation, kClub, false, {}},
          Case{999999, 0, false, {}}}) {
        SCOPED_TRACE(testing::Message() << c.home << " v " << c.away);
        GameContext::Reset();
        // An open side is filled by a draw, so a fixed seed gives the same opponent in every run.
        Geom::Seed(3);
        ASSERT_EQ(SetupFriendly(c.home, c.away, true), c.plays);
        if (!c.plays) {
            // The reset above left no match, so one found here would come from the refused setup.
            EXPECT_EQ(GameContext::match, nullptr) << "nothing half set up";
            continue;
        }
        const DataMatch& m = *GameContext::match;
        EXPECT_EQ(m.team1->tur, c.kind);
        EXPECT_EQ(m.team2->tur, c.kind);
        EXPECT_NE(m.team1->id, m.team2->id);
        // Only a side that was asked for has a known id; an open one is checked by kind alone.
        if (c.home) {
            EXPECT_EQ(m.team1->id, c.home);
        }
        if (c.away) {
            EXPECT_EQ(m.team2->id, c.away);
        }
    }
    GameContext::Reset();
}

}  // namespace
