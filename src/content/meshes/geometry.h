#pragma once
// A mesh being put together on the CPU: the stadium builders append flat-shaded pieces to it
// and turn it into an engine mesh at the end. Front faces wind so that cross(b - a, c - a)
// points out of the solid, as the engine's builders do.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace Meshes {

class MeshData {
  public:
    std::vector<engine::Vertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t vertexCount() const { return static_cast<uint32_t>(vertices.size()); }

    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv,
                       const glm::vec4& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Wound so that its face points along outward.
    void AddTriangleFacing(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward);
    // Corners bottom-left, top-left, top-right, bottom-right as seen from the front (normal
    // cross(c1 - c0, c2 - c0)); the uv rectangle then shows upright, unmirrored.
    void AddQuad(const glm::vec3 (&corners)[4], const glm::vec4& color,
                 const glm::vec2& uvMin = glm::vec2(0), const glm::vec2& uvMax = glm::vec2(1));
    // The same, the corners' order turned round if need be so that the face looks along
    // outward.
    void AddQuadFacing(const glm::vec3 (&corners)[4], const glm::vec3& outward,
                       const glm::vec4& color);
    // A solid of six four-sided faces: corners 0-3 the bottom and 4-7 the top above them, each
    // four ordered so that cross(c1 - c0, c3 - c0) points up. The bottom is left out when open.
    void AddHexahedron(const glm::vec3 (&corners)[8], const glm::vec4& color,
                       bool openBottom = false);
    void AddBox(const glm::vec3& min, const glm::vec3& max, const glm::vec4& color,
                bool openBottom = false);
    // A closed tube from a to b with an elliptic section: radius.x along across (made
    // perpendicular to the axis), radius.y along the third direction.
    void AddTube(const glm::vec3& a, const glm::vec3& b, const glm::vec2& radius,
                 const glm::vec3& across, int segments, const glm::vec4& color);
    void AddSphere(const glm::vec3& centre, float radius, int segments, int rings,
                   const glm::vec4& color);
    // A flat disc facing +y.
    void AddDisc(const glm::vec3& centre, float radius, int segments, const glm::vec4& color);
    // Another piece, carried by the matrix (which must not mirror).
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1));

    // Where the next sub-mesh starts: sub-mesh k covers the indices between mark k and k + 1.
    void MarkSubMesh() { _marks.push_back(static_cast<uint32_t>(indices.size())); }
    engine::MeshRef ToMesh(std::string name) const;

  private:
    std::vector<uint32_t> _marks;
};

// An empty engine mesh, what the builders give for sizes that make no sense.
engine::MeshRef EmptyMesh(std::string name);

// True when every value is finite and greater than zero.
bool Positive(std::initializer_list<float> values);

}  // namespace Meshes
