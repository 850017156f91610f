#pragma once
// Draws a scene's crowd figures in a handful of instanced draws: one per figure mesh and side
// of the ground, so a stand behind the camera is culled whole. The batch's object stands at
// the origin; each figure's instance is its world pose, its clothing's colour and its clip.

#include <vector>

#include "engine/component.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/material.h"

class CrowdFigure;

class CrowdBatch : public engine::Component {
  public:
    // The scene's batch; null when it has none.
    static CrowdBatch* Find(const engine::Scene& scene);
    // The scene's batch, made at the origin (with a shader that poses no clips) if missing.
    static CrowdBatch& For(engine::Scene& scene);

    // Drawn with the crowd shader; the figures' clothing gives only the colour.
    engine::MaterialRef material;

    void Add(CrowdFigure& figure);
    void Remove(CrowdFigure& figure);
    // The figure's clip changed.
    void Refresh(const CrowdFigure& figure);

    int figureCount() const;
    // The instanced draws it makes when every side is in view.
    int drawCount() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Group {
        const engine::Mesh* mesh;
        int side;
        engine::InstancedMeshRenderer* renderer;
        std::vector<CrowdFigure*> figures;  // in instance order
    };

    void Enlist();
    int GroupFor(const engine::MeshRef& mesh, int side);
    static engine::Instance InstanceOf(const CrowdFigure& figure);

    std::vector<Group> _groups;
};
