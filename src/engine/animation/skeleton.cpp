/*
 * Derives a skeleton's lookup tables once, in the constructor, from a bone list ordered parents
 * first. One pass accumulates model matrices and stores their inverses; a second finds each bone's
 * mirror by swapping the side suffix and searching for that name. Both tables are indexed like the
 * bone list.
 */
#include "engine/animation/skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::string MirrorBoneName(std::string_view name) {
    std::string mirrored(name);
    if (mirrored.ends_with(".L")) {
        mirrored.back() = 'R';
    } else if (mirrored.ends_with(".R")) {
        mirrored.back() = 'L';
    }
    return mirrored;
}

Skeleton::Skeleton(std::vector<Bone> bones) : _bones(std::move(bones)) {
    std::vector<glm::mat4> model(_bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        const Bone& bone = _bones[i];
        glm::mat4 local =
            glm::translate(glm::mat4(1), bone.restPosition) * glm::mat4_cast(bone.restRotation);
        model[i] = bone.parent >= 0 ? model[bone.parent] * local : local;
        _inverseBind.push_back(glm::inverse(model[i]));
    }
    for (size_t i = 0; i < _bones.size(); ++i) {
        const int mirror = FindBone(MirrorBoneName(_bones[i].name));
        // A bone without a counterpart maps to itself, so a "Foot.L" with no "Foot.R" yields its
        // own index.
        _mirror.push_back(mirror >= 0 ? mirror : static_cast<int>(i));
    }
}

int Skeleton::FindBone(std::string_view name) const {
    for (size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Skeleton::SameBonesAs(const Skeleton& other) const {
    if (_bones.size() != other._bones.size()) return false;
    for (size_t i = 0; i < _bones.size(); ++i) {
        // Only names and parents count; skeletons with different rest poses can still match.
        if (_bones[i].name != other._bones[i].name || _bones[i].parent != other._bones[i].parent)
            return false;
    }
    return true;
}

}  // namespace engine
