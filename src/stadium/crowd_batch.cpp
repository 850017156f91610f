/*
 * Keeps crowd figures in groups by mesh and side of the ground, each with its own instanced
 * renderer. For finds or makes the scene's batch, Add appends a figure to its group, Refresh
 * rewrites its instance and Remove takes it out. A figure stores its group and index, and the
 * group's figures and instances must stay in the same order for those to hold. Groups are not
 * erased while the batch lives, so group numbers stay valid even when a group runs empty.
 */
#include "stadium/crowd_batch.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/dimensions.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "stadium/crowd_figure.h"
#include "stadium/crowd_shader.h"

namespace {

std::vector<CrowdBatch*>& Batches() {
    static std::vector<CrowdBatch*> batches;
    return batches;
}

// Behind one goal or the other, or along one touch line or the other.
int SideOf(const glm::vec3& p) {
    using namespace Meshes::pitch;
    // Splits the ground along its diagonals by comparing x / half length with z / half width,
    // multiplied out to avoid dividing. If the halves were 50 and 30, a point at x = 48, z = 20
    // would give 1440 against 1000 and count as behind a goal.
    if (std::abs(p.x) * kHalfWidth >= std::abs(p.z) * kHalfLength) return p.x >= 0 ? 0 : 1;
    return p.z >= 0 ? 2 : 3;
}

}  // namespace

CrowdBatch* CrowdBatch::Find(const engine::Scene& scene) {
    for (CrowdBatch* batch : Batches()) {
        if (&batch->scene() == &scene) return batch;
    }
    return nullptr;
}

CrowdBatch& CrowdBatch::For(engine::Scene& scene) {
    if (CrowdBatch* found = Find(scene)) return *found;
    auto* batch = scene.CreateObject("crowd")->AddComponent<CrowdBatch>();
    // Found at once, even in a scene still being built (where Awake waits).
    batch->Enlist();
    return *batch;
}

void CrowdBatch::Awake() {
    Enlist();
}

void CrowdBatch::Enlist() {
    // For enlists a new batch and its Awake does so again, so a second entry has to be prevented.
    if (std::find(Batches().begin(), Batches().end(), this) == Batches().end()) {
        Batches().push_back(this);
    }
}

void CrowdBatch::OnDestroy() {
    std::erase(Batches(), this);
    for (Group& group : _groups) {
        // Figures may be destroyed after the batch; marked as outside it, they no longer try to
        // leave.
        for (CrowdFigure* figure : group.figures) figure->_group = -1;
    }
    _groups.clear();
}

void CrowdBatch::Add(CrowdFigure& figure) {
    if (figure.inBatch() || !figure.mesh) return;
    const int g = GroupFor(figure.mesh, SideOf(figure.transform().position()));
    Group& group = _groups[size_t(g)];
    figure._group = g;
    // Taken before the push, so it is the slot that both the figure and its instance are about to
    // fill.
    figure._index = group.figures.size();
    group.figures.push_back(&figure);
    group.renderer->EditInstances().push_back(InstanceOf(figure));
    group.renderer->InstancesChanged();
}

void CrowdBatch::Remove(CrowdFigure& figure) {
    if (figure._group < 0 || figure._group >= int(_groups.size())) return;
    Group& group = _groups[size_t(figure._group)];
    std::vector<engine::Instance>& instances = group.renderer->EditInstances();
    const size_t at = figure._index;
    // The last one takes its place.
    group.figures[at] = group.figures.back();
    group.figures[at]->_index = at;
    instances[at] = instances.back();
    group.figures.pop_back();
    instances.pop_back();
    group.renderer->InstancesChanged();
    figure._group = -1;
}

void CrowdBatch::Refresh(const CrowdFigure& figure) {
    if (figure._group < 0 || figure._group >= int(_groups.size())) return;
    Group& group = _groups[size_t(figure._group)];
    // The whole instance is rebuilt, so a changed pose or clothing colour is picked up along with
    // the clip.
    group.renderer->EditInstances()[figure._index] = InstanceOf(figure);
    group.renderer->InstanceChanged(figure._index);
}

int CrowdBatch::figureCount() const {
    int count = 0;
    for (const Group& group : _groups) count += int(group.figures.size());
    return count;
}

int CrowdBatch::drawCount() const {
    return int(std::count_if(_groups.begin(), _groups.end(),
                             [](const Group& group) { return !group.figures.empty(); }));
}

int CrowdBatch::GroupFor(const engine::MeshRef& mesh, int side) {
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].mesh == mesh.get() && _groups[i].side == side) return int(i);
    }
    // A group's renderer is given the material when the group is made, so one whose shader knows
    // the clips has to be set before the first figure is added.
    if (!material) {
        material = std::make_shared<engine::Material>("crowd");
        material->shader = crowd::Shader({});
    }
    engine::Object* holder = scene().CreateObject(mesh->name, &object());
    auto* renderer = holder->AddComponent<engine::InstancedMeshRenderer>(mesh, material);
    // Under the roofs their shadows would hardly show, for the most triangles.
    renderer->castShadows = false;
    _groups.push_back({mesh.get(), side, renderer, {}});
    return int(_groups.size()) - 1;
}

engine::Instance CrowdBatch::InstanceOf(const CrowdFigure& figure) {
    engine::Instance instance;
    instance.transform = figure.transform().localToWorld();
    const engine::MaterialRef& clothing =
        figure.materials.empty() ? nullptr : figure.materials.front();
    instance.color = clothing ? clothing->color : glm::vec4(1);
    // The order is fixed by the shader, which reads clip, start time, seed and hip height from x,
    // y, z and w.
    instance.data = {float(figure.clip()), figure._clipStart, figure.seed(), figure.hips};
    return instance;
}
