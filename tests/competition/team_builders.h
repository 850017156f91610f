#pragma once
// Small records for the competition tests.

#include <memory>
#include <string>
#include <vector>

#include "data/data_team.h"

inline DataTeamPtr MakeTeam(int id, std::string ad, int guc = 80) {
    auto team = std::make_shared<DataTeam>();
    team->id = id;
    team->ad = std::move(ad);
    team->guc = team->guc1 = guc;
    return team;
}

// Teams with ids 1 .. count, named so that id order is alphabetical order.
inline std::vector<DataTeamPtr> MakeTeams(int count) {
    std::vector<DataTeamPtr> teams;
    for (int id = 1; id <= count; ++id) {
        teams.push_back(MakeTeam(id, std::string("Team ") + char('A' + id - 1)));
    }
    return teams;
}
