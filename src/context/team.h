#pragma once
// One side of a match at run time: its record, goals and shots, keeper and five shooters.

#include <memory>
#include <vector>

#include "data/data_team.h"

class GkController;
class PlayerController;

class Team {
  public:
    explicit Team(DataTeamPtr data) : data(std::move(data)) {}

    int score = 0;
    int shotCount = 0;  // including forfeited turns
    DataTeamPtr data;
    GkController* gkPlayer = nullptr;
    std::vector<PlayerController*> players;  // the shooters, in squad order
    Team* rivalTeam = nullptr;

    // This very object is the context's home (away) side, not merely the same team.
    bool isHomeTeam() const;
    bool isAwayTeam() const;

    // The shooters take turns in squad order, again from the first after five.
    PlayerController* GetNextShooter() const;
    // count distinct players drawn at random, never exceptPlayer (which may be null).
    std::vector<PlayerController*> SelectRandomPlayers(int count,
                                                       PlayerController* exceptPlayer) const;
    PlayerController* SelectRandomPlayer(PlayerController* exceptPlayer) const;
};
