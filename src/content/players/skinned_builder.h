#pragma once
// Putting a skinned mesh together: pieces built as plain geometry, each appended with a rule
// that gives every vertex its bones from its rest position, plus the shapes a body is made of.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/meshes/geometry.h"
#include "content/players/body_proportions.h"
#include "engine/render/mesh.h"

namespace Players {

using Weighting = std::function<engine::SkinWeight(const glm::vec3& restPosition)>;

// Moved by one bone.
Weighting Rigid(int bone);
// Shared by two bones across a joint: all `from` on its side of the plane through joint
// perpendicular to axis, all `to` past it, blended smoothly within halfWidth of it.
Weighting Blend(int from, int to, const glm::vec3& joint, const glm::vec3& axis, float halfWidth);

class SkinnedMeshData {
  public:
    void Add(const Meshes::MeshData& piece, const Weighting& weighting);
    void MarkSubMesh() { _data.MarkSubMesh(); }
    engine::MeshRef ToMesh(std::string name) const;

  private:
    Meshes::MeshData _data;
    std::vector<engine::SkinWeight> _weights;
};

// Texture coordinates of a column's vertex from how far round (0 to 1, from the -x side past
// the front, +x side and back) and how far down (0 at the first section, 1 at the last).
using ColumnUv = std::function<glm::vec2(float around, float down)>;

// A smooth vertical tube through horizontal elliptic sections, listed top to bottom, centred
// on the vertical through centre (only its x and z count). Caps close the ends when asked.
Meshes::MeshData Column(std::span<const body::Section> sections, const glm::vec3& centre,
                        int segments, const glm::vec4& color, const ColumnUv& uv = nullptr,
                        bool capTop = false, bool capBottom = false);
// An ellipsoid; with a depth function (of how far round, as for columns) only the part from
// the crown down to that fraction of the way to the bottom.
Meshes::MeshData Egg(const glm::vec3& centre, const glm::vec3& radius, int segments, int rings,
                     const glm::vec4& color,
                     const std::function<float(float around)>& depth = nullptr);

}  // namespace Players
