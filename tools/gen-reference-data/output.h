#pragma once

#include <filesystem>

#include "model.h"

// Writes organizations.json, teams.json, players.json and tactics.json into dir: one JSON
// array each, one object per line so that a regeneration reads well in a diff.
void writeWorld(const World& world, const std::filesystem::path& dir);
