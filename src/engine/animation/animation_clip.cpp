/*
 * Turns a clip and a time into rotations, root positions and whole poses. FindSegment picks the
 * two keys around a time, and the samplers blend between them; Sample builds a pose from the
 * samplers, while RootDelta gives the root's travel between two times. The samplers expect clip
 * time, so callers with a running time pass it through WrapTime first, whereas RootDelta wraps for
 * itself.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Index of the key before time and the fraction towards the next one; with cyclic keys the
// segment after the last key leads back to the first at time length.
struct Segment {
    size_t from = 0;
    size_t to = 0;
    float fraction = 0;
};

template <typename Key>
Segment FindSegment(const std::vector<Key>& keys, float time, float length, bool cyclic) {
    const size_t count = keys.size();
    // Both indexes are 0 here even for an empty list, so callers must turn away empty keys before
    // indexing with the result.
    if (count < 2) return {};
    // The binary search relies on keys sorted by ascending time.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const auto i = static_cast<size_t>(next - keys.begin());
    if (i == 0 || i == count) {
        if (!cyclic) return i == 0 ? Segment{0, 0, 0} : Segment{count - 1, count - 1, 0};
        // The closing segment is laid out around the time asked for. With keys at 0.2 and 0.8 and
        // length 1, time 0.9 runs from 0.8 to 1.2, fraction 0.25; time 0.1 runs from -0.2 to 0.2,
        // fraction 0.75.
        const float start = keys[count - 1].time - (i == 0 ? length : 0);
        const float span = keys[0].time + (i == 0 ? 0 : length) - start;
        return {count - 1, 0, span > 0 ? (time - start) / span : 0};
    }
    const float span = keys[i].time - keys[i - 1].time;
    return {i - 1, i, span > 0 ? (time - keys[i - 1].time) / span : 0};
}

// Reflection through x = 0 keeps turns about x and reverses those about y and z, so 30 degrees
// about y becomes -30.
glm::quat MirrorRotation(const glm::quat& q) {
    return {q.w, q.x, -q.y, -q.z};
}

}  // namespace

float AnimationClip::WrapTime(float time) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(time, 0.0f, length);
    float wrapped = std::fmod(time, length);
    // fmod keeps the sign of its input: with length 1, -0.25 stays -0.25 and is moved to 0.75.
    if (wrapped < 0) wrapped += length;
    return wrapped;
}

glm::quat AnimationClip::SampleTrack(const ClipTrack& track, float time) const {
    if (track.keys.empty()) return {1, 0, 0, 0};
    const Segment s = FindSegment(track.keys, time, length, loop);
    return Slerp(track.keys[s.from].rotation, track.keys[s.to].rotation, s.fraction);
}

glm::vec3 AnimationClip::SampleRoot(float time) const {
    if (root.empty()) return glm::vec3(0);
    const Segment s = FindSegment(root, time, length, false);
    return glm::mix(root[s.from].position, root[s.to].position, s.fraction);
}

glm::vec3 AnimationClip::RootDelta(float from, float to) const {
    if (root.size() < 2 || length <= 0) return glm::vec3(0);
    // Wrapped samples alone would jump back at the loop point. With length 1 and a root going
    // evenly from z 0 to 2, 0.75 to 1.25 samples 1.0 - 1.5 = -0.5... plus one cycle of 2, so the
    // cycle term restores the forward motion.
    glm::vec3 delta = SampleRoot(WrapTime(to)) - SampleRoot(WrapTime(from));
    if (loop) {
        const float cycles = std::floor(to / length) - std::floor(from / length);
        delta += cycles * (root.back().position - root.front().position);
    }
    return delta;
}

void AnimationClip::Sample(const Skeleton& skeleton, float time, Pose& pose) const {
    pose.Reset(skeleton);
    const auto& bones = skeleton.bones();
    for (const ClipTrack& track : tracks) {
        if (track.boneIndex < 0 || track.boneIndex >= static_cast<int>(bones.size())) continue;
        pose.rotations[track.boneIndex] =
            bones[track.boneIndex].restRotation * SampleTrack(track, time);
    }
    // Only the height is added; x and z reach the owner through RootDelta and would count twice if
    // they were posed too.
    pose.rootPosition.y += SampleRoot(time).y;
}

AnimationClip AnimationClip::Mirrored(const Skeleton* skeleton) const {
    AnimationClip mirrored = *this;
    for (ClipTrack& track : mirrored.tracks) {
        track.bone = MirrorBoneName(track.bone);
        if (skeleton && track.boneIndex >= 0) track.boneIndex = skeleton->MirrorOf(track.boneIndex);
        for (RotationKey& key : track.keys) key.rotation = MirrorRotation(key.rotation);
    }
    for (PositionKey& key : mirrored.root) key.position.x = -key.position.x;
    return mirrored;
}

}  // namespace engine
