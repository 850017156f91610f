/*
 * Checks how Team picks shooters and random players, and how it recognises the home side. The
 * picking tests share a five-player Side, while the last one sets the static Game::homeTeam and
 * must reset it so that later tests start without it.
 */
#include "context/team.h"

#include <gtest/gtest.h>

#include <set>

#include "match/game.h"
#include "match/geom_random.h"

namespace {

// Shooters stand in as addresses only; the side never looks inside them.
struct Side {
    char slots[5] = {};
    Team team{std::make_shared<DataTeam>()};
    Side() {
        for (char& s : slots) team.players.push_back(reinterpret_cast<PlayerController*>(&s));
    }
};

}  // namespace

TEST(Team, ShootersTakeTurnsInSquadOrder) {
    Side side;
    // Seven shots run past the five players, so the turn wraps: shot 5 goes to players[0] again.
    for (int shot = 0; shot < 7; ++shot) {
        side.team.shotCount = shot;
        EXPECT_EQ(side.team.GetNextShooter(), side.team.players[size_t(shot % 5)]);
    }
}

TEST(Team, RandomPlayersAreDistinctAndNeverTheExcludedOne) {
    Side side;
    PlayerController* excluded = side.team.players[2];
    Geom::Seed(7);
    for (int round = 0; round < 50; ++round) {
        auto chosen = side.team.SelectRandomPlayers(3, excluded);
        std::set<PlayerController*> distinct(chosen.begin(), chosen.end());
        EXPECT_EQ(distinct.size(), 3u);
        EXPECT_EQ(distinct.count(excluded), 0u);
    }
    // Four is the most that five players allow once one is excluded.
    EXPECT_EQ(side.team.SelectRandomPlayers(4, excluded).size(), 4u);
    EXPECT_NE(side.team.SelectRandomPlayer(nullptr), nullptr);
}

TEST(Team, HomeSideIsTheContextObjectNotTheRecord) {
    auto record = std::make_shared<DataTeam>();
    Game::homeTeam = std::make_shared<Team>(record);
    // Shares the record with the home team, so comparing records would wrongly match.
    Team model(record);
    EXPECT_TRUE(Game::homeTeam->isHomeTeam());
    EXPECT_FALSE(model.isHomeTeam());
    EXPECT_FALSE(model.isAwayTeam());
    Game::homeTeam.reset();
}
