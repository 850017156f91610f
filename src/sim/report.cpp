/*
 * Turns played matches and the running competition into JSON values or text lines. The JSON
 * builders nest: the competition walks its phases and groups, and each group takes its rows and
 * matches from the smaller builders, with team ids resolved to names by lookup. The functions read
 * League and User at the moment of the call and change neither, so they must run while the
 * competition they describe is still loaded.
 */
#include "sim/report.h"

#include <cstdio>
#include <sstream>

#include "competition/league.h"
#include "data/squads.h"

namespace Report {
namespace {

// Pads or cuts to a width in characters, not bytes, so accented names line up.
std::string Column(const std::string& text, size_t width) {
    std::string out;
    size_t chars = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and do not start a character. For é,
        // stored as C3 A9, C3 is counted and A9 is not.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        // Stopping only at the start of a character keeps the last one whole, with all its bytes.
        if (!continuation && chars == width) break;
        if (!continuation) ++chars;
        out += c;
    }
    // The count never passes width, so this subtraction cannot wrap. Köln is 5 bytes but 4
    // characters, so a width of 6 adds 2 spaces.
    out.append(width - chars, ' ');
    return out;
}

}  // namespace

// An id that League cannot find still gives a readable label, such as #57 for 57.
std::string TeamName(int team_id) {
    DataTeamPtr team = League::FindTeam(team_id);
    if (team) return team->ad;
    std::string unknown = "#";
    return unknown += std::to_string(team_id);
}

std::string PhaseName(Phase phase) {
    // Indexed by the numeric value of Phase, so the order must follow the enumerators; a phase
    // added there needs its name here and a new bound below.
    static const char* const names[] = {"league",    "playoff1",      "playoff2",   "groups",
                                        "roundOf16", "quarterFinals", "semiFinals", "final"};
    const int i = int(phase);
    return i >= 0 && i < 8 ? names[i] : "unknown";
}

// Rows keep the order of group.stats. The short keys are the row's own field names; the text table
// below shows o, g, b, m, a, y, av and p under P, W, D, L, GF, GA, GD and Pts.
nlohmann::json StandingsJson(const GroupManager& group) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& r : group.stats) {
        rows.push_back({{"num", r->num},
                        {"team_id", r->takim_id},
                        {"team", TeamName(r->takim_id)},
                        {"o", r->o},
                        {"g", r->g},
                        {"b", r->b},
                        {"m", r->m},
                        {"a", r->a},
                        {"y", r->y},
                        {"av", r->av},
                        {"p", r->p},
                        {"up", int(r->up)}});
    }
    return rows;
}

std::string StandingsText(const GroupManager& group) {
    std::ostringstream out;
    char line[160];
    // The widths here must match the three pieces of each row below: place, padded name and
    // figures.
    std::snprintf(line, sizeof line, "%3s  %-30s %3s %3s %3s %3s %4s %4s %4s %4s\n", "#", "team",
                  "P", "W", "D", "L", "GF", "GA", "GD", "Pts");
    out << line;
    for (const auto& r : group.stats) {
        std::string name = TeamName(r->takim_id);
        // The mark is added before padding, so it counts towards the 30 characters of the name
        // column.
        if (User.team && r->takim_id == User.team->id) name += " *";
        // The goal difference carries its sign: 5 prints as +5 and 0 as +0. The buffer can be
        // reused because the header is already copied to out.
        std::snprintf(line, sizeof line, " %3d %3d %3d %3d %4d %4d %+4d %4d\n", r->o, r->g, r->b,
                      r->m, r->a, r->y, r->av, r->p);
        char num[8];
        std::snprintf(num, sizeof num, "%3d  ", r->num);
        // The name goes through Column because printf widths count bytes and would shift the
        // figures after an accented name.
        out << num << Column(name, 30) << line;
    }
    return out.str();
}

nlohmann::json MatchJson(const DataMatch& m) {
    nlohmann::json j = {{"id", m.id},
                        {"week", m.hafta},
                        {"home_id", m.t1_id},
                        {"away_id", m.t2_id},
                        {"home", TeamName(m.t1_id)},
                        {"away", TeamName(m.t2_id)},
                        {"played", m.durum == 1}};
    // The score is left out until the match is played, so a missing key cannot be mistaken for
    // 0-0.
    if (m.durum == 1) j["score"] = {m.skor1, m.skor2};
    return j;
}

nlohmann::json PlayedJson(const PlayedMatch& p) {
    return {{"phase", PhaseName(p.phase)},
            {"week", p.week},
            {"home_id", p.homeId},
            {"away_id", p.awayId},
            {"score", {p.homeGoals, p.awayGoals}},
            {"sudden_death", p.suddenDeath},
            {"xp", p.xp}};
}

// A line reads like "groups week 2: A 3 - 1 B  +40 XP", with the home team first.
std::string PlayedText(const PlayedMatch& p) {
    std::ostringstream out;
    out << PhaseName(p.phase) << " week " << p.week << ": " << TeamName(p.homeId) << " "
        << p.homeGoals << " - " << p.awayGoals << " " << TeamName(p.awayId)
        << (p.suddenDeath ? " (sudden death)" : "") << "  +" << p.xp << " XP";
    return out.str();
}

nlohmann::json CompetitionJson() {
    nlohmann::json phases = nlohmann::json::array();
    // Relies on the phases being numbered from 0 with final as the last. Phases without groups are
    // skipped, so the list holds only those that League has.
    for (int p = 0; p <= int(Phase::final); ++p) {
        auto groups = League::GetGroups(Phase(p));
        if (groups.empty()) continue;
        nlohmann::json list = nlohmann::json::array();
        for (const auto& g : groups) {
            nlohmann::json matches = nlohmann::json::array();
            for (const auto& m : g->matches) matches.push_back(MatchJson(*m));
            list.push_back({{"id", g->id},
                            {"name", g->name()},
                            {"week", g->week()},
                            {"week_count", g->weekCount()},
                            {"completed", g->isCompleted()},
                            {"standings", StandingsJson(*g)},
                            {"matches", matches}});
        }
        phases.push_back({{"phase", PhaseName(Phase(p))}, {"groups", list}});
    }
    return {{"org", League::org ? League::org->kod : ""},
            {"parent", League::parentOrg ? League::parentOrg->kod : ""},
            {"phases", phases}};
}

// Without a user team the id is 0 and the name is empty, so these keys are present either way.
nlohmann::json UserJson() {
    nlohmann::json j = {{"team_id", User.team ? User.team->id : 0},
                        {"team", User.team ? User.team->ad : ""},
                        {"phase", PhaseName(League::phase)},
                        {"xp", League::score},
                        {"eliminated", League::eliminated}};
    if (User.team) {
        // The position is looked up in the current phase only, and the key is missing when the
        // team has no group or no row there.
        if (auto g = League::GetGroup(League::phase, User.team->id)) {
            if (auto row = g->GetTeamStats(User.team->id)) j["position"] = row->num;
        }
    }
    return j;
}

}  // namespace Report
