#pragma once
// A keyframed clip: local rotations per bone (relative to the bone's rest rotation), the root's
// position over time and named events. The root's ground motion (x, z) is root motion that
// the animator extracts; its height stays in the pose.
//
// Rotations of a looping clip wrap from the last key back to the first; root keys never
// wrap, so a loop's root may travel (its per-cycle motion is the last key minus the first).

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/pose.h"
#include "engine/animation/skeleton.h"

namespace engine {

struct RotationKey {
    float time = 0;
    glm::quat rotation{1, 0, 0, 0};
};

struct PositionKey {
    float time = 0;
    glm::vec3 position{0};
};

struct ClipTrack {
    std::string bone;
    int boneIndex = -1;  // in the skeleton the clip was read for; -1 when read without one
    std::vector<RotationKey> keys;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

class AnimationClip {
  public:
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<PositionKey> root;
    std::vector<ClipEvent> events;

    // Clip time of an unwrapped time: wrapped for loops, clamped otherwise.
    float WrapTime(float time) const;
    glm::quat SampleTrack(const ClipTrack& track, float time) const;
    glm::vec3 SampleRoot(float time) const;
    // Root motion between two unwrapped times, counting whole cycles of a loop.
    glm::vec3 RootDelta(float from, float to) const;
    // The skeleton's rest pose with the tracked bones turned and the root raised.
    void Sample(const Skeleton& skeleton, float time, Pose& pose) const;

    // Events whose time falls in [from, to) of unwrapped time, every cycle for loops.
    template <typename Callback>
    void ForEachEvent(float from, float to, Callback&& callback) const;

    // Reflected through the body's midline (x = 0): left and right bones swap.
    AnimationClip Mirrored(const Skeleton* skeleton) const;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

template <typename Callback>
void AnimationClip::ForEachEvent(float from, float to, Callback&& callback) const {
    if (events.empty() || !(to > from)) return;
    if (!loop) {
        for (const ClipEvent& e : events) {
            if (e.time >= from && e.time < to) callback(e);
        }
        return;
    }
    const float cycleFrom = std::floor(from / length);
    const float cycleTo = std::floor(to / length);
    for (float cycle = cycleFrom; cycle <= cycleTo; ++cycle) {
        for (const ClipEvent& e : events) {
            const float t = cycle * length + e.time;
            if (t >= from && t < to) callback(e);
        }
    }
}

}  // namespace engine
