/*
 * Walks the loaded tables once and reports each broken rule through Checker, which remembers the
 * file and the current row. The order matters: competitions come first, then teams, players and
 * tactics, because each pass collects the ids that later passes look up. Nothing is corrected or
 * removed, and a fault doesn't stop the walk, so one run reports the faults of all four tables.
 */
#include "data/reference_check.h"

#include <set>
#include <string>

#include "data/reference_tables.h"
#include "engine/content_faults.h"

namespace {

constexpr const char* kOrgs = "datas/organizations";
constexpr const char* kTeams = "datas/teams";
constexpr const char* kPlayers = "datas/players";
constexpr const char* kTactics = "datas/tactics";
// Far above any real competition, low enough that a fixture stays small.
constexpr int kMaxTeamsInCompetition = 64;

// Reports faults for one file. At selects the row that the following checks are reported under, so
// it has to be called at the start of each row.
class Checker {
  public:
    explicit Checker(const char* file) : _file(file) {}

    void At(size_t index) { _index = index; }
    void Fault(const std::string& key, const std::string& what) const {
        engine::content::Report(_file, ElementKey(_index, key), what);
    }
    // Both ends are allowed. A missing key was read as 0, so it is reported wherever low is above
    // 0.
    void Range(const char* key, int value, int low, int high) const {
        if (value < low || value > high) {
            Fault(key, std::to_string(value) + " is outside " + std::to_string(low) + " to " +
                           std::to_string(high));
        }
    }
    // Positive and not seen before in this file.
    void Id(const char* key, int value, std::set<int>& seen) const {
        // A rejected id isn't added to seen, so a row that refers to it is reported as well.
        if (value <= 0) {
            Fault(key, "is not a positive id");
        } else if (!seen.insert(value).second) {
            Fault(key, "repeats id " + std::to_string(value));
        }
    }
    void Known(const char* key, int value, const std::set<int>& ids, const char* of,
               bool zeroAllowed) const {
        // Zero stands for no reference where that is allowed, such as a player without a national
        // team.
        if (zeroAllowed && value == 0) return;
        if (!ids.contains(value))
            Fault(key, "names no " + std::string(of) + " " + std::to_string(value));
    }

  private:
    const char* _file;
    size_t _index = 0;
};

}  // namespace

std::string ElementKey(size_t index, const std::string& key) {
    std::string text = "[";
    text += std::to_string(index);
    text += ']';
    // Without a key the text ends at the bracket, for a fault in the element as a whole.
    if (!key.empty()) text += '.' + key;
    return text;
}

void CheckReferenceTables(const ReferenceTables& tables) {
    std::set<int> orgIds, teamIds, playerIds;
    Checker orgs(kOrgs);
    std::set<std::string> codes;
    for (size_t i = 0; i < tables.orgs.size(); ++i) {
        const DataOrg& o = tables.orgs[i];
        orgs.At(i);
        orgs.Id("id", o.id, orgIds);
        // Only club and national pass: none and all are 0 and 3, outside 1 to 2.
        orgs.Range("takim_tur", int(o.takim_tur), int(TeamType::club), int(TeamType::national));
        orgs.Range("bolge", int(o.bolge), int(Zone::none), int(Zone::all));
        // The number is a slot for DataTeam::DefineOrg, which ignores anything but 1 and 2.
        orgs.Range("num", o.num, 1, 2);
        orgs.Range("takim_say", o.takim_say, 2, kMaxTeamsInCompetition);
        // An odd value inside the range, such as 7, gets this fault alone; 1 gets this one and the
        // range fault.
        if (o.takim_say % 2 != 0) orgs.Fault("takim_say", "is odd: a team would sit out each week");
        if (o.kod.empty()) orgs.Fault("kod", "is missing");
        // Empty codes are inserted too, so a second row without a code is reported as missing and
        // as a repeat.
        if (!codes.insert(o.kod).second) orgs.Fault("kod", "repeats code \"" + o.kod + "\"");
    }

    Checker teams(kTeams);
    for (size_t i = 0; i < tables.teams.size(); ++i) {
        const DataTeam& t = tables.teams[i];
        teams.At(i);
        teams.Id("id", t.id, teamIds);
        teams.Range("tur", int(t.tur), int(TeamType::club), int(TeamType::national));
        teams.Known("org1_id", t.org1_id, orgIds, "competition", true);
        teams.Known("org2_id", t.org2_id, orgIds, "competition", true);
        teams.Range("bolge", int(t.bolge), int(Zone::none), int(Zone::all));
        teams.Range("guc1", t.guc1, 0, 100);
        teams.Range("guc2", t.guc2, 0, 100);
        teams.Range("tor1", t.tor1, 0, 4);
        teams.Range("tor2", t.tor2, 0, 4);
        teams.Range("forma1_renk", int(t.forma1_renk), 0, int(UniformColor::yellow));
        teams.Range("forma2_renk", int(t.forma2_renk), 0, int(UniformColor::yellow));
    }

    Checker players(kPlayers);
    // Pairs of player id and team id. Each player enters one for his club and one for his national
    // team, so a line-up may name him for either.
    std::set<std::pair<int, int>> playerTeams;
    for (size_t i = 0; i < tables.players.size(); ++i) {
        const DataPlayer& p = tables.players[i];
        players.At(i);
        players.Id("id", p.id, playerIds);
        players.Known("takim1_id", p.takim1_id, teamIds, "team", false);
        players.Known("takim2_id", p.takim2_id, teamIds, "team", true);
        players.Range("teknik", p.teknik, 0, 100);
        players.Range("hiz", p.hiz, 0, 100);
        players.Range("ten", int(p.ten), int(SkinColor::white), int(SkinColor::black));
        players.Range("sac", int(p.sac), int(HairColor::black), int(HairColor::yellow));
        playerTeams.insert({p.id, p.takim1_id});
        playerTeams.insert({p.id, p.takim2_id});
    }

    Checker tactics(kTactics);
    for (size_t i = 0; i < tables.tactics.size(); ++i) {
        const TacticsRow& t = tables.tactics[i];
        tactics.At(i);
        tactics.Known("team_id", t.team_id, teamIds, "team", false);
        // Looks up the pair, not the id alone: a player who exists but belongs to another team is
        // a fault.
        auto ofTeam = [&](const char* key, int player) {
            if (!playerTeams.contains({player, t.team_id}))
                tactics.Fault(key, "names no player " + std::to_string(player) + " of the team");
        };
        ofTeam("player0", t.gk);
        // Same keys in the same order as ReadTactics stores them, so the shooter at index 0 is
        // reported as player6. The bound of 5 below keeps the index inside this array.
        const char* keys[] = {"player6", "player7", "player8", "player9", "player10"};
        for (size_t s = 0; s < t.shooters.size() && s < 5; ++s) ofTeam(keys[s], t.shooters[s]);
    }
}
