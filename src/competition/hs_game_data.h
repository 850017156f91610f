#pragma once
// The best target-challenge result.

#include <memory>

#include "core/nrbf/graph.h"

class HSGameData {
  public:
    static constexpr int version = 1;

    int fileVersion = version;
    int score = 0;
    int level = 0;

    static std::shared_ptr<HSGameData> current;

    static constexpr const char* kClassName = "HSGameData";
    nrbf::ObjectRef ToNrbf() const;
    static std::shared_ptr<HSGameData> FromNrbf(const nrbf::ObjectRef& object, std::string* error);
};
