#pragma once

#include <functional>
#include <vector>

#include "model.h"

// Seeds a field into four equal pots by strength, strongest first (ties by id).
void seedPots(std::vector<Team*> field, const std::function<int&(Team&)>& pot,
              const std::function<int(const Team&)>& strength);
