#pragma once
// The last club friendly and the last national-team friendly.

#include <memory>

#include "core/nrbf/graph.h"
#include "core/status.h"
#include "data/data_match.h"

class FMGameData {
  public:
    static constexpr int version = 1;

    int fileVersion = version;
    int club_score = 0;
    int club_team_id = 0;
    DataMatchPtr club_match;
    int nat_score = 0;
    int nat_team_id = 0;
    DataMatchPtr nat_match;

    static constexpr const char* kFileName = "game_fm";
    static std::shared_ptr<FMGameData> current;

    // The saved record, or a fresh one with two unplayed matches.
    static void Load();
    static Status Save();

    static constexpr const char* kClassName = "FMGameData";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<FMGameData> FromNrbf(const nrbf::ObjectRef& object, std::string* error);
};
