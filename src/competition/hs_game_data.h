#pragma once
// The best target-challenge result.

#include <memory>

#include "core/nrbf/graph.h"
#include "core/status.h"

class HSGameData {
  public:
    static constexpr int version = 1;

    int fileVersion = version;
    int score = 0;
    int level = 0;

    static constexpr const char* kFileName = "game_hs";
    static std::shared_ptr<HSGameData> current;

    // The saved record, or an empty one.
    static void Load();
    static Status Save();
    // A higher score, or the same score at a higher level.
    bool IsBeatenBy(int newScore, int newLevel) const;

    static constexpr const char* kClassName = "HSGameData";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<HSGameData> FromNrbf(const nrbf::ObjectRef& object, std::string* error);
};
