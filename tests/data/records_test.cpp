/*
 * Checks the small calculations that the data records do themselves: colours and logo names of a
 * team, the score and name of a match, league table rows, and the display names and colours of a
 * player. No files are read; each test fills the fields by hand and compares the results,
 * including those for values outside an enum or text that does not parse.
 */
#include <gtest/gtest.h>

#include "data/data_match.h"
#include "data/data_match_stats.h"
#include "data/data_team.h"
#include "data/player.h"

namespace {

// Sets durum to 1, the value with which Score shows a result in place of its placeholder.
DataMatchPtr Played(int home, int away, int s1, int s2) {
    auto m = std::make_shared<DataMatch>();
    m->t1_id = home;
    m->t2_id = away;
    m->skor1 = s1;
    m->skor2 = s2;
    m->durum = 1;
    return m;
}

PlayerPtr NamedPlayer(const std::string& name) {
    auto p = std::make_shared<Player>();
    p->data = std::make_shared<DataPlayer>();
    p->data->ad = name;
    p->data->num = 9;
    return p;
}

}  // namespace

TEST(DataTeam, KitStringsChooseTextureAndTint) {
    DataTeam team;
    team.forma1 = "#FF8000";
    team.forma2 = "stripes_red_white";
    // FF is 255 and gives 1.0, 80 is 128 and gives 128 / 255; alpha is always 1 for a colour
    // string.
    EXPECT_EQ(team.uniform1Color(), glm::vec4(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    // A string that names a texture gives all zeros, alpha included, which differs from the opaque
    // black of unreadable digits below.
    EXPECT_EQ(team.uniform2Color(), glm::vec4(0.0f));
    // Hash signs and spaces around the digits are ignored, leaving 00FF10: 0, 255 and 16.
    EXPECT_EQ(DataTeam::HexToColor("## 00FF10 ##"), glm::vec4(0.0f, 1.0f, 16 / 255.0f, 1.0f));
    EXPECT_EQ(DataTeam::HexToColor("#zz"), glm::vec4(0, 0, 0, 1));
}

TEST(DataTeam, DefineOrgSelectsASlotAndIgnoresOthers) {
    DataTeam team;
    team.id = 7;
    team.tur = TeamType::national;
    team.org1_id = 3, team.guc1 = 80, team.tor1 = 2;
    team.org2_id = 9, team.guc2 = 90, team.tor2 = 1;
    team.DefineFiles();
    EXPECT_EQ(team.logoFile(), "logos/nat_7");
    // The first slot is in use before any call to DefineOrg.
    EXPECT_EQ(team.org_id, 3);
    team.DefineOrg(2);
    EXPECT_EQ(std::tie(team.org_id, team.guc, team.torba), std::make_tuple(9, 90, 1));
    // There are only two slots, so 3 changes nothing and the values of the second remain.
    team.DefineOrg(3);
    EXPECT_EQ(std::tie(team.org_id, team.guc, team.torba), std::make_tuple(9, 90, 1));
}

TEST(DataMatch, ScoreAndName) {
    DataMatch m;
    EXPECT_EQ(m.Score("-"), "-");
    EXPECT_EQ(m.Name(), "Friendly Match");
    m.durum = 1;
    EXPECT_EQ(m.Score("-"), "0 - 0");
    m.hafta = 12;
    EXPECT_EQ(m.Name(), "Week 12");
    const std::pair<Phase, const char*> names[] = {
        {Phase::playoff2, "Play-off"},     {Phase::groups, "Group Match"},
        {Phase::roundOf16, "Round of 16"}, {Phase::quarterFinals, "Quarter Final"},
        {Phase::semiFinals, "Semi Final"}, {Phase::final, "Final"},
        {static_cast<Phase>(42), ""},
    };
    // hafta is still 12 here, so these names also show that the phase wins over the week. The
    // value 42 matches no phase and gives an empty name.
    for (const auto& [phase, name] : names) {
        m.phase = phase;
        EXPECT_EQ(m.Name(), name);
    }
}

// Team 5 is at home in the first match and away in the others. It scores 2 + 3 + 0 = 5 and
// concedes 0 + 3 + 1 = 4, a difference of 1. One win and one draw make 3 + 1 = 4 points.
TEST(DataMatchStats, LoadCountsFromEitherSide) {
    DataMatchStats row;
    row.takim_id = 5;
    row.Load({Played(5, 1, 2, 0), Played(2, 5, 3, 3), Played(3, 5, 1, 0)});
    EXPECT_EQ(std::tie(row.o, row.g, row.b, row.m), std::make_tuple(3, 1, 1, 1));
    EXPECT_EQ(std::tie(row.a, row.y, row.av, row.p), std::make_tuple(5, 4, 1, 4));
}

// A result of -1 means that the row on the left ranks higher, so an ascending sort puts the best
// row first.
TEST(DataMatchStats, OrderIsPointsThenDifferenceThenGoals) {
    auto row = [](int p, int av, int a) {
        DataMatchStats r;
        r.p = p, r.av = av, r.a = a;
        return r;
    };
    EXPECT_EQ(row(7, 2, 5).CompareTo(row(7, 2, 4)), -1);
    EXPECT_EQ(row(7, 2, 4).CompareTo(row(7, 2, 5)), 1);
    EXPECT_EQ(row(7, 2, 5).CompareTo(row(7, 2, 5)), 0);
    // The second value decides before the third is looked at: 1 loses to 2 despite 9 against 0.
    EXPECT_EQ(row(7, 1, 9).CompareTo(row(7, 2, 0)), 1);
    EXPECT_EQ(row(8, -5, 0).CompareTo(row(7, 9, 9)), -1);
}

// The first of several words shrinks to its initial, and at most three words are kept, so the
// four-word name loses "Silva" from the short form but not from the surname. "Ali  Kaya" splits
// into "Ali", an empty word and "Kaya", which is why both spaces survive.
TEST(Player, NamesFromWords) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Pele", "Pele", "Pele"},
        {"Ali Kaya", "A. Kaya", "Kaya"},
        {"Juan Carlos Perez", "J. Carlos Perez", "Perez"},
        {"Jose Maria da Silva", "J. Maria da", "Silva"},
        {"Ali  Kaya", "A.  Kaya", "Kaya"},     // a double space makes an empty word
        {"Íñigo Calvo", "Í. Calvo", "Calvo"},  // an accented initial keeps all its bytes
    };
    for (const auto& [name, shortName, surname] : cases) {
        PlayerPtr p = NamedPlayer(name);
        EXPECT_EQ(p->shortName(), shortName) << name;
        EXPECT_EQ(p->surname(), surname) << name;
    }
    // The 9 is the number that NamedPlayer gives to each player.
    EXPECT_EQ(NamedPlayer("Ali Kaya")->numShortName(" "), "9 A. Kaya");
}

TEST(Player, PositionNamesAndColours) {
    PlayerPtr p = NamedPlayer("X");
    p->data->mevki = MainPos::M;
    EXPECT_EQ(p->mainPosName(), "Mildfielder");
    EXPECT_EQ(p->GetPosColor(), glm::vec4(1, 0, 0, 1));
    // A value outside the enum falls back to the goalkeeper's name.
    p->data->mevki = static_cast<MainPos>(9);
    EXPECT_EQ(p->mainPosName(), "Goalkeeper");
    p->data->sac = HairColor::Brown;
    EXPECT_EQ(p->GetHairColor(), glm::vec4(208 / 255.0f, 137 / 255.0f, 47 / 255.0f, 1));
}
