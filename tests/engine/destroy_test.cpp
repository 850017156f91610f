/*
 * Checks what happens when objects are destroyed while a frame or another teardown is running.
 * Each test builds a scene, runs one frame so that its components are awake, asks for the
 * destruction and runs on, then reads the result from the journal or a counter and from the
 * scene's remaining roots.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace engine::test {
namespace {

using DeferredDestroy = LoopTest;

TEST_F(DeferredDestroy, InsideUpdateIsSafeAndSilencesTheDestroyed) {
    Recorder* killer = nullptr;
    LoadBuilt("arena", [&](Scene& s) {
        Object* self = s.CreateObject("killer");
        killer = self->AddComponent<Recorder>(journal, "killer");
        Object* victim = s.CreateObject("victim");
        victim->AddComponent<Recorder>(journal, "victim");
        s.CreateObject("limb", victim)->AddComponent<Recorder>(journal, "limb");
        s.CreateObject("bystander")->AddComponent<Recorder>(journal, "bystander");
    });
    RunFrames(1);
    // Drops the entries of the first frame, so the lists below cover only the two frames that
    // follow.
    journal.clear();

    // Runs inside the killer's Update, after that frame's FixedUpdate. The victim and its child
    // therefore still log FixedUpdate, but no Update.
    killer->onUpdate = [&] {
        Scene& scene = killer->scene();
        Object* victim = scene.Find("victim");
        Destroy(victim);
        Destroy(victim);  // asking twice is harmless
        Destroy(nullptr);
        Destroy(&killer->object());
        // Gone for finds at once, still in memory until the frame ends.
        EXPECT_EQ(scene.Find("victim"), nullptr);
        EXPECT_EQ(scene.Find("limb"), nullptr);
        EXPECT_EQ(scene.Find("killer"), nullptr);
        EXPECT_TRUE(victim->destroyed());
        // Made under a destroyed parent: goes with it.
        scene.CreateObject("late", victim)->AddComponent<Recorder>(journal, "late");
    };
    RunFrames(2);

    EXPECT_EQ(Matching("killer"),
              (Journal{"killer FixedUpdate", "killer Update", "killer OnDestroy"}));
    EXPECT_EQ(Matching("victim"), (Journal{"victim FixedUpdate", "victim OnDestroy"}));
    EXPECT_EQ(Matching("limb"), (Journal{"limb FixedUpdate", "limb OnDestroy"}));
    // Never awoken, so no OnDestroy either.
    EXPECT_TRUE(Matching("late").empty());
    EXPECT_EQ(Matching("bystander Update").size(), 2u);
    ASSERT_EQ(Scenes::loaded().size(), 1u);
    const auto& roots = Scenes::loaded()[0]->roots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "bystander");
}

TEST_F(DeferredDestroy, OnDestroyMayDestroyOthers) {
    struct TakesPartner : Component {
        Object* partner = nullptr;
        int* destroyed = nullptr;
        // Destroying first reaches second from here, and second's own call points back at first. A
        // count of 2 shows that each was told once and the circle ended.
        void OnDestroy() override {
            ++*destroyed;
            Destroy(partner);
        }
    };
    int destroyed = 0;
    Object* first = nullptr;
    LoadBuilt("pair", [&](Scene& s) {
        first = s.CreateObject("first");
        Object* second = s.CreateObject("second");
        auto* a = first->AddComponent<TakesPartner>();
        auto* b = second->AddComponent<TakesPartner>();
        a->partner = second;
        a->destroyed = b->destroyed = &destroyed;
        b->partner = first;  // already going: ignored
    });
    RunFrames(1);
    Destroy(first);
    // One frame is enough for both, including the object whose destruction was only asked for
    // during the teardown.
    RunFrames(1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(Scenes::loaded()[0]->roots().empty());
}

}  // namespace
}  // namespace engine::test
