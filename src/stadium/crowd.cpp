/*
 * Fills a stand section with a row of spectators and keeps them all in one static list shared by
 * every section. Start measures the section's box, then CreateAudiences instantiates random
 * templates, measures each one and places it against the last until the box is full. Each
 * spectator is posed before its figure is frozen into the crowd batch, because the batch copies
 * the pose. DestroyObjects later empties the stands through the shared list.
 */
#include "stadium/crowd.h"

#include <cmath>
#include <string>

#include "engine/animation/animation.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene.h"
#include "match/game.h"
#include "match/goal.h"
#include "math/cosmetic_random.h"
#include "stadium/audience_controller.h"
#include "stadium/crowd_figure.h"
#include "stadium/live_objects.h"

std::vector<engine::Object*> Crowd::_objects;

namespace {

constexpr const char* kPolice[] = {"police001", "police002", "police003", "police004", "police005"};
// The match's fixed landmark, for a stand filled before the play scene with its goal loads.
constexpr glm::vec2 kPenaltySpot{44, 0};

glm::vec2 PenaltyPoint() {
    return Goal::current ? Goal::current->penaltyPoint : kPenaltySpot;
}

}  // namespace

engine::Renderable* SpectatorRenderer(const engine::Object& spectator, const std::string& child) {
    if (auto* own = spectator.GetComponent<engine::Renderable>()) return own;
    const engine::Object* holder = spectator.FindChild(child);
    return holder ? holder->GetComponent<engine::Renderable>() : nullptr;
}

engine::Bounds RendererBounds(const engine::Renderable& renderer) {
    const glm::mat4 world = renderer.transform().localToWorld();
    const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(&renderer);
    // Without a mesh the box has no size, so CreateAudiences measures a width of zero and drops
    // the template.
    if (!meshRenderer || !meshRenderer->mesh) {
        const glm::vec3 at(world[3]);
        return {at, at};
    }
    return meshRenderer->mesh->bounds().Transformed(world);
}

float Crowd::GetBoundsLength(const engine::Bounds& bounds) {
    const glm::vec3 size = bounds.max - bounds.min;
    // The diagonal of the footprint, with height ignored: a box 3 wide and 4 deep gives 5.
    return glm::length(glm::vec2(size.x, size.z));
}

void Crowd::Awake() {
    // The list belongs to all sections, so this has to run before any of them adds spectators, or
    // theirs would be forgotten.
    _objects.clear();
    // Hiding the box does not affect the filling, which takes its bounds from the mesh and not
    // from what is drawn.
    if (auto* box = GetComponent<engine::Renderable>()) box->enabled = false;
}

void Crowd::Start() {
    if (Game::mode != GameMode::shootout) CreateAudiences();
}

void Crowd::OnDestroy() {
    // Sections go with their scene, as do the spectators: the list must not outlive them.
    _objects.clear();
}

void Crowd::CreateAudiences() {
    const auto* box = GetComponent<engine::Renderable>();
    if (!box) {
        engine::log::Warning("crowd section \"" + name() + "\" has no box to fill");
        return;
    }
    const engine::Bounds bounds = RendererBounds(*box);
    const float length = GetBoundsLength(bounds);
    // Written as a negated test so that a NaN length is turned away too.
    if (!(length > 0) || objects.empty()) return;
    const glm::vec3 axis = direction == CrowdDirection::x ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    // For a box centred on x = 0 with length 10, a startDirection of 1 starts the row at x = -5
    // and -1 starts it at x = 5.
    glm::vec3 point = bounds.center() - axis * (length / 2 * float(startDirection));
    point.y = bounds.min.y;
    // The row runs from its start towards the section object's own position, on the level. If the
    // two coincide there is no direction to normalize, and the section stays empty.
    glm::vec3 step = transform().position() - point;
    step.y = 0;
    if (glm::length(step) <= 0) return;
    step = glm::normalize(step);

    // Templates that give no width are dropped for this row, so it always ends.
    std::vector<const engine::ObjectTemplate*> choices = objects;
    float used = 0;
    while (used < length && !choices.empty()) {
        const int chosen = Cosmetic::Randomize(0, int(choices.size()));
        const engine::ObjectTemplate* from = choices[size_t(chosen)];
        if (!from) {
            choices.erase(choices.begin() + chosen);
            continue;
        }
        engine::Object* spectator = scene().Instantiate(*from);
        engine::Renderable* renderer = SpectatorRenderer(*spectator, meshObjName);
        float width = 0;
        if (renderer) {
            width = GetBoundsLength(RendererBounds(*renderer)) * scale;
            if (!mats.empty()) {
                if (auto* meshRenderer = dynamic_cast<engine::MeshRenderer*>(renderer)) {
                    meshRenderer->materials = {Cosmetic::SelectRandomObject(mats)};
                }
            }
        }
        if (!(width > 0)) {
            engine::log::Warning("crowd section \"" + name() + "\": template \"" + from->name +
                                 "\" has no width and is left out");
            engine::Destroy(spectator);
            choices.erase(choices.begin() + chosen);
            continue;
        }
        used += width;
        // The row may overrun the box by less than 2: with length 10, a spectator that brings used
        // to 11.9 stays and one that brings it to 12 is destroyed. It is not in _objects yet, so
        // nothing else needs undoing.
        if (length <= used - 2) {
            engine::Destroy(spectator);
            break;
        }
        engine::Transform& pose = spectator->transform();
        pose.SetEulerAngles({0, lookAngle, 0});
        // The spectator stands in the middle of its own width, then point moves on by all of it:
        // widths of 1 and 2 put the centres 0.5 and 2 from the start.
        pose.SetPosition(point + step * (width / 2));
        point += step * width;
        if (spectator->GetComponent<engine::Animation>()) {
            spectator->AddComponent<AudienceController>();
            const glm::vec2 spot = PenaltyPoint();
            // Replaces the lookAngle set above. The target is at the spectator's own height, so it
            // turns without tilting.
            pose.LookAt({spot.x, pose.position().y, spot.y});
        }
        // Must follow the last change of pose, since a frozen figure is drawn where it stood when
        // it joined.
        if (auto* figure = dynamic_cast<CrowdFigure*>(renderer)) figure->Freeze();
        _objects.push_back(spectator);
    }
}

void Crowd::DestroyObjects() {
    // One that went some other way is not touched again.
    const auto live = LiveObjects();
    // Only addresses are compared here, so an entry whose object is already freed is never read.
    for (engine::Object* spectator : _objects) {
        if (live.contains(spectator)) engine::Destroy(spectator);
    }
    _objects.clear();
    for (const char* police : kPolice) engine::Destroy(engine::Scenes::Find(police));
}
