// Invariants of the shipped reference data (content/datas) that the competition code relies
// on: a regeneration that breaks one of them must fail here rather than in a running career.

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The same two values mark a team's "tur" and a competition's "takim_tur", so a field can be
// checked against the kind of team its competition is for.
constexpr int kClub = 1;
constexpr int kNational = 2;
// A competition's "bolge" may hold this value to accept teams of each zone. Teams themselves are
// checked to have zones 1 to 4, so it can't be mistaken for a team's own zone.
constexpr int kZoneAll = 5;

// The player record test checks both that each "mevki" is in this list and that each code here is
// in use. The club squad test compares just the number of distinct codes with the size of this
// list, so it leans on the record test to rule out unknown codes.
const std::vector<std::string> kPositionCodes = {"gk",  "dc1", "dc2", "dc3", "dl", "dr",
                                                 "dmc", "mc1", "mc2", "mc3", "ml", "mr",
                                                 "amc", "fc1", "fc2", "fc3", "fl", "fr"};

// The EXPECT does not stop the function: a file that can't be opened is first recorded by name,
// then the parse throws because the stream has nothing to read.
json load(const std::string& name) {
    std::ifstream in(std::string(SETPIECE_CONTENT_DIR) + "/datas/" + name + ".json");
    EXPECT_TRUE(in.good()) << name;
    return json::parse(in);
}

// Both limits belong to the lower class: 70 is weak (0) and 71 medium (1), 85 is still medium and
// 86 strong (2).
int strengthClass(int guc) {
    return guc <= 70 ? 0 : guc <= 85 ? 1 : 2;
}

bool isKeeper(const json& player) {
    return player["mevki"] == "gk";
}

// Loads the four data files once and shares them as static members between the tests, which only
// read them. The helpers hand out pointers and references into these arrays rather than copies, so
// a test that changed or reloaded an array could leave them dangling. Most tests pick a
// competition with org(), turn it into its teams with field(), or start from teamsOfType() and go
// on to squad().
class ReferenceData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        orgs_ = load("organizations");
        teams_ = load("teams");
        players_ = load("players");
        tactics_ = load("tactics");
    }

    // On an unknown code the failure is recorded and the first competition is returned, because
    // the caller needs some valid reference. Later failures in the same test may then concern that
    // competition and not the one asked for.
    static const json& org(const std::string& kod) {
        for (const json& o : orgs_) {
            if (o["kod"] == kod) return o;
        }
        ADD_FAILURE() << "no competition " << kod;
        return orgs_.at(0);
    }

    // The teams a competition is built from, seen through its slot (num), as DefineOrg does.
    struct Entry {
        const json* team;
        int guc;
        int pot;
    };
    // A team belongs to the field if either of its two competition ids matches, while "num"
    // decides which strength and pot are read: 1 takes guc1 and tor1, other values take guc2 and
    // tor2. A cup with num 2 therefore sees a club's guc2, even if its league uses guc1.
    static std::vector<Entry> field(const json& o) {
        const std::string slot = o["num"] == 1 ? "1" : "2";
        std::vector<Entry> out;
        for (const json& t : teams_) {
            if (t["org1_id"] == o["id"] || t["org2_id"] == o["id"]) {
                out.push_back({&t, t["guc" + slot].get<int>(), t["tor" + slot].get<int>()});
            }
        }
        return out;
    }

    // A team's players as the squad screens list them: by club or by national team.
    static std::vector<const json*> squad(int teamId) {
        // A player with both a club and a national team turns up in two squads. Matching one id
        // against both columns works because clubs and national teams share a single range of
        // unique ids, which TeamIdsNamesAndCodesAreUnique checks.
        std::vector<const json*> out;
        for (const json& p : players_) {
            if (p["takim1_id"] == teamId || p["takim2_id"] == teamId) out.push_back(&p);
        }
        return out;
    }

    static std::vector<const json*> teamsOfType(int tur) {
        std::vector<const json*> out;
        for (const json& t : teams_) {
            if (t["tur"] == tur) out.push_back(&t);
        }
        return out;
    }

    static json orgs_, teams_, players_, tactics_;
};

// Static members need this definition outside the class. Each one is a JSON null until
// SetUpTestSuite assigns it, so they can't be used from code that runs before the suite starts.
json ReferenceData::orgs_, ReferenceData::teams_, ReferenceData::players_, ReferenceData::tactics_;

TEST_F(ReferenceData, CompetitionIdsAreTheSaveSlots) {
    std::set<int> ids;
    for (const json& o : orgs_) {
        const int id = o["id"];
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 24);
        EXPECT_NE(id, 4) << "slot 4 is never scanned by the main menu";
        // insert() reports false in its second member when the id was already there, which is how
        // duplicates are found here and in the tests below.
        EXPECT_TRUE(ids.insert(id).second) << "duplicate competition id " << id;
    }
}

TEST_F(ReferenceData, EveryCompetitionHasItsTypeSlotAndZone) {
    struct Expected {
        std::string kod;
        int takimTur, num, bolge;  // bolge 0: not checked
    };
    const std::vector<Expected> table = {
        {"SL", kClub, 1, 0},
        {"EPL", kClub, 1, 0},
        {"ISA", kClub, 1, 0},
        {"GL", kClub, 1, 0},
        {"FL1", kClub, 1, 0},
        {"TSL", kClub, 1, 0},
        {"BRL", kClub, 1, 0},
        {"MXL", kClub, 1, 0},
        {"CL", kClub, 2, 0},
        {"EL", kClub, 2, 0},
        {"RU18", kNational, 0, kZoneAll},
        {"EU16", kNational, 0, 1},
        {"CA16", kNational, 0, 2},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.kod);
        const json& o = org(e.kod);
        EXPECT_EQ(o["takim_tur"], e.takimTur);
        // A 0 in the table means "not checked" for num as well as for bolge, so the national
        // tournaments may use either slot.
        if (e.num != 0) {
            EXPECT_EQ(o["num"], e.num);
        }
        if (e.bolge != 0) {
            EXPECT_EQ(o["bolge"], e.bolge);
        }
        EXPECT_FALSE(o["ad"].get<std::string>().empty());
    }
}

TEST_F(ReferenceData, NationalLeaguesHaveAnEvenFieldOfOneCountry) {
    for (const std::string kod : {"SL", "EPL", "ISA", "GL", "FL1", "TSL", "BRL"}) {
        SCOPED_TRACE(kod);
        const json& o = org(kod);
        const int size = o["takim_say"];
        EXPECT_TRUE(size == 18 || size == 20) << size;
        const auto clubs = field(o);
        // The field must match takim_say exactly: a league has no spare clubs to draw from, unlike
        // the mixed league, whose pool is larger than its size.
        EXPECT_EQ(static_cast<int>(clubs.size()), size);
        for (const Entry& e : clubs) {
            EXPECT_EQ((*e.team)["tur"], kClub);
            EXPECT_EQ((*e.team)["ulke"], o["ulke"]) << (*e.team)["ad"];
        }
    }
}

TEST_F(ReferenceData, MixedLeagueDrawsFromALargerPoolOfManyCountries) {
    const json& o = org("MXL");
    EXPECT_EQ(o["takim_say"], 20);
    const auto pool = field(o);
    // Forty is twice the 20 places of the league, so at least half of the pool is left out of each
    // draw.
    EXPECT_GE(pool.size(), 40u);
    std::set<std::string> countries;
    for (const Entry& e : pool) countries.insert((*e.team)["ulke"]);
    EXPECT_GE(countries.size(), 8u);
}

// Each draw takes one team per pot per group; the country rule needs choice within a pot.
TEST_F(ReferenceData, TournamentFieldsFillEveryPotForTheirGroups) {
    struct Format {
        std::string kod;
        int groups;
    };
    for (const Format& f :
         std::vector<Format>{{"CL", 8}, {"EL", 8}, {"RU18", 8}, {"EU16", 6}, {"CA16", 4}}) {
        SCOPED_TRACE(f.kod);
        const auto teams = field(org(f.kod));
        // Four pots with one team per group each: 8 groups need 32 teams, 6 need 24 and 4 need 16.
        EXPECT_EQ(static_cast<int>(teams.size()), 4 * f.groups);
        std::map<int, std::map<std::string, int>> countriesByPot;
        for (const Entry& e : teams) {
            EXPECT_GE(e.pot, 1);
            EXPECT_LE(e.pot, 4);
            ++countriesByPot[e.pot][(*e.team)["ulke"].get<std::string>()];
        }
        for (int pot = 1; pot <= 4; ++pot) {
            int count = 0, most = 0;
            // Indexing the map creates an empty entry for a pot without teams, so such a pot fails
            // the count check below with 0 instead of breaking the loop.
            for (const auto& [country, n] : countriesByPot[pot]) {
                count += n;
                most = std::max(most, n);
            }
            EXPECT_EQ(count, f.groups) << "pot " << pot;
            EXPECT_GE(countriesByPot[pot].size(), 4u) << "pot " << pot;
            // The number of countries alone isn't enough. With 8 groups a pot split 5, 1, 1, 1 has
            // four countries, yet one of them fills more than half the pot; the limit of 4 rejects
            // it.
            EXPECT_LE(most, f.groups / 2) << "pot " << pot;
        }
    }
}

TEST_F(ReferenceData, ClubCupFieldsAreClubsOfSeveralLeagues) {
    // Declared outside the loop so that it carries the clubs of CL over to EL and catches one
    // entered in both. The set of countries is made anew for each cup.
    std::set<int> seen;
    for (const std::string kod : {"CL", "EL"}) {
        std::set<std::string> countries;
        for (const Entry& e : field(org(kod))) {
            EXPECT_EQ((*e.team)["tur"], kClub);
            EXPECT_TRUE(seen.insert((*e.team)["id"].get<int>()).second) << "club in both cups";
            countries.insert((*e.team)["ulke"]);
        }
        EXPECT_GE(countries.size(), 8u) << kod;
    }
}

// The play-offs draw two opponents of pot 0 or 4 from the user's zone; when they were in the
// field, the tournament refills it with pot-0 teams of that zone from outside the field.
TEST_F(ReferenceData, EveryZoneHasPlayOffOpponentsAndReplacements) {
    for (const std::string kod : {"RU18", "EU16", "CA16"}) {
        const json& o = org(kod);
        const std::string slot = o["num"] == 1 ? "1" : "2";
        // All three are counted by zone. In a competition open to all zones each zone has to meet
        // the minimums on its own, since opponents come from the user's zone.
        std::map<int, int> pool, outsideField, candidates;
        for (const json* t : teamsOfType(kNational)) {
            const int zone = (*t)["bolge"];
            if (o["bolge"] != kZoneAll && o["bolge"] != zone) continue;
            ++candidates[zone];
            const int pot = (*t)["tor" + slot];
            if (pot == 0 || pot == 4) ++pool[zone];
            // Membership is tested in the competition's own slot, the one the pot was read from. A
            // team outside the field must have pot 0, or it would look like a drawn team that has
            // no place.
            if ((*t)["org" + slot + "_id"] != o["id"]) {
                EXPECT_EQ(pot, 0) << kod << " " << (*t)["ad"];
                ++outsideField[zone];
            }
        }
        EXPECT_FALSE(candidates.empty()) << kod;
        // Walks the zones that have candidates, not the keys of the other two maps: a zone with no
        // pot-0 or pot-4 team is missing from pool, and indexing it here yields 0, which fails as
        // it should.
        for (const auto& [zone, n] : candidates) {
            SCOPED_TRACE(kod + " zone " + std::to_string(zone));
            // If the user's own team is one of the three, two are still left to be drawn.
            EXPECT_GE(pool[zone], 3) << "two opponents besides a pot-4 user";
            EXPECT_GE(outsideField[zone], 2) << "refill for two opponents from the field";
        }
    }
}

TEST_F(ReferenceData, PotsFollowStrength) {
    for (const json& o : orgs_) {
        SCOPED_TRACE(o["kod"].get<std::string>());
        std::map<int, std::pair<int, int>> range;  // pot -> weakest, strongest
        for (const Entry& e : field(o)) {
            // Pot 0 marks teams that are not seeded, so their strength says nothing about the
            // order of the pots.
            if (e.pot == 0) continue;
            // The first team of a pot sets both ends of its range; later teams find the entry
            // present and widen it through min and max.
            auto [it, fresh] = range.try_emplace(e.pot, e.guc, e.guc);
            it->second.first = std::min(it->second.first, e.guc);
            it->second.second = std::max(it->second.second, e.guc);
        }
        for (auto it = range.begin(); std::next(it) != range.end(); ++it) {
            // Compares the weakest team of a pot with the strongest of the next one, where a tie
            // is allowed. If pot 1 goes down to 84, pot 2 may reach 84 but not 85.
            EXPECT_GE(it->second.first, std::next(it)->second.second)
                << "pot " << it->first << " has a team weaker than pot " << std::next(it)->first;
        }
    }
}

TEST_F(ReferenceData, ClubStrengthsSpreadOverTheThreeClasses) {
    std::map<int, int> overall;
    for (const json* t : teamsOfType(kClub)) ++overall[strengthClass((*t)["guc1"])];
    const int clubs = static_cast<int>(teamsOfType(kClub).size());
    // The shares are written as products to avoid rounding in integer division. For 200 clubs
    // these four lines ask for 10 to 40 strong clubs, at least 100 medium ones and at least 20
    // weak ones.
    EXPECT_GE(overall[2] * 20, clubs) << "a few strong clubs";
    EXPECT_LE(overall[2] * 5, clubs) << "only a few strong clubs";
    EXPECT_GE(overall[1] * 2, clubs) << "mostly medium clubs";
    EXPECT_GE(overall[0] * 10, clubs) << "some weak clubs";
    for (const std::string kod : {"SL", "EPL", "ISA", "GL", "FL1", "TSL", "BRL"}) {
        std::set<int> classes;
        for (const Entry& e : field(org(kod))) classes.insert(strengthClass(e.guc));
        EXPECT_EQ(classes.size(), 3u) << kod << " should have weak, medium and strong clubs";
    }
}

TEST_F(ReferenceData, TeamIdsNamesAndCodesAreUnique) {
    std::set<int> ids;
    std::set<std::string> shortNames, names, nationCodes;
    const std::regex shortName("[A-Z]{3}");
    // Two lower-case letters, with an optional hyphen and three more for a part of a country.
    // regex_match has to cover the whole string, so nothing may precede or follow the code.
    const std::regex country("[a-z]{2}(-[a-z]{3})?");
    for (const json& t : teams_) {
        const std::string label = t["ad"];
        EXPECT_TRUE(ids.insert(t["id"].get<int>()).second) << label;
        EXPECT_TRUE(names.insert(label).second) << label;
        EXPECT_TRUE(shortNames.insert(t["kisa_ad"].get<std::string>()).second) << label;
        EXPECT_TRUE(std::regex_match(t["kisa_ad"].get<std::string>(), shortName)) << label;
        EXPECT_TRUE(std::regex_match(t["ulke"].get<std::string>(), country)) << label;
        EXPECT_TRUE(t["tur"] == kClub || t["tur"] == kNational) << label;
        EXPECT_GE(t["bolge"], 1);
        EXPECT_LE(t["bolge"], 4);
        if (t["tur"] == kNational) {
            EXPECT_TRUE(nationCodes.insert(t["ulke"].get<std::string>()).second) << label;
        }
    }
    // Needs a second pass, because nationCodes is complete only after all teams have been read. It
    // makes sure that a club's country also has a national team.
    for (const json* t : teamsOfType(kClub)) {
        EXPECT_TRUE(nationCodes.count((*t)["ulke"].get<std::string>())) << (*t)["ad"];
    }
}

TEST_F(ReferenceData, KitsAreTexturesOrHexColoursThatContrast) {
    // The position in this list is the value of "forma1_renk" and "forma2_renk", so 3 is red and 6
    // yellow. Entry 0 just fills the place below the first valid value; reordering the list
    // changes what the data means.
    const std::vector<std::string> colours = {"",      "black", "white", "red",
                                              "green", "blue",  "yellow"};
    const std::regex texture("(stripes|hoops|halves|sash|checks)_([a-z]+)_([a-z]+)");
    const std::regex hex("#[0-9a-f]{6}");
    for (const json& t : teams_) {
        SCOPED_TRACE(t["ad"].get<std::string>());
        EXPECT_NE(t["forma1_renk"], t["forma2_renk"]);
        for (const std::string n : {"1", "2"}) {
            const std::string kit = t["forma" + n];
            const int renk = t["forma" + n + "_renk"];
            // These are ASSERTs because renk is used as an index into colours further down. A
            // value out of range ends the test, leaving the remaining teams unchecked.
            ASSERT_GE(renk, 1);
            ASSERT_LE(renk, 6);
            std::smatch m;
            if (std::regex_match(kit, m, texture)) {
                // The first colour in a texture name is the main one and has to agree with renk.
                // "stripes_red_white" passes with renk 3; with renk 2 it fails, and
                // "stripes_red_red" fails because its two colours don't contrast.
                EXPECT_EQ(m[2].str(), colours[static_cast<size_t>(renk)]) << kit;
                EXPECT_NE(m[2].str(), m[3].str()) << kit;
                // The search starts after entry 0, so the filler can't be accepted as a second
                // colour.
                EXPECT_NE(std::find(colours.begin() + 1, colours.end(), m[3].str()), colours.end())
                    << kit;
            } else {
                EXPECT_TRUE(std::regex_match(kit, hex)) << kit;
            }
        }
    }
}

TEST_F(ReferenceData, PlayerRecordsAreWellFormed) {
    std::set<int> ids, clubIds, nationalIds;
    for (const json* t : teamsOfType(kClub)) clubIds.insert((*t)["id"].get<int>());
    std::map<int, std::string> nationOf;
    for (const json* t : teamsOfType(kNational)) nationOf[(*t)["id"]] = (*t)["ulke"];
    // Words separated by single spaces: a leading, trailing or double space fails the match.
    const std::regex name("[^ ]+( [^ ]+)*");
    std::set<std::string> codesSeen;
    int unnumbered = 0;
    for (const json& p : players_) {
        const std::string label = p["ad"];
        EXPECT_TRUE(ids.insert(p["id"].get<int>()).second) << label;
        EXPECT_TRUE(clubIds.count(p["takim1_id"].get<int>())) << label;
        const int national = p["takim2_id"];
        // A takim2_id of 0 means the player has no national team. Otherwise the player's country
        // must be the code of that team, not merely an existing one.
        if (national != 0) {
            EXPECT_EQ(nationOf[national], p["ulke"]) << label;
        }
        EXPECT_TRUE(std::regex_match(label, name)) << label;
        const std::string code = p["mevki"];
        EXPECT_NE(std::find(kPositionCodes.begin(), kPositionCodes.end(), code),
                  kPositionCodes.end())
            << label << " " << code;
        codesSeen.insert(code);
        for (const char* key : {"teknik", "hiz"}) {
            EXPECT_GE(p[key], 1);
            EXPECT_LE(p[key], 99);
        }
        EXPECT_GE(p["ten"], 0);
        EXPECT_LE(p["ten"], 2);
        EXPECT_GE(p["sac"], 0);
        EXPECT_LE(p["sac"], 4);
        EXPECT_GE(p["kafa"], 1);
        EXPECT_LE(p["kafa"], 5);
        EXPECT_GE(p["num"], 0);
        // Number 0 stands for a player without a fixed shirt, so it is counted here and not
        // treated as a bad value.
        if (p["num"] == 0) ++unnumbered;
    }
    EXPECT_EQ(codesSeen.size(), kPositionCodes.size());
    EXPECT_GT(unnumbered, 0) << "some players should be left to the numbering rule";
}

TEST_F(ReferenceData, EveryClubFieldsAFullSquadMostlyOfItsCountry) {
    for (const json* t : teamsOfType(kClub)) {
        SCOPED_TRACE((*t)["ad"].get<std::string>());
        const auto players = squad((*t)["id"]);
        EXPECT_GE(players.size(), 18u);
        EXPECT_LE(players.size(), 25u);
        std::set<std::string> codes;
        std::set<int> numbers;
        int keepers = 0, locals = 0;
        for (const json* p : players) {
            codes.insert((*p)["mevki"].get<std::string>());
            if (isKeeper(*p)) ++keepers;
            if ((*p)["ulke"] == (*t)["ulke"]) ++locals;
            const int num = (*p)["num"];
            // Several players of a club may be unnumbered, so 0 is kept out of the duplicate
            // check.
            if (num != 0) {
                EXPECT_TRUE(numbers.insert(num).second) << "shirt " << num;
            }
        }
        EXPECT_GE(keepers, 2);
        EXPECT_EQ(codes.size(), kPositionCodes.size()) << "every position code covered";
        // Requires a true majority: 12 locals of 23 pass (24 > 23), while 11 of 22 fail because
        // exactly half is not enough.
        EXPECT_GT(locals * 2, static_cast<int>(players.size()));
    }
}

// Any national team can be chosen or met (fields and play-offs alike).
TEST_F(ReferenceData, EveryNationalTeamHasASquadFromClubs) {
    for (const json* t : teamsOfType(kNational)) {
        SCOPED_TRACE((*t)["ad"].get<std::string>());
        // For a national team the match comes from takim2_id, as takim1_id is checked elsewhere to
        // be a club. Unlike a club's squad, this one has no upper limit.
        const auto players = squad((*t)["id"]);
        EXPECT_GE(players.size(), 18u);
        EXPECT_GE(std::count_if(players.begin(), players.end(),
                                [](const json* p) { return isKeeper(*p); }),
                  2);
    }
}

TEST_F(ReferenceData, PlayerQualityFollowsClubStrength) {
    std::map<int, int> clubClass;
    for (const json* t : teamsOfType(kClub)) clubClass[(*t)["id"]] = strengthClass((*t)["guc1"]);
    std::map<int, std::pair<long, long>> sums;  // class -> total strength, players
    for (const json& p : players_) {
        auto& [total, count] = sums[clubClass[p["takim1_id"]]];
        // A player's strength is the whole-number average of the two skills: 70 and 73 count as
        // 71.
        total += (p["teknik"].get<int>() + p["hiz"].get<int>()) / 2;
        ++count;
    }
    // The max keeps a class without players from dividing by zero; its mean becomes 0. The result
    // is a whole number, so a lead of "more than 5" means at least 6: with a weak mean of 50, the
    // medium mean must reach 56.
    auto mean = [&](int c) { return sums[c].first / std::max(1L, sums[c].second); };
    EXPECT_GT(mean(1), mean(0) + 5);
    EXPECT_GT(mean(2), mean(1) + 5);
}

TEST_F(ReferenceData, EveryTeamHasALineUpOfItsOwnPlayers) {
    std::map<int, const json*> byTeam;
    for (const json& l : tactics_) {
        // emplace() leaves the first line-up in place when a team has a second one, and its false
        // result reports the duplicate.
        EXPECT_TRUE(byTeam.emplace(l["team_id"].get<int>(), &l).second) << l["team_id"];
    }
    std::map<int, const json*> playerById;
    for (const json& p : players_) playerById[p["id"]] = &p;
    for (const json& t : teams_) {
        SCOPED_TRACE(t["ad"].get<std::string>());
        const int teamId = t["id"];
        // Has to stop the test here: indexing byTeam for a missing team would insert a null
        // pointer, which the loop below would then follow.
        ASSERT_TRUE(byTeam.count(teamId));
        std::set<int> eleven;
        for (int i = 0; i <= 10; ++i) {
            const int id = (*byTeam[teamId])["player" + std::to_string(i)];
            ASSERT_TRUE(playerById.count(id)) << "player" << i;
            const json& p = *playerById[id];
            EXPECT_TRUE(p["takim1_id"] == teamId || p["takim2_id"] == teamId) << "player" << i;
            EXPECT_TRUE(eleven.insert(id).second) << "player" << i << " picked twice";
            // Works in both directions: place 0 must hold a keeper, and places 1 to 10 must not.
            EXPECT_EQ(isKeeper(p), i == 0) << "player" << i;
        }
    }
    // Each team was found above, so equal sizes also prove that no line-up refers to a team that
    // doesn't exist.
    EXPECT_EQ(byTeam.size(), teams_.size());
}

}  // namespace
