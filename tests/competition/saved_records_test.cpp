// Every record that reaches a save file survives the trip through the file unchanged.
#include <gtest/gtest.h>

#include "competition/fm_game_data.h"
#include "competition/game_data.h"
#include "competition/hs_game_data.h"
#include "core/data_file.h"
#include "core/nrbf/encoder.h"
#include "core/settings.h"
#include "support/scratch_dir.h"

namespace {

// Turns a record into the bytes a save would hold, so two records can be compared whole without an
// equality operator on each type. T only needs a ToNrbf() whose result can be dereferenced.
template <class T>
std::vector<uint8_t> Encoded(const T& record) {
    return nrbf::Encode(*record.ToNrbf(), nrbf::kLibraryName);
}

// Saves under the fixed name "record", so a second call in one test writes over the first. The
// checks are EXPECTs and don't stop the test: a failed load is reported and comes back as null.
template <class T>
std::shared_ptr<T> SaveAndLoad(const T& record) {
    EXPECT_TRUE(DataFile::SaveClass("record", record).ok());
    auto loaded = DataFile::LoadClass<T>("record");
    EXPECT_NE(loaded, nullptr);
    // Without this guard a failed load would crash here instead of being reported.
    if (loaded) {
        // Encoding the loaded copy again covers every field ToNrbf writes. A field it left out
        // would be missing on both sides, so the tests also look at single members.
        EXPECT_EQ(Encoded(*loaded), Encoded(record));
    }
    return loaded;
}

// Derives the fields from the id so that matches differ from each other: id 4 gives teams 104 and
// 204, skor1 4 % 4 = 0 and hafta 4.
DataMatchPtr Match(int id, Phase phase, int durum) {
    auto m = std::make_shared<DataMatch>();
    m->id = id, m->grp_id = 3, m->phase = phase, m->durum = durum, m->hafta = id;
    m->t1_id = 100 + id, m->t2_id = 200 + id, m->skor1 = id % 4, m->skor2 = 2;
    return m;
}

}  // namespace

TEST(SavedRecords, CareerWithEverythingRoundTrips) {
    ScratchDataDir dir;
    GameData g;
    g.phase = Phase::quarterFinals;
    g.score = 1234, g.eliminated = true, g.achievementOk = true;
    g.parentOrg_id = 5, g.org_id = 9, g.week = 3, g.weekCount = 6, g.team_id = 77;
    // Two nulls in a row between real matches: the loaded list must keep its length of 4 and each
    // match its place.
    g.matches = {Match(1, Phase::groups, 1), nullptr, nullptr, Match(4, Phase::final, 0)};
    g.squad = std::make_shared<DataSquad>();
    g.squad->gk = 11;
    g.squad->shooters = std::vector<int>{1, 2, 3, 4, 5};
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<DataPlayerStats>();
        // The last player, i = 2, gets id 3, mac 4, sut 6, gol 2 and kurtaris 7 - 2 = 5, the value
        // checked after loading.
        s->id = i + 1, s->mac = 2 * i, s->sut = 3 * i, s->gol = i, s->kurtaris = 7 - i;
        g.playerStats.push_back(s);
    }
    auto loaded = SaveAndLoad(g);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->matches.size(), 4u);
    EXPECT_EQ(loaded->matches[1], nullptr);
    EXPECT_EQ(loaded->matches[3]->phase, Phase::final);
    EXPECT_EQ(loaded->squad->shooters, g.squad->shooters);
    EXPECT_EQ(loaded->playerStats[2]->kurtaris, 5);
    EXPECT_EQ(loaded->phase, Phase::quarterFinals);
}

TEST(SavedRecords, EmptyCareerRoundTrips) {
    ScratchDataDir dir;
    GameData g;  // null squad, no matches, no statistics
    auto loaded = SaveAndLoad(g);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->squad, nullptr);
    EXPECT_TRUE(loaded->matches.empty());
    EXPECT_TRUE(loaded->playerStats.empty());

    // A squad that exists but has no list must stay distinct from the null squad saved just
    // before.
    g.squad = std::make_shared<DataSquad>();  // a squad without a shooters list
    loaded = SaveAndLoad(g);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->squad->shooters.has_value());
}

TEST(SavedRecords, FriendliesChallengeAndSettingsRoundTrip) {
    ScratchDataDir dir;
    FMGameData fm;
    fm.club_score = 9, fm.club_team_id = 4, fm.club_match = Match(1, Phase::none, 1);
    // Only club_match is set, so an absent match has to survive beside a present one.
    EXPECT_EQ(SaveAndLoad(fm)->nat_match, nullptr);

    HSGameData hs;
    hs.score = 880, hs.level = 7;
    EXPECT_EQ(SaveAndLoad(hs)->level, 7);

    Settings settings;
    settings.version = "0.9";
    settings.gameLevel = GameLevel::easy;
    settings.bannerShowCount = 3;
    EXPECT_EQ(SaveAndLoad(settings)->version, "0.9");
}

TEST(SavedRecords, AShorterRecordOverALongerOneReadsBackNew) {
    ScratchDataDir dir;
    FMGameData longer;
    longer.club_match = Match(1, Phase::none, 1);
    longer.nat_match = Match(2, Phase::none, 1);
    longer.nat_score = 50;
    // Saved first so that the file already holds two matches and a score of 50. Anything left of
    // them after the second save would show in the checks below.
    ASSERT_TRUE(DataFile::SaveClass("game_fm", longer).ok());
    FMGameData shorter;
    shorter.club_score = 3;
    ASSERT_TRUE(DataFile::SaveClass("game_fm", shorter).ok());
    auto loaded = DataFile::LoadClass<FMGameData>("game_fm");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->club_score, 3);
    EXPECT_EQ(loaded->nat_score, 0);
    EXPECT_EQ(loaded->nat_match, nullptr);
}
