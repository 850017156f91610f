#pragma once
// The whole of a read career checked before anything of it is used. A save that was edited or
// damaged in a way the decoder cannot see (a week past the fixture, an unknown team, a score
// near the integer limit) would otherwise hang the load, overflow the tables or open a
// competition that cannot go on. A sound career is one the game itself could have written: its
// groups are whole fixtures of its competition's format, phase after phase, with the user in
// the current one.

#include <string>

#include "competition/game_data.h"

namespace CareerCheck {

// The most goals one side is taken to score in a match, sudden death included.
constexpr int kMaxGoals = 999;
// The most XP a career may hold, and the most a player's statistics may count.
constexpr int kMaxScore = 100'000'000;
constexpr int kMaxStatistic = 1'000'000;

// The first field that no game could have written, as "matches[3].hafta 224: ...", or "" for
// a sound career.
std::string FirstFault(const GameData& data);

}  // namespace CareerCheck
