#pragma once
// A clean career world for one test: scratch save folder, fixed seed, empty registry.

#include <gtest/gtest.h>

#include "competition/league.h"
#include "context/game_context.h"
#include "data/data_manager.h"
#include "data/squads.h"
#include "math/random.h"
#include "support/scratch_dir.h"

class CareerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Geom::Seed(20240611);
        League::Initialize(nullptr, nullptr);
        League::SetValues(Phase::none, 0, false, false);
        GameContext::Reset();
    }

    ScratchDataDir dir;
};
