#pragma once
// The chosen match squad: a keeper and the five shooters in order, by player id.

#include <memory>
#include <optional>
#include <vector>

#include "core/nrbf/graph.h"

class DataSquad {
  public:
    int gk = 0;
    // Absent (null in the file) for a team without a line-up.
    std::optional<std::vector<int>> shooters;

    static constexpr const char* kClassName = "DataSquad";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<DataSquad> FromNrbf(const nrbf::ObjectRef& object, std::string* error);
};
using DataSquadPtr = std::shared_ptr<DataSquad>;
