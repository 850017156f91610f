/*
 * Tells which side a team is by comparing its address with GameContext, and picks its players by
 * turn or at random.
 */
#include "context/team.h"

#include <algorithm>

#include "context/game_context.h"
#include "math/random.h"

bool Team::isHomeTeam() const {
    return GameContext::homeTeam.get() == this;
}
bool Team::isAwayTeam() const {
    return GameContext::awayTeam.get() == this;
}

PlayerController* Team::GetNextShooter() const {
    if (players.empty()) return nullptr;
    // With five players and a shotCount of 7 this is index 2, the third shooter.
    return players[size_t(shotCount) % players.size()];
}

std::vector<PlayerController*> Team::SelectRandomPlayers(int count,
                                                         PlayerController* exceptPlayer) const {
    // Picks are taken out of a copy, so the squad stays intact and a count beyond the candidates
    // just gives a shorter list.
    std::vector<PlayerController*> candidates = players;
    candidates.erase(std::remove(candidates.begin(), candidates.end(), exceptPlayer),
                     candidates.end());
    std::vector<PlayerController*> chosen;
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        auto pick = candidates.begin() + Geom::Randomize(0, int(candidates.size()));
        chosen.push_back(*pick);
        candidates.erase(pick);
    }
    return chosen;
}

PlayerController* Team::SelectRandomPlayer(PlayerController* exceptPlayer) const {
    std::vector<PlayerController*> one = SelectRandomPlayers(1, exceptPlayer);
    return one.empty() ? nullptr : one.front();
}
