// The footballers' controllers and clips from content/animation: every state the keeper and
// field players play exists, and the motions that play depends on do what it needs.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "support/scratch_dir.h"

namespace engine::test {
namespace {

// Serves both as the time given to the animator and as the loops' own count, so the two stay in
// step.
constexpr float kStep = 1.0f / 60;

// Expands the '@' that stands for a side: "k_plonjon_@" gives "k_plonjon_sol" and "k_plonjon_sag".
// A name without it comes back alone, and only the first '@' is replaced. Two copies are made
// because replace edits its string in place.
std::vector<std::string> Sides(const std::string& name) {
    const size_t at = name.find('@');
    if (at == std::string::npos) return {name};
    std::string left = name, right = name;
    return {left.replace(at, 1, "sol"), right.replace(at, 1, "sag")};
}

// State names may hold an '@' and go through Sides before the lookup; parameter names are looked
// up as written.
struct Role {
    const char* controller;
    std::vector<std::string> states;
    std::vector<std::string> parameters;
};

// Names must match the controller files exactly. States use underscores and parameters use spaces,
// so the state "uzuntu_1" and the parameter "uzuntu 1" are two different entries.
const std::vector<Role> kRoles = {
    {"animation/controllers/keeper",
     {"start", "ready", "idle", "yurume_sol_yan_eyik", "yurume_sag_yan_eyik", "k_top_al_@_yer",
      "k_top_al_yat_@", "k_plonjon_@", "k_top_al_4", "k_top_cel_@_hav", "k_top_cel_@_hav_2",
      "k_ziplama_@_3_1", "k_ziplama_@_3_2", "k_ziplama_@_3_3", "k_sol_yuvarlanma",
      "k_sag_yuvarlanma", "sevinme", "uzuntu_1", "uzuntu_2"},
     {"hazir", "uzuntu 1", "uzuntu 2", "sevinme"}},
    {"animation/controllers/player",
     {"idle_1",        "idle_2",       "idle_3",        "idle_4",        "wall_start",
      "wall_1",        "wall_2",       "jump_1",        "jump_2",        "run_shot_1_L",
      "run_shot_2_L",  "run_shot_1_R", "run_shot_2_R",  "walk_L",        "walk_R",
      "walk_L_slow",   "walk_R_slow",  "top_hamle_@_1", "top_hamle_hav", "top_hamle_@_2",
      "top_hamle_@_3", "sevinme",      "uzuntu_1",      "uzuntu_2",      "m_start"},
     {"dur", "yavasla", "sevinme", "uzuntu 1", "uzuntu 2", "baraj 1", "baraj 2"}},
};

TEST(FootballerClipsTest, EveryStateAndParameterOfEachRoleExists) {
    for (const Role& role : kRoles) {
        auto controller = animations::LoadController(role.controller);
        ASSERT_TRUE(controller) << role.controller;
        for (const std::string& state : role.states) {
            for (const std::string& name : Sides(state)) {
                // Only the first layer is searched, so a state moved to another layer fails here.
                // A negative index means not found.
                EXPECT_GE(controller->layers[0].FindState(name), 0)
                    << role.controller << " " << name;
            }
        }
        for (const std::string& parameter : role.parameters) {
            const int index = controller->FindParameter(parameter);
            // This has to stop the test, not just note a failure, because the index is used on the
            // parameter list right after.
            ASSERT_GE(index, 0) << role.controller << " " << parameter;
            EXPECT_EQ(controller->parameters[index].type, ParameterType::Bool);
        }
    }
}

// A scene with one animated humanoid and no frame loop: time passes only when a test calls Advance
// on the animator. The object and animator pointers are for use while the scene lives, and nothing
// here deletes them.
struct Footballer {
    explicit Footballer(const char* controller) : scene("footballer") {
        object = scene.CreateObject("player");
        animator = object->AddComponent<Animator>(animations::LoadSkeleton("animation/humanoid"));
        animator->SetController(animations::LoadController(controller));
    }
    // Gives the position as the last Advance left it, so call it again after each step. The result
    // of the lookup is used directly, so the name must be a bone of the humanoid skeleton.
    glm::vec3 Bone(const char* name) const { return animator->GetBoneTransform(name)->position(); }

    Scene scene;
    Object* object = nullptr;
    Animator* animator = nullptr;
};

// The shooter starts 2 m behind the ball at 45 degrees to either side of the line to the goal,
// faces the ball (or, for a high shot, a point 0.6 m to one side of it) and the run-up's root
// motion alone must bring the kicking foot within 0.75 m of the ball on the ground.
TEST(FootballerClipsTest, RunUpBringsTheKickingFootToTheBallFromEitherStartPoint) {
    const glm::vec3 ball(0, 0.11f, 0);
    for (const char* state : {"run_shot_1_L", "run_shot_2_L", "run_shot_1_R", "run_shot_2_R"}) {
        const char* foot = std::string(state).ends_with("_L") ? "Foot.L" : "Foot.R";
        for (float side : {-1.0f, 1.0f}) {
            for (float lookOffset : {0.0f, 0.6f, -0.6f}) {
                Footballer player("animation/controllers/player");
                // Two metres at 45 degrees is about 1.41 on each axis, so the start is (-1.41, 0,
                // 1.41) or (-1.41, 0, -1.41) and the line to the goal runs along x.
                const glm::vec3 start(-2 * std::cos(glm::radians(45.0f)), 0,
                                      side * 2 * std::sin(glm::radians(45.0f)));
                player.object->transform().SetPosition(start);
                // The target is at height 0 like the start, which keeps the body upright; aiming
                // at the ball's centre would tilt it down.
                player.object->transform().LookAt(glm::vec3(ball.x, 0, ball.z + lookOffset));
                // Nothing else in the test moves the object, so the distance covered comes from
                // the clip's root motion.
                player.animator->applyRootMotion = true;
                player.animator->Play(state);
                // Stays at -1 if the foot never gets near. The single check after the loop then
                // fails both for a foot that never arrives and for one that is there too early, at
                // 0.6 s or before.
                float reachedAt = -1;
                for (float t = 0; t < 1.8f && reachedAt < 0; t += kStep) {
                    player.animator->Advance(kStep);
                    const glm::vec3 f = player.Bone(foot);
                    // Measured over the ground only, in x and z, so a raised foot counts as well.
                    if (glm::distance(glm::vec2(f.x, f.z), glm::vec2(ball.x, ball.z)) < 0.75f) {
                        reachedAt = t;
                    }
                }
                EXPECT_GT(reachedAt, 0.6f) << state << " side " << side << " look " << lookOffset
                                           << ": the foot must get there by the strides";
            }
        }
    }
}

TEST(FootballerClipsTest, FullStretchDiveLeavesTheGroundBodyLevelAndLands) {
    for (const char* state : {"k_plonjon_sol", "k_plonjon_sag"}) {
        Footballer keeper("animation/controllers/keeper");
        keeper.animator->Play(state);
        // The keeper is not turned, so its left is toward -x. Multiplying the hand's offset by
        // this sign lets one test serve both sides: a hand 0.5 to the left of the head gives -0.5
        // * -1 = 0.5.
        const float toward = std::string(state).ends_with("sol") ? -1.0f : 1.0f;
        bool stretched = false;
        for (float t = 0; t < 1.0f; t += kStep) {
            keeper.animator->Advance(kStep);
            const glm::vec3 pelvis = keeper.Bone("pelvis"), head = keeper.Bone("head");
            const glm::vec3 hand = keeper.Bone(toward < 0 ? "Hand.L" : "Hand.R");
            const bool offGround = keeper.Bone("Foot.L").y > 0.5f && keeper.Bone("Foot.R").y > 0.5f;
            const bool level = std::abs(head.y - pelvis.y) < 0.3f;
            const bool reaching = (hand.x - head.x) * toward > 0.3f;
            // Everything must hold in the same frame, and one such frame is enough. Checked apart,
            // feet up early and a level body late would pass for a dive.
            if (offGround && level && reaching && pelvis.y >= 1.0f && pelvis.y <= 1.6f)
                stretched = true;
        }
        EXPECT_TRUE(stretched) << state;
        // Brings the state to about 1.2 s, by when the pelvis must be down near the ground.
        keeper.animator->Advance(0.2f);
        EXPECT_LT(keeper.Bone("pelvis").y, 0.35f) << state << " lands on its side";
    }
}

TEST(FootballerClipsTest, WallJumpsClearTheGroundByAThirdToHalfAMetre) {
    for (const char* state : {"jump_1", "jump_2"}) {
        Footballer player("animation/controllers/player");
        player.animator->Play(state);
        float highest = 0;
        for (float t = 0; t < 0.9f; t += kStep) {
            player.animator->Advance(kStep);
            // The lower toe counts, so lifting one leg is not a jump: toes at 0.45 and 0.2 give
            // 0.2. The maximum then keeps the best frame.
            highest = std::max(highest, std::min(player.Bone("Toe.L").y, player.Bone("Toe.R").y));
        }
        EXPECT_GE(highest, 0.3f) << state;
        EXPECT_LE(highest, 0.5f) << state;
    }
}

TEST(FootballerClipsTest, DamagedFilesAreLoggedWithFileAndKeyAndGiveNothing) {
    ScratchDir scratch;
    std::filesystem::create_directories(scratch / "animation/controllers");
    std::filesystem::create_directories(scratch / "animation/clips");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(scratch / "animation/controllers/broken.json")
        << R"({"skeleton": "animation/humanoid", "layers": [{"states": [{"name": "a", "clip": 4}]}]})";
    // The controller itself is well formed; the fault is in the clip it names. The expected
    // message therefore starts with the clip's path, not the controller's.
    std::ofstream(scratch / "animation/controllers/bad_clip.json")
        << R"({"skeleton": "animation/humanoid", "layers": [{"states": [{"name": "a", "clip": "bad"}]}]})";
    std::ofstream(scratch / "animation/clips/bad.json")
        << R"({"length": 1, "frames": [{"t": 0, "Wing.L": [0, 0, 0]}]})";
    auto roots = resources::DefaultSearchRoots();
    // The scratch directory goes in front of the usual roots rather than in their place, because
    // the humanoid skeleton that these controllers name is not written there.
    roots.insert(roots.begin(), scratch.path());
    resources::SetSearchRoots(roots);
    animations::ClearCache();
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {"animation/controllers/broken",
              "animation/controllers/broken: layers[0].states[0].clip: expected a string"},
             {"animation/controllers/bad_clip",
              "animation/clips/bad: frames[0].Wing.L: no such bone"},
             {"animation/controllers/missing", "animation/controllers/missing: file not found"}}) {
        // A new capture for each case, so the count covers this load alone and a message logged
        // twice fails too.
        log::Capture capture;
        EXPECT_FALSE(animations::LoadController(c.path));
        EXPECT_EQ(capture.Count(c.message), 1) << c.path;
    }
    // Search roots and cache outlive the test, so both are put back for the tests that follow. The
    // checks above use EXPECT, which lets a failing case still reach these lines.
    resources::SetSearchRoots(resources::DefaultSearchRoots());
    animations::ClearCache();
}

}  // namespace
}  // namespace engine::test
