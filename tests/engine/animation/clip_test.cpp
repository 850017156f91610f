// Sampling, wrapping, events and mirroring of keyframed clips.

#include <gtest/gtest.h>

#include <vector>

#include "animation_fixture.h"
#include "engine/transform.h"

namespace engine::test {
namespace {

constexpr float kTolerance = 1e-4f;

// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// factor 2. The absolute value is needed because q and -q are the same rotation, and the cap at 1
// keeps rounding from pushing acos out of its domain, which would give NaN.
float Angle(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// Leg.L swings 0 -> 90 -> 0 degrees about x; the root rises and travels forward.
const char* kSwing = R"({"length": 2, "loop": LOOP,
    "frames": [{"t": 0, "root": [0, 0, 0], "Leg.L": [0, 0, 0]},
               {"t": 1, "root": [0, 0.5, 1], "Leg.L": [90, 0, 0]},
               {"t": 2, "root": [0, 0, 2]}],
    "events": [{"t": 0.5, "name": "step"}]})";

// The raw text is not valid JSON until the four letters of LOOP are replaced by a boolean, so a
// clip can only be made from it through this helper.
AnimationClip Swing(bool loop) {
    std::string json = kSwing;
    json.replace(json.find("LOOP"), 4, loop ? "true" : "false");
    return Clip(json, TinySkeleton().get());
}

TEST(AnimationClipTest, SamplesKeysExactlyAndSlerpsBetweenThem) {
    const AnimationClip clip = Swing(false);
    const ClipTrack& leg = clip.tracks[0];
    struct Case {
        float time;
        float degrees;
    };
    // The frame at t 2 has no Leg.L key, so without looping the leg holds its last key: time 5 is
    // past the end and still gives 90. Time -1 gives the first key. Between the keys the angle
    // grows evenly, so a quarter of the way is 90 * 0.25 = 22.5.
    for (const Case& c :
         std::vector<Case>{{0, 0}, {1, 90}, {0.5f, 45}, {0.25f, 22.5f}, {-1, 0}, {5, 90}}) {
        const glm::quat expected = EulerToQuat({c.degrees, 0, 0});
        EXPECT_LT(Angle(clip.SampleTrack(leg, clip.WrapTime(c.time)), expected), 0.01f)
            << "at " << c.time;
    }
}

TEST(AnimationClipTest, LoopRotationsWrapFromTheLastKeyToTheFirst) {
    const AnimationClip clip = Swing(true);
    const ClipTrack& leg = clip.tracks[0];
    // Between the last key (t 1, 90) and the wrap to the first (t 2 == t 0, 0 degrees).
    EXPECT_LT(Angle(clip.SampleTrack(leg, clip.WrapTime(1.5f)), EulerToQuat({45, 0, 0})), 0.01f);
    // Times outside the clip come back by whole lengths in either direction: 2.5 - 2 = 0.5 and
    // -0.5 + 2 = 1.5.
    EXPECT_NEAR(clip.WrapTime(2.5f), 0.5f, kTolerance);
    EXPECT_NEAR(clip.WrapTime(-0.5f), 1.5f, kTolerance);
}

TEST(AnimationClipTest, RootDeltaCountsWholeCyclesOfALoop) {
    const AnimationClip loop = Swing(true);
    EXPECT_NEAR(loop.RootDelta(0, 1).z, 1, kTolerance);
    // The root travels 1 along z each second, so this is 0.5 left in one cycle plus 0.5 in the
    // next. Subtracting the wrapped positions alone would give 0.5 - 1.5 = -1.
    EXPECT_NEAR(loop.RootDelta(1.5f, 2.5f).z, 1, kTolerance);  // across the wrap
    EXPECT_NEAR(loop.RootDelta(0, 6).z, 6, kTolerance);        // three cycles
    const AnimationClip once = Swing(false);
    // A clip that does not loop adds nothing past its length: from 1.5 to the end at 2 leaves 0.5.
    EXPECT_NEAR(once.RootDelta(1.5f, 4).z, 0.5f, kTolerance);  // stops at the end
}

TEST(AnimationClipTest, SampledPoseKeepsRootHeightButNotTravel) {
    auto skeleton = TinySkeleton();
    const AnimationClip clip = Swing(false);
    Pose pose;
    // The root key at t 1 is (0, 0.5, 1). The height belongs to the pose, while the forward part
    // is left out of it and is had from RootDelta instead.
    clip.Sample(*skeleton, 1, pose);
    EXPECT_NEAR(pose.rootPosition.y, 0.5f, kTolerance);
    EXPECT_NEAR(pose.rootPosition.z, 0, kTolerance);
}

TEST(AnimationClipTest, EventsFireOnceEachTimeTheirMomentPasses) {
    const AnimationClip loop = Swing(true);
    int fired = 0;
    loop.ForEachEvent(0, 0.4f, [&](const ClipEvent&) { ++fired; });
    EXPECT_EQ(fired, 0);
    loop.ForEachEvent(0.4f, 0.6f, [&](const ClipEvent& e) {
        ++fired;
        EXPECT_EQ(e.name, "step");
    });
    EXPECT_EQ(fired, 1);
    // The range is given in unwrapped time and may span several cycles. The count goes on from 1,
    // and these 4 seconds pass the event twice more.
    loop.ForEachEvent(0.6f, 4.6f, [&](const ClipEvent&) { ++fired; });
    EXPECT_EQ(fired, 3);  // 2.5 and 4.5
}

TEST(AnimationClipTest, MirroredClipReflectsThePoseThroughTheMidline) {
    auto skeleton = TinySkeleton();
    // The hips and leg turn about all three axes, so a wrong sign on one of them can show in the
    // bone positions. Only the root is keyed at t 1, so the other bones hold their angles.
    const AnimationClip clip = Clip(R"({"length": 1, "frames": [
        {"t": 0, "root": [0, 0, 0], "hips": [10, 25, 15], "Leg.L": [-30, 20, -40]},
        {"t": 1, "root": [-0.8, 0.2, 0.3]}]})",
                                    skeleton.get());
    const AnimationClip mirrored = clip.Mirrored(skeleton.get());
    Pose a, b;
    clip.Sample(*skeleton, 0.5f, a);
    mirrored.Sample(*skeleton, 0.5f, b);
    std::vector<glm::mat4> ma(skeleton->boneCount()), mb(skeleton->boneCount());
    ComputeModelMatrices(*skeleton, a, ma);
    ComputeModelMatrices(*skeleton, b, mb);
    for (int i = 0; i < skeleton->boneCount(); ++i) {
        // Column 3 of a model matrix is the bone's position. Bone i is compared with its partner
        // on the other side, since a reflection puts the left leg where the right one would be,
        // with x negated.
        const glm::vec3 p = ma[i][3];
        const glm::vec3 q = mb[skeleton->MirrorOf(i)][3];
        EXPECT_NEAR(q.x, -p.x, kTolerance) << skeleton->bones()[i].name;
        EXPECT_NEAR(q.y, p.y, kTolerance) << skeleton->bones()[i].name;
        EXPECT_NEAR(q.z, p.z, kTolerance) << skeleton->bones()[i].name;
    }
    EXPECT_NEAR(mirrored.RootDelta(0, 1).x, 0.8f, kTolerance);
}

TEST(AnimationClipTest, DamagedClipsNameTheKeyAndNeverCrash) {
    auto skeleton = TinySkeleton();
    struct Case {
        const char* json;
        // Part of the expected message, not the whole of it, so wording after the key can change
        // without breaking the case.
        const char* key;
    };
    // Each clip is broken in one way. The hips case with four numbers is read as a quaternion,
    // where three would be angles, and all zeros is no rotation.
    const std::vector<Case> cases = {
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"frames": []})", "missing \"length\""},
        {R"({"length": -1, "frames": []})", "length: must be above zero"},
        {R"({"length": 1, "frames": []})", "frames: needs at least one frame"},
        {R"({"length": 1, "frames": [{"t": 2}]})", "frames[0].t: outside"},
        {R"({"length": 1, "frames": [{"t": 0.5}, {"t": 0.5}]})", "frames[1].t: frame times"},
        {R"({"length": 1, "frames": [{"t": 0, "Tail": [0, 0, 0]}]})",
         "frames[0].Tail: no such bone"},
        {R"({"length": 1, "frames": [{"t": 0, "hips": [0, "x", 0]}]})", "frames[0].hips"},
        {R"({"length": 1, "frames": [{"t": 0, "hips": [0, 0, 0, 0]}]})", "zero quaternion"},
        {R"({"length": 1, "frames": [{"t": 0, "root": [1e9, 0, 0]}]})", "root[0]: number out"},
        {R"({"length": 1, "frames": [{"t": 0}], "events": [{"t": 0.2}]})", "events[0]: missing"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadClip(c.json, "animation/clips/broken", skeleton.get(), error)) << c.json;
        EXPECT_NE(error.find("animation/clips/broken: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine::test
