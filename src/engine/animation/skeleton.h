#pragma once
// A bone hierarchy with its rest pose. Bones are listed parents first, so one pass in order
// turns local poses into model space.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Bone {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    glm::vec3 restPosition{0};
    glm::quat restRotation{1, 0, 0, 0};
};

class Skeleton {
  public:
    // Bones must come parents first; names are unique. Bones whose names end in ".L" and ".R"
    // are each other's mirror images.
    explicit Skeleton(std::vector<Bone> bones);

    const std::vector<Bone>& bones() const { return _bones; }
    int boneCount() const { return static_cast<int>(_bones.size()); }
    // -1 when there is no such bone.
    int FindBone(std::string_view name) const;
    // The bone on the other side of the body; the bone itself on the midline.
    int MirrorOf(int bone) const { return _mirror[bone]; }
    // Model-space rest matrices, inverted: what turns a rest-pose vertex into bone space.
    const std::vector<glm::mat4>& inverseBind() const { return _inverseBind; }
    bool SameBonesAs(const Skeleton& other) const;

  private:
    std::vector<Bone> _bones;
    std::vector<int> _mirror;
    std::vector<glm::mat4> _inverseBind;
};

using SkeletonRef = std::shared_ptr<const Skeleton>;

// "Foot.L" <-> "Foot.R"; other names unchanged.
std::string MirrorBoneName(std::string_view name);

}  // namespace engine
