// The animator's state machine, cross-fades, layers, root motion and bone transforms.

#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/log.h"
#include "engine/transform.h"

namespace engine::test {
namespace {

// The length of one frame at 60 per second. The tests advance the animator in these fixed steps,
// so their timing does not depend on a real clock.
constexpr float kStep = 1.0f / 60;

// "still" holds the legs at rest, "kick" swings Leg.R to 90 degrees over a second, "walk" loops
// forward at 1.5 m/s.
const std::map<std::string, std::string> kClips = {
    {"still", R"({"length": 1, "loop": true, "frames": [{"t": 0, "Leg.R": [0, 0, 0]}]})"},
    {"kick",
     R"({"length": 1, "frames": [{"t": 0, "Leg.R": [0, 0, 0]}, {"t": 1, "Leg.R": [-90, 0, 0]}],
                 "events": [{"t": 0.5, "name": "strike"}]})"},
    {"walk",
     R"({"length": 1, "loop": true, "frames": [{"t": 0, "root": [0, 0, 0], "Leg.L": [0, 0, 0]},
                 {"t": 1, "root": [0, 0, 1.5]}]})"},
    {"lean", R"({"length": 1, "loop": true, "frames": [{"t": 0, "Leg.L": [0, 0, -90]}]})"},
};

// Each state serves a particular test. "stroll" and "swing" play the clips of "walk" and "kick"
// but have no transitions, so they stay put while a pose or speed is measured. The names with "@"
// are templates that become one state per side. "idle" has two ways to "walk", one with a fade and
// one without, and "upper" moves only Leg.L at half weight.
const char* kController = R"({"skeleton": "tiny",
  "parameters": {"go": "bool", "shoot": "trigger", "pace": "float", "cheer": "bool"},
  "layers": [
    {"default": "idle", "states": [
       {"name": "idle", "clip": "still",
        "transitions": [{"to": "walk", "when": ["go"], "duration": 0.5},
                        {"to": "walk", "when": [{"param": "pace", "greater": 0.5}], "duration": 0}]},
       {"name": "walk", "clip": "walk",
        "transitions": [{"to": "kick", "when": ["shoot"], "exitTime": 0.5, "duration": 0},
                        {"to": "idle", "when": ["!go"], "duration": 0}]},
       {"name": "kick", "clip": "kick", "holdAnyState": true,
        "transitions": [{"to": "idle", "exitTime": 1, "duration": 0}]},
       {"name": "cheer", "clip": "still"},
       {"name": "stroll", "clip": "walk"},
       {"name": "swing", "clip": "kick"},
       {"name": "step_@", "clip": "walk", "transitions": [{"to": "kick_@", "exitTime": 1}]},
       {"name": "kick_@", "clip": "kick"}],
     "anyState": [{"to": "cheer", "when": ["cheer"], "duration": 0}]},
    {"name": "upper", "weight": 0.5, "mask": ["Leg.L"], "states": [{"name": "lean", "clip": "lean"}]}
  ]})";

// Gives each test a new body, with its own scene and animator, playing the inline controller from
// its default state. Parameters, weights and speed set by one test therefore can't reach another.
// Tests change the animator, let time pass with Run() and then look at the result; nothing moves
// between those calls.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : body(TinySkeleton()) {
        std::string error;
        auto controller = InlineController(kController, kClips, body.animator->skeleton(), error);
        EXPECT_TRUE(controller) << error;
        body.animator->SetController(std::make_shared<const AnimatorController>(*controller));
    }
    // Advances whole frames, rounding a duration between two frames up. The small margin absorbs
    // the rounding error that builds up in t, which could otherwise add a frame: Run(0.25f) takes
    // 15 steps and Run(kStep) exactly one.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kStep) animator().Advance(kStep);
    }
    Animator& animator() { return *body.animator; }

    Body body;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndCountsNormalisedTime) {
    EXPECT_EQ(animator().GetCurrentStateName(), "idle");
    EXPECT_EQ(animator().GetCurrentStateName(1), "lean");
    // A layer index that doesn't exist gives an empty name rather than an error.
    EXPECT_EQ(animator().GetCurrentStateName(7), "");
    Run(2.5f);
    EXPECT_NEAR(animator().normalizedTime(), 2.5f, 0.02f);  // loops keep counting
    // At half speed one second adds 0.5 to the normalised time of this one-second clip, taking it
    // from 2.5 to 3.0.
    animator().speed = 0.5f;
    Run(1);
    EXPECT_NEAR(animator().normalizedTime(), 3.0f, 0.02f);
}

TEST_F(AnimatorTest, PlayJumpsAndKeepsAStateThatIsAlreadyPlaying) {
    animator().Play("kick", 0, 0.25f);
    EXPECT_TRUE(animator().IsInState("kick"));
    EXPECT_NEAR(animator().normalizedTime(), 0.25f, 1e-5f);
    Run(0.25f);
    animator().Play("kick");  // same state: carries on
    // 0.25 from the starting offset plus 0.25 played. Had the second Play restarted the state, the
    // time would be back at 0.
    EXPECT_NEAR(animator().normalizedTime(), 0.5f, 0.02f);
    // The capture has to exist before the call whose message it counts.
    log::Capture capture;
    animator().Play("nowhere");
    EXPECT_EQ(capture.Count("no state \"nowhere\""), 1);
    EXPECT_TRUE(animator().IsInState("kick"));
}

TEST_F(AnimatorTest, BoolAndFloatConditionsFireTransitions) {
    animator().SetBool("go", true);
    Run(kStep);
    EXPECT_TRUE(animator().IsInState("walk"));
    // The state already reports its target while the half-second fade from "idle" is still
    // running.
    EXPECT_TRUE(animator().IsInTransition());
    // The fade into "walk" has barely begun, so this also shows that a new transition can fire
    // before the last one has finished.
    animator().SetBool("go", false);
    Run(kStep);
    EXPECT_TRUE(animator().IsInState("idle"));
    animator().SetFloat("pace", 0.4f);
    Run(kStep);
    EXPECT_TRUE(animator().IsInState("idle"));
    animator().SetFloat("pace", 0.6f);
    // One step only: "go" is still false, so the "!go" transition of "walk" would lead back to
    // "idle" on a later step.
    Run(kStep);
    EXPECT_TRUE(animator().IsInState("walk"));
}

TEST_F(AnimatorTest, TriggerWaitsForExitTimeAndIsConsumed) {
    animator().SetBool("go", true);
    Run(kStep);
    animator().SetTrigger("shoot");
    Run(0.3f);
    EXPECT_TRUE(animator().IsInState("walk"));  // exit time 0.5 not reached
    // Brings "walk" to about 0.6 seconds, past its exit time of 0.5. The trigger set 0.6 seconds
    // earlier must still be pending for the kick to start.
    Run(0.3f);
    EXPECT_TRUE(animator().IsInState("kick"));
    Run(1.1f);  // kick ends, back to idle, then walk again as "go" still holds
    EXPECT_TRUE(animator().IsInState("walk"));
    // Long enough for "walk" to pass its exit time again, where a trigger that was still set would
    // start another kick.
    Run(1);
    EXPECT_TRUE(animator().IsInState("walk")) << "a consumed trigger must not fire again";
    animator().SetTrigger("shoot");
    animator().ResetTrigger("shoot");
    Run(1);
    EXPECT_TRUE(animator().IsInState("walk"));
}

TEST_F(AnimatorTest, AnyStateTransitionsDoNotRestartTheirStateAndWaitForHeldStates) {
    animator().SetBool("cheer", true);
    Run(kStep);
    EXPECT_TRUE(animator().IsInState("cheer"));
    Run(0.5f);
    EXPECT_GT(animator().normalizedTime(), 0.4f) << "restarted every frame";
    // "cheer" stays true, so the any-state transition is ready to fire throughout. What keeps it
    // back is "holdAnyState" on "kick".
    animator().Play("kick");
    Run(0.5f);
    EXPECT_TRUE(animator().IsInState("kick")) << "a held state plays out first";
    // Now 1.1 seconds in, the kick has passed its exit time of 1 and gone to "idle", which isn't
    // held, so the waiting transition takes over.
    Run(0.6f);
    EXPECT_TRUE(animator().IsInState("cheer"));
}

TEST_F(AnimatorTest, SideTemplatesBecomeBothSidesWithTheirOwnTargets) {
    // These two suffixes replace "@". The target "kick_@" must get the same suffix as the state it
    // belongs to; otherwise a step on one side would end in a kick on the other.
    for (const char* side : {"sol", "sag"}) {
        animator().Play(std::string("step_") + side);
        Run(1.05f);
        EXPECT_EQ(animator().GetCurrentStateName(), std::string("kick_") + side);
    }
}

TEST_F(AnimatorTest, CrossFadeBlendsOverItsDuration) {
    // Starts at the end of a clip that does not loop, so the leg stays at -90 degrees and gives
    // the fade a fixed starting point.
    animator().Play("swing", 0, 1);  // Leg.R held at -90
    Run(kStep);
    Transform* leg = animator().GetBoneTransform("Leg.R");
    animator().CrossFade("idle", 0.4f);
    struct Case {
        float after;
        float degrees;
    };
    float elapsed = 0;
    // The fade lasts 0.4 seconds towards a leg at rest: after 0.1 a quarter is done, leaving -90 *
    // 0.75 = -67.5, and after 0.2 half is left, -45. The last case checks that the pose stays
    // there afterwards.
    for (const Case& c : std::vector<Case>{{0.1f, -67.5f}, {0.2f, -45}, {0.4f, 0}, {0.6f, 0}}) {
        // The times in the table count from the start of the fade, so each round runs just the
        // difference to the one before.
        Run(c.after - elapsed);
        elapsed = c.after;
        const glm::vec3 down = leg->localRotation() * glm::vec3(0, -1, 0);
        // Recovers the leg's turn about x from the direction it points in: a turn of -90 sends
        // straight down to +z, and the formula gives -90 again.
        const float degrees = glm::degrees(std::atan2(-down.z, -down.y));
        EXPECT_NEAR(degrees, c.degrees, 3.0f) << "after " << c.after;
    }
    EXPECT_FALSE(animator().IsInTransition());
}

TEST_F(AnimatorTest, MaskedLayerBlendsOnlyItsBonesByWeight) {
    Run(kStep);
    const glm::vec3 down =
        animator().GetBoneTransform("Leg.L")->localRotation() * glm::vec3(0, -1, 0);
    // The layer turns Leg.L by -90 about z and has weight 0.5, so the leg ends up at -45. The
    // signs in atan2 make that read as 45.
    EXPECT_NEAR(glm::degrees(std::atan2(-down.x, -down.y)), 45, 1);  // half of the layer's lean
    animator().SetLayerWeight(1, 0);
    Run(kStep);
    const glm::vec3 rest =
        animator().GetBoneTransform("Leg.L")->localRotation() * glm::vec3(0, -1, 0);
    // With weight 0 the base layer's pose is all that remains, and the leg hangs straight down.
    EXPECT_NEAR(rest.y, -1, 1e-4f);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectAlongItsFacingAndMeasuresVelocity) {
    body.object->transform().SetEulerAngles({0, 90, 0});  // facing +x
    // "walk" would not do here: "go" is false, so it would leave for "idle" at once.
    animator().Play("stroll");
    Run(1);
    // The velocity is measured from the clip even while root motion is off and the object stays
    // where it is.
    EXPECT_NEAR(animator().velocity().x, 1.5f, 1e-3f);
    EXPECT_NEAR(body.object->transform().position().x, 0, 1e-5f) << "moved without root motion";
    animator().applyRootMotion = true;
    Run(2);
    // 2 seconds at 1.5 m/s. The clip loops on the way, and its root jumping back to the start must
    // not be taken for a step backwards.
    EXPECT_NEAR(body.object->transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(body.object->transform().position().z, 0, 1e-3f);
    EXPECT_NEAR(glm::length(animator().velocity()), 1.5f, 1e-3f);
}

TEST_F(AnimatorTest, BoneTransformsGiveWorldPositionsAfterThePose) {
    body.object->transform().SetPosition({5, 0, 2});
    animator().Play("swing", 0, 1);
    Run(kStep);
    // Leg.R swung forward to horizontal: the foot sits a metre ahead of the hip, at hip height.
    const glm::vec3 foot = animator().GetBoneTransform("Foot.R")->position();
    // x is the object's 5 plus the hip's 0.2, y the height of the hips, and z the object's 2 plus
    // the leg's length of 1.
    EXPECT_NEAR(foot.x, 5.2f, 1e-3f);
    EXPECT_NEAR(foot.y, 1, 1e-3f);
    EXPECT_NEAR(foot.z, 3, 1e-3f);
    EXPECT_EQ(animator().GetBoneTransform("Tail"), nullptr);
    // Bones are objects below the body: searching by name and asking the animator must lead to the
    // very same transform, not to a copy.
    EXPECT_EQ(&body.object->FindDescendant("Foot.R")->transform(),
              animator().GetBoneTransform("Foot.R"));
}

TEST_F(AnimatorTest, EventsReachTheCallbackAndSkinningFollowsThePose) {
    std::vector<std::string> events;
    animator().onEvent = [&](const std::string& state, const std::string& event) {
        events.push_back(state + ":" + event);
    };
    // Switched on before Run, so that the matrices read below belong to the pose of the last step.
    animator().computeSkinning = true;
    animator().Play("kick");
    Run(0.6f);
    // 0.6 seconds pass the event at 0.5 once. Comparing the whole list also catches an event that
    // is sent twice.
    EXPECT_EQ(events, std::vector<std::string>{"kick:strike"});
    // A rest-pose vertex at the right foot follows the foot.
    const int foot = animator().skeleton()->FindBone("Foot.R");
    // (0.2, 0, 0) is where the right foot rests: 0.2 to the side, one metre up to the hips and one
    // down the leg. The body stands unturned at the origin, so the skinned point can be compared
    // with a world position.
    const glm::vec3 skinned = animator().skinMatrices()[foot] * glm::vec4(0.2f, 0, 0, 1);
    const glm::vec3 bone = animator().GetBoneTransform("Foot.R")->position();
    EXPECT_NEAR(glm::distance(skinned, bone), 0, 1e-4f);
}

TEST_F(AnimatorTest, UnknownParametersAreLoggedAndHarmless) {
    log::Capture capture;
    animator().SetBool("shoot", true);  // a trigger, not a bool
    animator().SetTrigger("missing");
    EXPECT_FALSE(animator().GetBool("missing"));
    // One message from each of the three calls above, reading included; using a parameter as the
    // wrong type counts as not finding it.
    EXPECT_EQ(capture.Count("no such parameter"), 3);
    Run(kStep);
    EXPECT_TRUE(animator().IsInState("idle"));
}

TEST(AnimatorControllerReaderTest, DamagedControllersNameTheKey) {
    auto skeleton = TinySkeleton();
    struct Case {
        const char* json;
        const char* key;
    };
    // Each text is paired with a part of the message it must produce, mostly the path to the
    // damaged key. In the case with "a_@" and "a_sag", the template itself already yields "a_sag",
    // so the second entry clashes with it.
    const std::vector<Case> cases = {
        {"{\"layers\": 3", "not valid JSON"},
        {R"({"layers": []})", "missing \"skeleton\""},
        {R"({"skeleton": "tiny", "layers": []})", "layers: needs at least one layer"},
        {R"({"skeleton": "tiny", "layers": [{"states": [{"name": "a"}]}]})",
         "layers[0].states[0]: missing \"clip\""},
        {R"({"skeleton": "tiny", "layers": [{"states": [{"name": "a", "clip": "gone"}]}]})",
         "layers[0].states[0].clip: gone: file not found"},
        {R"({"skeleton": "tiny", "layers": [{"states": [{"name": "a", "clip": "still",
             "transitions": [{"to": "b", "exitTime": 1}]}]}]})",
         "layers[0].states[0].transitions[0].to: no such state"},
        {R"({"skeleton": "tiny", "layers": [{"states": [{"name": "a", "clip": "still",
             "transitions": [{"to": "a", "when": ["x"]}]}]}]})",
         "when[0]: no parameter \"x\""},
        {R"({"skeleton": "tiny", "layers": [{"states": [{"name": "a", "clip": "still",
             "transitions": [{"to": "a"}]}]}]})",
         "transitions[0]: needs \"when\" or \"exitTime\""},
        {R"({"skeleton": "tiny", "parameters": {"p": "int"}, "layers": []})",
         "parameters.p: expected"},
        {R"({"skeleton": "tiny", "layers": [{"states": [{"name": "a_@", "clip": "still"},
             {"name": "a_sag", "clip": "still"}]}]})",
         "states[1].name: a second state"},
        {R"({"skeleton": "tiny", "layers": [{"mask": ["Tail"], "states": [{"name": "a", "clip": "still"}]}]})",
         "mask[0]: no such bone"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InlineController(c.json, kClips, skeleton, error)) << c.json;
        // The message must begin its path with the name InlineController passes to the reader, so
        // that a problem can be traced to its controller.
        EXPECT_NE(error.find("controller: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine::test
