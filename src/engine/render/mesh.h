#pragma once
// Triangles on the CPU, uploaded to the GPU the first time they are drawn and again after a
// change. Each sub-mesh (a range of the indices) is drawn with the material of its index.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bounds.h"
#include "engine/render/gl_handle.h"

namespace engine {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

// Up to four bones per vertex for skinned meshes; weights in 1/255ths, summing to 255.
struct SkinWeight {
    glm::u8vec4 bones{0};
    glm::u8vec4 weights{255, 0, 0, 0};
};

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class Mesh {
  public:
    explicit Mesh(std::string name = "mesh") : name(std::move(name)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<Vertex>& vertices() const;
    const std::vector<uint32_t>& indices() const { return _indices; }
    const Bounds& bounds() const;
    int triangleCount() const { return static_cast<int>(_indices.size() / 3); }

    void SetVertices(std::vector<Vertex> vertices);
    // Triangles. No sub-meshes means one covering every index. A mesh whose indices reach
    // past its vertices draws nothing (with a warning).
    void SetIndices(std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});
    // For a mesh that changes every frame (cloth): edit in place, then say so. Same-sized
    // changes reuse the GPU buffer.
    std::vector<Vertex>& EditVertices() { return _vertices; }
    void VerticesChanged();
    // As VerticesChanged, for a mesh whose normals follow its positions: smooth normals are
    // recalculated when the vertices are next read or drawn, not at every change (a cloth
    // moves every step, whether drawn or not).
    void PositionsChanged();
    // Called before the vertices or bounds are read or drawn, for a mesh whose owner puts off
    // its changes until someone looks (a cloth's steps). Null for none.
    void SetRefresh(std::function<void()> refresh) { _refresh = std::move(refresh); }
    // One per vertex for a mesh drawn skinned; empty for a rigid one. A count that differs
    // from the vertices' leaves the mesh unskinned.
    const std::vector<SkinWeight>& skinWeights() const { return _skinWeights; }
    void SetSkinWeights(std::vector<SkinWeight> weights);
    bool skinned() const {
        return !_skinWeights.empty() && _skinWeights.size() == _vertices.size();
    }
    // Smooth normals from the triangles, shared vertices averaged.
    void RecalculateNormals();

    int subMeshCount() const;
    // Out-of-range indices give an empty sub-mesh.
    SubMesh subMesh(int index) const;

    // Renderer side: binds the vertex array, uploading first if needed; false when there is
    // nothing to draw.
    bool Bind() const;
    // Binds the given vertex array (an instanced renderer's own) and points its attributes
    // 0 to 3 (and the skin's, kSkinBonesAttribute on) and its indices at this mesh's buffers.
    // Uploads first if needed.
    bool BindBuffersInto(uint32_t vertexArray) const;

  private:
    void RecalculateBounds();
    void ComputeNormals() const;
    // Brings in put-off changes and normals.
    void Refresh() const;
    bool Upload() const;
    void SetAttributes() const;

    mutable std::vector<Vertex> _vertices;  // normals filled in lazily, see PositionsChanged
    mutable bool _normalsStale = false;
    std::function<void()> _refresh;
    std::vector<uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    std::vector<SkinWeight> _skinWeights;
    Bounds _bounds;
    uint64_t _version = 1;

    mutable gl::Handle _vertexArray{gl::Handle::Kind::VertexArray};
    mutable gl::Handle _vertexBuffer{gl::Handle::Kind::Buffer};
    mutable gl::Handle _indexBuffer{gl::Handle::Kind::Buffer};
    mutable gl::Handle _skinBuffer{gl::Handle::Kind::Buffer};
    mutable uint64_t _uploadedVersion = 0;
    mutable size_t _uploadedVertexCount = 0;
    mutable size_t _uploadedIndexCount = 0;
    mutable bool _indicesChanged = true;
    mutable bool _warnedBadIndices = false;
    uint32_t _maxIndex = 0;
};

// Vertex attribute locations of the skin weights, clear of the instanced renderer's.
constexpr unsigned kSkinBonesAttribute = 9;
constexpr unsigned kSkinWeightsAttribute = 10;

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace engine
