#pragma once
// Small skeletons, clips and controllers written inline, so the animator tests do not depend on
// the game's content.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/clip_reader.h"
#include "engine/animation/controller_reader.h"
#include "engine/animation/skeleton_reader.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace engine::test {

// A root, a hip bone one metre up, and a one-metre leg on each side.
inline const char* kTinySkeleton = R"({"bones": [
    {"name": "root"},
    {"name": "hips", "parent": "root", "position": [0, 1, 0]},
    {"name": "Leg.L", "parent": "hips", "position": [-0.2, 0, 0]},
    {"name": "Foot.L", "parent": "Leg.L", "position": [0, -1, 0]},
    {"name": "Leg.R", "parent": "hips", "position": [0.2, 0, 0]},
    {"name": "Foot.R", "parent": "Leg.R", "position": [0, -1, 0]}]})";

inline SkeletonRef TinySkeleton() {
    std::string error;
    auto skeleton = ReadSkeleton(kTinySkeleton, "tiny", error);
    EXPECT_TRUE(skeleton) << error;
    return std::make_shared<const Skeleton>(std::move(*skeleton));
}

inline AnimationClip Clip(const std::string& json, const Skeleton* skeleton) {
    std::string error;
    auto clip = ReadClip(json, "clip", skeleton, error);
    EXPECT_TRUE(clip) << error;
    return clip ? *clip : AnimationClip{};
}

// A controller over inline clips: clip names in the controller are keys of `clips`.
inline std::optional<AnimatorController> InlineController(
    const std::string& json, const std::map<std::string, std::string>& clips, SkeletonRef skeleton,
    std::string& error) {
    SkeletonLoader skeletons = [skeleton](const std::string&, std::string&) { return skeleton; };
    ClipLoader loader = [&clips](const std::string& name, bool mirror, const SkeletonRef& s,
                                 std::string& problem) -> AnimationClipRef {
        auto found = clips.find(name);
        if (found == clips.end()) {
            problem = name + ": file not found";
            return nullptr;
        }
        auto clip = ReadClip(found->second, name, s.get(), problem);
        if (!clip) return nullptr;
        return std::make_shared<const AnimationClip>(mirror ? clip->Mirrored(s.get())
                                                            : std::move(*clip));
    };
    return ReadController(json, "controller", skeletons, loader, error);
}

// A body with an animator in a scene of its own.
struct Body {
    explicit Body(SkeletonRef skeleton) : scene("animation-test") {
        object = scene.CreateObject("body");
        animator = object->AddComponent<Animator>(std::move(skeleton));
    }
    Scene scene;
    Object* object = nullptr;
    Animator* animator = nullptr;
};

}  // namespace engine::test
