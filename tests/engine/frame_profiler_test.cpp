#include "engine/frame_profiler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/physics_hook.h"
#include "engine/render_hook.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// Each part of the frame moves a hand-driven clock by a known amount, so the stages' shares
// are exact.
struct Clocked {
    double now = 0;
    FrameProfiler profiler{[this] { return now; }};
    Clocked() { FrameProfiler::SetCurrent(&profiler); }
    ~Clocked() { FrameProfiler::SetCurrent(nullptr); }
};

class TickingPhysics : public PhysicsHook {
  public:
    explicit TickingPhysics(double& now) : _now(now) {}
    void Step(float) override { _now += 0.004; }
    std::vector<ContactEvent> TakeEvents() override { return {}; }

  private:
    double& _now;
};

class TickingRenderer : public RenderHook {
  public:
    explicit TickingRenderer(double& now) : _now(now) {}
    void Render() override {
        _now += 0.005;
        // The GUI draws inside the render and counts for itself.
        FrameProfiler::Scope gui(FrameStage::Gui);
        _now += 0.001;
        FrameProfiler::CountDraws(3, 120);
    }

  private:
    double& _now;
};

class FrameProfilerLoop : public LoopTest, public Clocked {
  protected:
    FrameProfilerLoop() {
        loop->SetPhysics(&physics);
        loop->SetRenderer(&renderer);
        LoadBuilt("field", [this](Scene& s) {
            auto* r = s.CreateObject("player")->AddComponent<Recorder>(journal, "player");
            r->onUpdate = [this] {
                now += 0.003;
                FrameProfiler::Scope animation(FrameStage::Animation);
                now += 0.002;
            };
        });
    }

    double Ms(FrameStage stage) const { return profiler.lastFrame().seconds[size_t(stage)] * 1000; }

    Journal journal;
    TickingPhysics physics{now};
    TickingRenderer renderer{now};
};

// One tick and one fixed step per 0.02 s frame: each stage gets exactly its own time, the
// nested ones taken out of the stage around them.
TEST_F(FrameProfilerLoop, EachStageGetsOnlyItsOwnTime) {
    RunFrames(3);
    EXPECT_EQ(profiler.frames(), 3);
    EXPECT_NEAR(Ms(FrameStage::Physics), 4, 1e-9);
    EXPECT_NEAR(Ms(FrameStage::Update), 3, 1e-9);
    EXPECT_NEAR(Ms(FrameStage::Animation), 2, 1e-9);
    EXPECT_NEAR(Ms(FrameStage::Render), 5, 1e-9);
    EXPECT_NEAR(Ms(FrameStage::Gui), 1, 1e-9);
    EXPECT_EQ(Ms(FrameStage::Input), 0);
    EXPECT_EQ(profiler.lastFrame().drawCalls, 3);
    EXPECT_EQ(profiler.total().triangles, 3 * 120);
    // Frame starts 15 ms apart: two intervals, in the 8.3 to 16.7 ms bucket.
    EXPECT_EQ(profiler.histogram()[1], 2);
    EXPECT_NEAR(profiler.worstFrameSeconds(), 0.015, 1e-9);
}

TEST_F(FrameProfilerLoop, NothingIsCountedWithoutACurrentProfiler) {
    FrameProfiler::SetCurrent(nullptr);
    RunFrames(2);
    FrameProfiler::CountDraws(5, 5);
    EXPECT_EQ(profiler.frames(), 0);
    EXPECT_EQ(profiler.total().drawCalls, 0);
}

TEST(FrameProfiler, FrameTimesFallInTheirBucketsAndTheLastIsOpen) {
    Clocked c;
    // Frame lengths in ms, just either side of the bounds.
    for (double ms : {0.0, 8.4, 16.6, 33.4, 99.0, 100.1, 2500.0}) {
        c.profiler.BeginFrame();
        c.profiler.EndFrame();
        c.now += ms / 1000;
    }
    c.profiler.BeginFrame();
    const std::array<int64_t, 7> expected{1, 2, 0, 0, 1, 1, 2};
    EXPECT_EQ(c.profiler.histogram(), expected);
    // Paused for a while: the pause is no frame.
    FrameProfiler::SetCurrent(nullptr);
    c.now += 5;
    FrameProfiler::SetCurrent(&c.profiler);
    c.profiler.BeginFrame();
    EXPECT_EQ(c.profiler.histogram(), expected);
}

TEST(FrameProfiler, TheJsonHoldsPerFrameFiguresAndIsWrittenWhole) {
    Clocked c;
    for (int frame = 0; frame < 4; ++frame) {
        c.profiler.BeginFrame();
        {
            FrameProfiler::Scope input(FrameStage::Input);
            c.now += 0.001;
        }
        FrameProfiler::CountDraws(10, 1000);
        c.profiler.EndFrame();
        c.now += 0.019;
    }
    const nlohmann::json json = c.profiler.ToJson();
    EXPECT_EQ(json["frames"], 4);
    EXPECT_NEAR(json["cpu_ms_per_frame"]["input"].get<double>(), 1, 1e-9);
    EXPECT_EQ(json["cpu_ms_per_frame"]["render"].get<double>(), 0);
    EXPECT_EQ(json["cpu_ms_per_frame"].size(), FrameProfiler::kStages);
    EXPECT_NEAR(json["work_ms_per_frame"].get<double>(), 1, 1e-9);
    EXPECT_EQ(json["draw_calls_per_frame"].get<double>(), 10);
    EXPECT_EQ(json["triangles_per_frame"].get<double>(), 1000);
    const nlohmann::json& histogram = json["frame_time_histogram"];
    ASSERT_EQ(histogram.size(), FrameProfiler::kBucketLimits.size() + 1);
    EXPECT_EQ(histogram[2]["frames"], 3);  // 20 ms
    EXPECT_EQ(histogram[2]["from_ms"], 16.7);
    EXPECT_TRUE(histogram.back()["below_ms"].is_null());

    const auto dir = std::filesystem::temp_directory_path() / "frame_profiler_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "profile.json").string();
    ASSERT_TRUE(c.profiler.WriteJson(path));
    std::ifstream in(path);
    EXPECT_EQ(nlohmann::json::parse(in), json);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // A folder in the way: refused, and nothing is left beside it.
    const std::string blocked = (dir / "taken").string();
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_FALSE(c.profiler.WriteJson(blocked));
    EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp"));
    EXPECT_FALSE(c.profiler.WriteJson((dir / "missing" / "profile.json").string()));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
