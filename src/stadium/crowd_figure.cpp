/*
 * Holds a spectator's clip, seed and visibility and passes changes on to the scene's CrowdBatch.
 * Freeze is the way in, while SetVisible and OnDestroy are the ways out. Clip changes made outside
 * the batch are only stored, and reach the instance when the figure is next added.
 */
#include "stadium/crowd_figure.h"

#include "engine/time.h"
#include "math/cosmetic_random.h"
#include "stadium/crowd_batch.h"

CrowdFigure::CrowdFigure(engine::MeshRef mesh, engine::MaterialRef clothing, float hips)
    : engine::MeshRenderer(std::move(mesh), {std::move(clothing)}), hips(hips) {
    // Steps of 1/4096, so a draw of 1024 gives 0.25.
    _seed = float(Cosmetic::Randomize(0, 4096)) / 4096.0f;
    castShadows = false;
    enabled = false;
}

void CrowdFigure::PlayClip(int index) {
    _clip = index < 0 ? -1 : index;
    _clipStart = engine::Time::time();
    if (CrowdBatch* batch = inBatch() ? CrowdBatch::Find(scene()) : nullptr) batch->Refresh(*this);
}

void CrowdFigure::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    if (!visible) {
        if (CrowdBatch* batch = CrowdBatch::Find(scene())) batch->Remove(*this);
    } else if (!inBatch()) {
        Freeze();
    }
}

void CrowdFigure::Freeze() {
    if (_visible && !inBatch()) CrowdBatch::For(scene()).Add(*this);
}

void CrowdFigure::OnDestroy() {
    if (!inBatch()) return;
    if (CrowdBatch* batch = CrowdBatch::Find(scene())) batch->Remove(*this);
}
