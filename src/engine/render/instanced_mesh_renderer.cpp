/*
 * Draws many copies of a mesh by keeping their poses, colours and values in a GPU buffer read once
 * per instance. Edits only mark what changed, either everything or a short list of indices.
 * CollectDraws then calls Upload, which builds the vertex array if needed, refreshes the buffer
 * and the bounds, and lets one item per non-empty sub-mesh be emitted.
 */
#include "engine/render/instanced_mesh_renderer.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>

namespace engine {

void InstancedMeshRenderer::SetInstances(std::vector<Instance> instances) {
    _instances = std::move(instances);
    InstancesChanged();
}

void InstancedMeshRenderer::InstancesChanged() {
    _changed = true;
    // A whole upload covers the single changes noted so far.
    _changedIndices.clear();
}

void InstancedMeshRenderer::InstanceChanged(size_t index) {
    // Nothing needs noting when a whole upload is already due or the index is out of range.
    if (_changed || index >= _instances.size()) return;
    // Past this share one upload of everything is cheaper than many small ones.
    if (_changedIndices.size() >= _instances.size() / 8) {
        InstancesChanged();
        return;
    }
    _changedIndices.push_back(static_cast<uint32_t>(index));
}

void InstancedMeshRenderer::CollectDraws(const RenderView&, std::vector<DrawItem>& out) {
    // Upload comes last because it needs a mesh and at least one instance.
    if (!mesh || !material || _instances.empty() || !Upload()) return;
    const glm::mat4 model = transform().renderToWorld();
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
        const SubMesh range = mesh->subMesh(i);
        if (range.indexCount == 0) continue;
        DrawItem& item = out.emplace_back();
        item.mesh = mesh.get();
        item.range = range;
        item.material = material.get();
        item.model = model;
        // The box spans the instances together, so culling keeps or drops the whole group.
        item.worldBounds = _localBounds.Transformed(model);
        item.vertexArray = _vertexArray.id();
        item.instanceCount = static_cast<int>(_instances.size());
        item.castShadows = castShadows;
    }
}

bool InstancedMeshRenderer::Upload() {
    // A new context or another mesh makes the array's recorded buffers useless, so it is built
    // again.
    const bool fresh = !_vertexArray.live() || _arrayMesh != mesh.get();
    if (fresh) {
        _vertexArray.Reset();
        if (!mesh->BindBuffersInto(_vertexArray.Make())) {
            _vertexArray.Reset();
            return false;
        }
        _arrayMesh = mesh.get();
        // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
        // buffer must be bound before the attributes are described.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Make());
        constexpr auto kStride = static_cast<GLsizei>(sizeof(Instance));
        // A matrix attribute fills four locations in a row, 4 to 7 here, with one 16-byte column
        // in each.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(4 + column);
            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, kStride,
                                  reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
            // A divisor of 1 moves to the next value per instance instead of per vertex.
            glVertexAttribDivisor(4 + column, 1);
        }
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(Instance, color)));
        glVertexAttribDivisor(8, 1);
        glEnableVertexAttribArray(9);
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(Instance, data)));
        glVertexAttribDivisor(9, 1);
        _changed = true;
        // The instance buffer may be new and have no storage. A count of 0 differs from the
        // non-empty list, which leads to glBufferData below.
        _uploadedCount = 0;
    } else if (!mesh->Bind()) {
        // The mesh may have changed since the array was built; Bind uploads it.
        return false;
    }
    // A list that grew or shrank goes up whole.
    if (_uploadedCount != _instances.size()) _changed = true;
    if (!_changed) {
        UploadChangedInstances();
        return true;
    }
    _changedIndices.clear();
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.id());
    const auto bytes = static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance));
    // With the same count the existing storage fits and is overwritten; otherwise it is allocated
    // anew at the new size.
    if (_uploadedCount == _instances.size()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _instances.data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, bytes, _instances.data(), GL_DYNAMIC_DRAW);
        _uploadedCount = _instances.size();
    }
    // Starting again from the first instance lets the box shrink, which partial uploads cannot do.
    _localBounds = mesh->bounds().Transformed(_instances.front().transform);
    for (const Instance& instance : _instances) {
        _localBounds.Encapsulate(mesh->bounds().Transformed(instance.transform));
    }
    _changed = false;
    return true;
}

void InstancedMeshRenderer::UploadChangedInstances() {
    if (_changedIndices.empty()) return;
    std::sort(_changedIndices.begin(), _changedIndices.end());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.id());
    // Neighbours go up together.
    for (size_t first = 0; first < _changedIndices.size();) {
        size_t last = first;
        // The sorted list may hold duplicates, so the test accepts an equal index as well as the
        // next one: 3, 4, 4, 7 goes up as 3 to 4 and then 7.
        while (last + 1 < _changedIndices.size() &&
               _changedIndices[last + 1] <= _changedIndices[last] + 1) {
            ++last;
        }
        const uint32_t from = _changedIndices[first], to = _changedIndices[last];
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(from * sizeof(Instance)),
                        static_cast<GLsizeiptr>((to - from + 1) * sizeof(Instance)),
                        &_instances[from]);
        // The box only grows here. It may stay larger than needed after an instance moves inwards,
        // until the next whole upload.
        for (size_t i = first; i <= last; ++i) {
            _localBounds.Encapsulate(
                mesh->bounds().Transformed(_instances[_changedIndices[i]].transform));
        }
        first = last + 1;
    }
    _changedIndices.clear();
}

}  // namespace engine
