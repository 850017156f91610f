#pragma once
// One mesh drawn many times in one call (a stand of spectators): each instance has its own
// pose, relative to the object, a colour that multiplies the material's, and four values a
// shader of the game's own may read.

#include <vector>

#include "engine/render/gl_handle.h"
#include "engine/render/renderable.h"

namespace engine {

struct Instance {
    glm::mat4 transform{1};  // should scale evenly: normals are not corrected for stretch
    glm::vec4 color{1};
    glm::vec4 data{0};  // a_instanceData; the built-in shaders ignore it
};

class InstancedMeshRenderer : public Renderable {
  public:
    InstancedMeshRenderer() = default;
    InstancedMeshRenderer(MeshRef mesh, MaterialRef material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshRef mesh;
    // Used for every sub-mesh.
    MaterialRef material;

    const std::vector<Instance>& instances() const { return _instances; }
    void SetInstances(std::vector<Instance> instances);
    // Edit in place, then say so; the GPU copy is refreshed before the next draw.
    std::vector<Instance>& EditInstances() { return _instances; }
    void InstancesChanged();
    // Only this one changed: a few of these a frame refresh only those instances.
    void InstanceChanged(size_t index);

    void CollectDraws(const RenderView& view, std::vector<DrawItem>& out) override;

  private:
    bool Upload();
    void UploadChangedInstances();

    std::vector<Instance> _instances;
    Bounds _localBounds;  // of every instance's mesh
    bool _changed = true;
    std::vector<uint32_t> _changedIndices;  // refreshed one by one unless _changed
    const Mesh* _arrayMesh = nullptr;       // the mesh whose buffers the array points at
    size_t _uploadedCount = 0;
    gl::Handle _vertexArray{gl::Handle::Kind::VertexArray};
    gl::Handle _instanceBuffer{gl::Handle::Kind::Buffer};
};

}  // namespace engine
