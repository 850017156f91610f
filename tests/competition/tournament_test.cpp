/*
 * Checks how a cup's field of teams is chosen, drawn into groups and carried through the knockout
 * rounds to the final. StartTournament returns an entry holding the teams with their pots,
 * DoCreateGroups turns that entry into groups, and the tests read those back through League. A
 * later round is built from the one before it, so CompletePhase has to run before
 * Tournament::CreateGroups. League and the random generator are shared state: group lookups take
 * no tournament, and the tests that repeat a draw set a new seed on each pass.
 */
#include <map>
#include <set>

#include "career_fixture.h"
#include "competition/competition_setup.h"
#include "competition/tournament.h"
#include "competition/tournament_start.h"

namespace {

using TournamentDraw = CareerTest;

// A pot without teams gets no entry, but indexing the returned map with [] gives 0 for it, so
// callers may ask for any pot.
std::map<int, int> PotSizes(const std::vector<DataTeamPtr>& teams) {
    std::map<int, int> sizes;
    for (const auto& t : teams) sizes[t->torba] += 1;
    return sizes;
}

// Compares ids, not pointers, so teams can be matched between two fields that were started
// separately.
bool InField(const std::vector<DataTeamPtr>& teams, int id) {
    return std::any_of(teams.begin(), teams.end(),
                       [&](const DataTeamPtr& t) { return t->id == id; });
}

// Plays every match of the phase so that the first team of each tie or group row wins.
void CompletePhase(Phase phase) {
    for (const auto& g : League::GetGroups(phase)) {
        // Weeks count from 1, so the last one is weekCount() itself; a tie over two legs plays
        // weeks 1 and 2.
        for (int w = 1; w <= g->weekCount(); ++w) g->PlayWeekMatches(w, false, false);
        // The week moves to the end and the statistics are updated only after all matches are
        // played, so the standings cover the whole phase before the next one is drawn from them.
        g->SetWeek(g->weekCount());
        g->UpdateStats();
    }
}

}  // namespace

TEST_F(TournamentDraw, FieldsFillEveryPotForTheirGroups) {
    for (const char* code : {"CL", "EL", "RU18", "EU16", "CA16"}) {
        DataOrgPtr org = DataManager::CreateOrg(code);
        // The fourth argument is the user's team id; 0 starts the field without one.
        auto entry = TournamentStart::StartTournament(0, org, org, 0, {});
        const int groups = TournamentStart::FormatOf(code).groupCount;
        // A group takes one team from each pot, so a pot needs at least as many teams as there are
        // groups: 8 groups need 8 teams in each of the four pots.
        for (int pot = 1; pot <= 4; ++pot) EXPECT_GE(PotSizes(entry.teams)[pot], groups) << code;
        // The loop above only looks at pots 1 to 4; this catches a team that was never given a
        // pot.
        EXPECT_EQ(PotSizes(entry.teams)[0], 0) << code;
    }
}

TEST_F(TournamentDraw, AnOutsideClubReplacesOneOfItsPotAndCountry) {
    DataOrgPtr el = DataManager::CreateOrg("EL");
    // A club of the first cup is no member of the second one's field.
    DataTeamPtr outsider = DataManager::CreateTeam(1);
    // Guards the premise: if club 1 did not belong to the first cup, the swap checked below would
    // prove nothing.
    ASSERT_EQ(outsider->org2_id, DataManager::CreateOrg("CL")->id);
    // The same field without the outsider, as the baseline for finding out who had to leave.
    auto before = TournamentStart::StartTournament(0, el, el, 0, {});
    auto entry = TournamentStart::StartTournament(0, DataManager::CreateOrg("SL"), el, 1, {});
    ASSERT_NE(entry.myTeam, nullptr);
    EXPECT_EQ(entry.teams.size(), before.teams.size());
    EXPECT_TRUE(InField(entry.teams, 1));
    std::vector<DataTeamPtr> gone;
    for (const auto& t : before.teams) {
        if (!InField(entry.teams, t->id)) gone.push_back(t);
    }
    // One club in, exactly one out, which together with the equal sizes above means the rest of
    // the field is untouched.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0]->torba, entry.myTeam->torba);
    EXPECT_EQ(gone[0]->ulke, outsider->ulke);
}

TEST_F(TournamentDraw, BeatenPlayOffOpponentsAreReplacedByWeakZoneTeams) {
    DataOrgPtr org = DataManager::CreateOrg("EU16");
    auto plain = TournamentStart::StartTournament(0, org, org, 0, {});
    // Two members of the field stand for play-off opponents the user beat.
    std::vector<int> beaten = {plain.teams[0]->id, plain.teams[1]->id};
    // The third team, so the user's own team is not among the two beaten ones.
    DataTeamPtr mine = plain.teams[2];
    auto entry = TournamentStart::StartTournament(30, org, org, mine->id, beaten);
    EXPECT_EQ(entry.teams.size(), plain.teams.size());
    for (int id : beaten) EXPECT_FALSE(InField(entry.teams, id));
    int newcomers = 0;
    for (const auto& t : entry.teams) {
        // Teams of the plain field are skipped, so the checks below see only the replacements.
        if (InField(plain.teams, t->id)) continue;
        ++newcomers;
        EXPECT_EQ(t->bolge, mine->bolge);
        EXPECT_EQ(t->torba, 4);
    }
    // With the size unchanged and both beaten teams gone, two newcomers mean one replacement for
    // each.
    EXPECT_EQ(newcomers, 2);
}

TEST_F(TournamentDraw, ClubGroupsKeepCountriesApart) {
    DataOrgPtr cl = DataManager::CreateOrg("CL");
    // The draw is random, so one lucky seed could hide a clash of countries; fixed seeds also make
    // a failure repeatable.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Geom::Seed(seed);
        auto entry = TournamentStart::StartTournament(0, cl, cl, 0, {});
        ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
        auto groups = League::GetGroups(Phase::groups);
        ASSERT_EQ(groups.size(), 8u);
        std::set<int> all;
        for (const auto& g : groups) {
            std::map<int, int> pots;
            std::set<std::string> countries;
            for (const auto& t : g->teams) {
                pots[t->torba] += 1;
                all.insert(t->id);
                countries.insert(t->ulke);
            }
            // The last groups draw from pots of two or fewer teams, where a clash is allowed.
            if (g->id < 6) {
                EXPECT_EQ(countries.size(), 4u) << "seed " << seed << " group " << g->name();
            }
            // Comparing the whole map also fixes the group at four teams and rules out any other
            // pot number.
            EXPECT_EQ(pots, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
            // Four teams meet three opponents twice each, which takes 3 * 2 = 6 weeks.
            EXPECT_EQ(g->weekCount(), 6);
        }
        // 8 groups of 4 make 32. The set drops repeated ids, so a team drawn into two groups would
        // leave it short.
        EXPECT_EQ(all.size(), 32u);
    }
}

TEST_F(TournamentDraw, KnockoutRoundsFollowTheFormat) {
    // The legs given for the round of 16 are expected of the semi-finals too, so that field also
    // matters for CA16, which has no round of 16.
    struct Case {
        const char* code;
        Phase afterGroups;
        int r16Legs;
        int finalLegs;
    };
    const Case cases[] = {{"CL", Phase::roundOf16, 2, 1},
                          {"RU18", Phase::roundOf16, 1, 1},
                          {"EU16", Phase::roundOf16, 1, 1},
                          {"CA16", Phase::quarterFinals, 1, 1}};
    for (const Case& c : cases) {
        DataOrgPtr org = DataManager::CreateOrg(c.code);
        auto entry = TournamentStart::StartTournament(0, org, org, 0, {});
        ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
        Phase phase = Phase::groups;
        // Each pass plays the current phase, builds the next and checks it. The loop ends once the
        // final has been created, so the final itself is not played.
        while (phase != Phase::final) {
            CompletePhase(phase);
            // The way on depends on the cup as well as the phase: after its groups CA16 goes
            // straight to the quarter-finals, the others to the round of 16.
            const Phase next = Tournament::NextPhase(phase, League::org->kod);
            if (phase == Phase::groups) {
                EXPECT_EQ(next, c.afterGroups) << c.code;
            }
            Tournament::CreateGroups(phase, next);
            auto ties = League::GetGroups(next);
            ASSERT_FALSE(ties.empty()) << c.code;
            const int legs = ties[0]->weekCount();
            if (next == Phase::roundOf16) {
                EXPECT_EQ(ties.size(), 8u)
                    << c.code;  // EU16: six winners, six runners-up, four thirds
                EXPECT_EQ(legs, c.r16Legs) << c.code;
            }
            if (next == Phase::semiFinals) {
                EXPECT_EQ(legs, c.r16Legs) << c.code;
            }
            if (next == Phase::final) {
                EXPECT_EQ(legs, c.finalLegs) << c.code;
            }
            phase = next;
        }
        EXPECT_EQ(League::GetGroups(Phase::final).size(), 1u);
    }
}

TEST_F(TournamentDraw, RoundOf16AvoidsGroupRivals) {
    DataOrgPtr org = DataManager::CreateOrg("RU18");
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Geom::Seed(seed);
        auto entry = TournamentStart::StartTournament(0, org, org, 0, {});
        ASSERT_TRUE(TournamentStart::DoCreateGroups(entry));
        CompletePhase(Phase::groups);
        Tournament::CreateGroups(Phase::groups, Phase::roundOf16);
        // The group stage can still be looked up after the next round is built, so each team's
        // origin is read from there.
        auto groupOf = [](int teamId) { return League::GetGroup(Phase::groups, teamId)->id; };
        int clashes = 0;
        for (const auto& tie : League::GetGroups(Phase::roundOf16)) {
            // The comparison adds 1 for a tie between two teams of the same group and 0 otherwise.
            clashes += groupOf(tie->teams[0]->id) == groupOf(tie->teams[1]->id);
        }
        // Only the very last pairing may be forced.
        EXPECT_LE(clashes, 1) << "seed " << seed;
    }
}
