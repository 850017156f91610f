#pragma once
// A pose: one local rotation per bone and the root's local position. Blending mixes poses
// without allocating, so the animator can run it every frame.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/skeleton.h"

namespace engine {

struct Pose {
    std::vector<glm::quat> rotations;
    glm::vec3 rootPosition{0};

    // The skeleton's rest pose; allocates only when the bone count changes.
    void Reset(const Skeleton& skeleton);
};

// Spherical interpolation along the shorter arc.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Normalised linear interpolation along the shorter arc: cheap, and close enough for blends.
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);

// into = mix(into, other, weight) for the bones whose mask entry is non-zero (all bones when
// mask is empty). The root position follows bone 0's mask entry.
void BlendPose(Pose& into, const Pose& other, float weight, const std::vector<uint8_t>& mask = {});

// Bone-to-model matrices of the pose; out must already hold one matrix per bone.
void ComputeModelMatrices(const Skeleton& skeleton, const Pose& pose, std::vector<glm::mat4>& out);

}  // namespace engine
