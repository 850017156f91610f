/*
 * Fills poses from a skeleton, blends them and turns them into matrices. Reset sizes a pose and
 * gives it the rest values, BlendPose then mixes others into it in place, and ComputeModelMatrices
 * chains the local transforms down the hierarchy. Bone 0 takes its position from the pose, while
 * the other bones keep their rest offsets.
 */
#include "engine/animation/pose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Pose::Reset(const Skeleton& skeleton) {
    const auto& bones = skeleton.bones();
    rotations.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) rotations[i] = bones[i].restRotation;
    rootPosition = bones.empty() ? glm::vec3(0) : bones[0].restPosition;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    // A quaternion and its negation are the same rotation; flipping one when the dot product is
    // negative avoids the long way round.
    glm::quat to = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, to, t));
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat to = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1 - t) + to * t);
}

void BlendPose(Pose& into, const Pose& other, float weight, const std::vector<uint8_t>& mask) {
    if (weight <= 0) return;
    const size_t count = std::min(into.rotations.size(), other.rotations.size());
    const bool masked = !mask.empty();
    for (size_t i = 0; i < count; ++i) {
        // Bones past the end of a short mask are left alone: with three entries, bone 3 keeps its
        // rotation.
        if (masked && (i >= mask.size() || mask[i] == 0)) continue;
        into.rotations[i] =
            weight >= 1 ? other.rotations[i] : Nlerp(into.rotations[i], other.rotations[i], weight);
    }
    if (!masked || mask[0] != 0) {
        into.rootPosition = glm::mix(into.rootPosition, other.rootPosition, glm::min(weight, 1.0f));
    }
}

void ComputeModelMatrices(const Skeleton& skeleton, const Pose& pose, std::vector<glm::mat4>& out) {
    const auto& bones = skeleton.bones();
    for (size_t i = 0; i < bones.size() && i < out.size(); ++i) {
        const glm::vec3 position = i == 0 ? pose.rootPosition : bones[i].restPosition;
        glm::mat4 local = glm::mat4_cast(pose.rotations[i]);
        local[3] = glm::vec4(position, 1);
        // Relies on parents coming first, so the parent's entry in out is already in model space.
        out[i] = bones[i].parent >= 0 ? out[bones[i].parent] * local : local;
    }
}

}  // namespace engine
