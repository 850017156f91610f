#pragma once
// A match scene built in place and run through the real loop at 0.02 s per frame.

#include <functional>
#include <string>

#include "../engine/engine_fixture.h"
#include "engine/scene.h"

namespace body_test {

class SceneLoop : public engine::test::LoopTest {
  protected:
    // Builds the scene on the first frame and runs that frame.
    void Build(const std::function<void(engine::Scene&)>& builder) {
        LoadBuilt(::testing::UnitTest::GetInstance()->current_test_info()->name(), builder);
        RunFrames(1);
    }
};

}  // namespace body_test
