#pragma once
// What the simulator prints: plain lines for people, or one JSON document.

#include <nlohmann/json.hpp>
#include <string>

#include "competition/group_manager.h"
#include "sim/career_runner.h"

namespace Report {

std::string TeamName(int team_id);
std::string PhaseName(Phase phase);
nlohmann::json StandingsJson(const GroupManager& group);
std::string StandingsText(const GroupManager& group);
nlohmann::json MatchJson(const DataMatch& match);
nlohmann::json PlayedJson(const PlayedMatch& played);
std::string PlayedText(const PlayedMatch& played);
// Every group and tie of the running competition, phase by phase.
nlohmann::json CompetitionJson();
// The user's team, phase, XP, position and whether out.
nlohmann::json UserJson();

}  // namespace Report
