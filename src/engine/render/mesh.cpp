/*
 * Keeps a triangle mesh on the CPU and mirrors it into GL buffers on demand. Setters change the
 * CPU copy and raise _version; Bind and BindBuffersInto go through Upload, which compares that
 * version with the uploaded one to decide whether to send data again. Reading vertices or bounds,
 * and uploading, first pass through Refresh, which runs the owner's callback and then fills in
 * stale normals. Edits made in place stay unseen by the GPU until VerticesChanged or
 * PositionsChanged is called.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>

#include "engine/log.h"

namespace engine {

const std::vector<Vertex>& Mesh::vertices() const {
    Refresh();
    return _vertices;
}

const Bounds& Mesh::bounds() const {
    Refresh();
    return _bounds;
}

// The given normals are taken as final, so a pending recalculation is dropped.
void Mesh::SetVertices(std::vector<Vertex> vertices) {
    _vertices = std::move(vertices);
    _normalsStale = false;
    VerticesChanged();
}

void Mesh::SetIndices(std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
    _indices = std::move(indices);
    // Drops a trailing partial triangle: 8 indices become 6.
    _indices.resize(_indices.size() / 3 * 3);
    _subMeshes = std::move(subMeshes);
    // Kept so that Upload can check the range with one comparison instead of scanning the indices
    // at each draw.
    _maxIndex = _indices.empty() ? 0 : *std::max_element(_indices.begin(), _indices.end());
    _indicesChanged = true;
    _warnedBadIndices = false;
    ++_version;
}

void Mesh::SetSkinWeights(std::vector<SkinWeight> weights) {
    _skinWeights = std::move(weights);
    ++_version;
}

void Mesh::VerticesChanged() {
    RecalculateBounds();
    _warnedBadIndices = false;
    ++_version;
}

// Bounds are recalculated at once; only the normals wait for Refresh.
void Mesh::PositionsChanged() {
    _normalsStale = true;
    VerticesChanged();
}

void Mesh::Refresh() const {
    // Runs before the stale test because the callback may itself call PositionsChanged. It should
    // edit through EditVertices: vertices() would lead back here.
    if (_refresh) _refresh();
    if (!_normalsStale) return;
    _normalsStale = false;
    // No version change is needed: PositionsChanged already raised it when it marked the normals
    // stale.
    ComputeNormals();
}

void Mesh::RecalculateNormals() {
    _normalsStale = false;
    ComputeNormals();
    ++_version;
}

void Mesh::ComputeNormals() const {
    for (Vertex& v : _vertices) v.normal = glm::vec3(0);
    for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
        // Normals can be computed before Upload has rejected bad indices, so a triangle reaching
        // past the vertices is skipped here.
        if (std::max({_indices[i], _indices[i + 1], _indices[i + 2]}) >= _vertices.size()) continue;
        Vertex& a = _vertices[_indices[i]];
        Vertex& b = _vertices[_indices[i + 1]];
        Vertex& c = _vertices[_indices[i + 2]];
        // Unnormalised: larger triangles weigh more.
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (Vertex& v : _vertices) {
        const float length = glm::length(v.normal);
        // A vertex in no triangle, or whose triangles cancel out or have no area, has a zero sum
        // that cannot be normalised; it points up instead.
        v.normal = length > 0 ? v.normal / length : glm::vec3(0, 1, 0);
    }
}

int Mesh::subMeshCount() const {
    return _subMeshes.empty() ? 1 : static_cast<int>(_subMeshes.size());
}

SubMesh Mesh::subMesh(int index) const {
    const auto total = static_cast<uint32_t>(_indices.size());
    if (_subMeshes.empty()) return index == 0 ? SubMesh{0, total} : SubMesh{};
    if (index < 0 || index >= static_cast<int>(_subMeshes.size())) return {};
    SubMesh range = _subMeshes[static_cast<size_t>(index)];
    // Clamping the start first keeps total - indexStart from wrapping below zero. With 12 indices,
    // a range of start 9 and count 6 becomes 9 and 3; one starting at 20 becomes 12 and 0.
    range.indexStart = std::min(range.indexStart, total);
    range.indexCount = std::min(range.indexCount, total - range.indexStart) / 3 * 3;
    return range;
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starts from a real vertex, as a box grown from zero would take in the origin too.
    _bounds = {_vertices.front().position, _vertices.front().position};
    for (const Vertex& v : _vertices) _bounds.Encapsulate(v.position);
}

bool Mesh::Upload() const {
    if (_indices.empty() || _vertices.empty()) return false;
    // Has to precede the version test below, since the callback may change the mesh and raise
    // _version.
    Refresh();
    if (_maxIndex >= _vertices.size()) {
        if (!_warnedBadIndices) {
            log::Warning("mesh \"" + name + "\" has indices past its " +
                         std::to_string(_vertices.size()) + " vertices; not drawn");
            _warnedBadIndices = true;
        }
        return false;
    }
    const bool fresh = !_vertexBuffer.live();
    if (!fresh && _uploadedVersion == _version) return true;

    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Make());
    const auto vertexBytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex));
    // With an unchanged vertex count the existing storage is overwritten; any other count
    // allocates anew.
    if (!fresh && _uploadedVertexCount == _vertices.size()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, _vertices.data());
    } else {
        // A mesh that changed once is likely to change again.
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, _vertices.data(),
                     _uploadedVersion == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
        _uploadedVertexCount = _vertices.size();
    }
    // Weights that arrive after the first upload still need their attributes pointed.
    const bool newSkin = skinned() && !_skinBuffer.live();
    if (skinned()) {
        glBindBuffer(GL_ARRAY_BUFFER, _skinBuffer.Make());
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(_skinWeights.size() * sizeof(SkinWeight)),
                     _skinWeights.data(), GL_STATIC_DRAW);
    }
    if (fresh || _indicesChanged) {
        // Through the mesh's own vertex array: the element binding belongs to the array.
        glBindVertexArray(_vertexArray.Make());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Make());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)), _indices.data(),
                     GL_STATIC_DRAW);
        _uploadedIndexCount = _indices.size();
        _indicesChanged = false;
    }
    // Attribute pointers live in the vertex array and survive new data in the same buffers, so
    // they are set only when a buffer first appears.
    if (fresh || newSkin) {
        glBindVertexArray(_vertexArray.Make());
        SetAttributes();
    }
    _uploadedVersion = _version;
    return true;
}

bool Mesh::Bind() const {
    // Upload binds the array itself when it has to build it.
    if (!Upload()) return false;
    glBindVertexArray(_vertexArray.id());
    return true;
}

bool Mesh::BindBuffersInto(GLuint vertexArray) const {
    if (!Upload()) return false;
    // Bound after Upload, which may leave the mesh's own vertex array bound.
    glBindVertexArray(vertexArray);
    SetAttributes();
    return true;
}

// Writes into whichever vertex array is bound. Each pointer captures the GL_ARRAY_BUFFER bound at
// that moment, so a buffer has to be bound before its attributes are described.
void Mesh::SetAttributes() const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.id());
    constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 2, offsetof(Vertex, uv));
    attribute(3, 4, offsetof(Vertex, color));
    if (_skinBuffer.live()) {
        glBindBuffer(GL_ARRAY_BUFFER, _skinBuffer.id());
        constexpr auto kSkinStride = static_cast<GLsizei>(sizeof(SkinWeight));
        glEnableVertexAttribArray(kSkinBonesAttribute);
        // Not normalised: bone 7 reaches the shader as 7.0.
        glVertexAttribPointer(kSkinBonesAttribute, 4, GL_UNSIGNED_BYTE, GL_FALSE, kSkinStride,
                              reinterpret_cast<const void*>(offsetof(SkinWeight, bones)));
        glEnableVertexAttribArray(kSkinWeightsAttribute);
        // Normalised: a weight of 255 reaches the shader as 1.0.
        glVertexAttribPointer(kSkinWeightsAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, kSkinStride,
                              reinterpret_cast<const void*>(offsetof(SkinWeight, weights)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.id());
}

}  // namespace engine
