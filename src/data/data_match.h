#pragma once
// A fixture and, once played, its result.

#include <memory>
#include <string>

#include "core/nrbf/graph.h"
#include "data/data_team.h"
#include "data/enums.h"

class DataMatch {
  public:
    int id = 0;  // 1-based within its fixture list
    int grp_id = 0;
    Phase phase = Phase::none;
    int durum = 0;  // 0 not played, 1 played
    int hafta = 0;  // week from 1; a friendly has 0
    int t1_id = 0;
    int t2_id = 0;
    int skor1 = 0;
    int skor2 = 0;
    DataTeamPtr team1;  // resolved when the group is built or loaded; never saved
    DataTeamPtr team2;

    // s while unplayed, else "skor1 - skor2".
    std::string Score(const std::string& s) const;
    std::string Name() const;

    static constexpr const char* kClassName = "DataMatch";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<DataMatch> FromNrbf(const nrbf::ObjectRef& object, std::string* error);
};
using DataMatchPtr = std::shared_ptr<DataMatch>;
