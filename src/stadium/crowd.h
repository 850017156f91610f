#pragma once
// A stand section: an invisible box along which one row of spectators is laid side by side
// before the first frame, each a random template in a random clothing material. Spectators
// that carry a clip player cheer (AudienceController) facing the penalty spot.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"

namespace engine {
class Renderable;
struct ObjectTemplate;
}  // namespace engine

// The world axis along which a section runs.
enum class CrowdDirection { x = 0, z = 1 };

class Crowd : public engine::Component {
  public:
    float scale = 1;  // width factor applied to each spectator's footprint
    float lookAngle = 0;
    std::string meshObjName = "body";
    CrowdDirection direction = CrowdDirection::x;
    int startDirection = 1;  // 1 or -1: the end of the section the row starts from
    std::vector<const engine::ObjectTemplate*> objects;
    std::vector<engine::MaterialRef> mats;

    void CreateAudiences();
    static float GetBoundsLength(const engine::Bounds& bounds);
    // Every spectator of every section, and the police, go.
    static void DestroyObjects();
    static const std::vector<engine::Object*>& spectators() { return _objects; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static std::vector<engine::Object*> _objects;
};

// The spectator's renderer: its own, or its child's of that name. Null when neither has one.
engine::Renderable* SpectatorRenderer(const engine::Object& spectator, const std::string& child);
// The world box of what a renderer draws; empty at the object's position for one without a
// mesh.
engine::Bounds RendererBounds(const engine::Renderable& renderer);
