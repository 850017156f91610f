/*
 * Keeps four counters under a player's id, with a pair of conversions to and from a graph object.
 */
#pragma once
// A player's career statistics, saved in the career file.

#include <memory>

#include "core/nrbf/graph.h"

class DataPlayerStats {
  public:
    // Equal to DataPlayer::id; CreatePlayers sets it on fresh, zeroed statistics.
    int id = 0;
    int mac = 0;
    int sut = 0;
    int gol = 0;
    int kurtaris = 0;

    static constexpr const char* kClassName = "DataPlayerStats";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<DataPlayerStats> FromNrbf(const nrbf::ObjectRef& object,
                                                     std::string* error);
};
using DataPlayerStatsPtr = std::shared_ptr<DataPlayerStats>;
