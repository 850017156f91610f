#pragma once
// A spectator's renderer: its figure mesh and its clothing (the first material), drawn with
// every other figure of its scene by the scene's CrowdBatch instead of on its own. Spectators
// stand still, so a figure joins the batch at its pose once (Freeze) and leaves it when hidden
// or destroyed; playing a clip changes only its own instance. It never draws by itself, so it
// stays disabled: the frame loop and the renderer pass it by, which matters by the thousand.

#include "engine/render/mesh_renderer.h"

class CrowdBatch;

class CrowdFigure : public engine::MeshRenderer {
  public:
    CrowdFigure(engine::MeshRef mesh, engine::MaterialRef clothing, float hips);

    // Where the figure's torso turns, for the crowd shader.
    float hips = 0;

    // The crowd shader poses clip index (0 for "anim_1") from now; -1 stands still.
    void PlayClip(int index);
    int clip() const { return _clip; }
    // Picks skin, hair and trousers.
    float seed() const { return _seed; }

    bool visible() const { return _visible; }
    void SetVisible(bool visible);
    // Into the batch at the current pose, if not there yet.
    void Freeze();
    bool inBatch() const { return _group >= 0; }

    // Drawn by the batch.
    void CollectDraws(const engine::RenderView&, std::vector<engine::DrawItem>&) override {}

  protected:
    void OnDestroy() override;

  private:
    friend class CrowdBatch;

    bool _visible = true;
    int _clip = -1;
    float _clipStart = 0;
    float _seed = 0;
    // The batch's group and index of the figure's instance; -1 outside the batch.
    int _group = -1;
    size_t _index = 0;
};
