/*
 * Assembles the stadium from generated meshes and the parsed scene data. The ground comes first,
 * then the clips and templates, then the controller on the stadium object, and last the crowd
 * sections, police and camera rig. Sections, police and confetti find their templates by name, so
 * registration has to come before them.
 */
#include "stadium/stadium_scene.h"

#include "content/meshes/stadium_layout.h"
#include "content/meshes/stadium_view.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"
#include "stadium/crowd.h"
#include "stadium/crowd_batch.h"
#include "stadium/crowd_figure.h"
#include "stadium/crowd_shader.h"
#include "stadium/robot_cam_rig.h"
#include "stadium/stadium_controller.h"
#include "stadium/stadium_templates.h"

namespace {

// One material per name, shared by all sections and police that use it: a change to one shows on
// all of them.
std::map<std::string, engine::MaterialRef> Materials(const StadiumData& data) {
    std::map<std::string, engine::MaterialRef> made;
    for (const auto& [name, colour] : data.materials) {
        made[name] = std::make_shared<engine::Material>(name, colour);
    }
    return made;
}

// A hidden box: the section's extent for the crowd to fill.
void AddSection(engine::Scene& scene, const StadiumSection& data,
                const std::map<std::string, engine::MaterialRef>& materials) {
    static const engine::MeshRef box = engine::meshes::Box();
    static const engine::MaterialRef boxMaterial = std::make_shared<engine::Material>("section");
    engine::Object* object = scene.CreateObject(data.name);
    object->transform().SetPosition(data.position);
    // All sections share one box mesh, so a section's size lives in the object's scale.
    object->transform().SetLocalScale(data.size);
    object->AddComponent<engine::MeshRenderer>(box, std::vector{boxMaterial});
    auto* crowd = object->AddComponent<Crowd>();
    crowd->direction = data.direction;
    crowd->startDirection = data.startDirection;
    crowd->lookAngle = data.lookAngle;
    crowd->scale = data.scale;
    // A missing template is no error: the section fills with those there are.
    for (const std::string& name : data.objects) {
        if (const engine::ObjectTemplate* found = engine::Templates::Find(name)) {
            crowd->objects.push_back(found);
        }
    }
    // Parsing kept only sections whose material names exist, so at() finds each one here; it would
    // throw otherwise.
    for (const std::string& name : data.mats) crowd->mats.push_back(materials.at(name));
}

void AddPolice(engine::Scene& scene, const StadiumPolice& data,
               const std::map<std::string, engine::MaterialRef>& materials) {
    const engine::ObjectTemplate* from = engine::Templates::Find(data.object);
    // Without its template this policeman is left out and the others are still placed.
    if (!from) return;
    engine::Object* police = scene.Instantiate(*from);
    police->SetName(data.name);
    police->transform().SetPosition(data.position);
    police->transform().SetEulerAngles({0, data.lookAngle, 0});
    if (auto* figure = police->GetComponent<CrowdFigure>()) {
        // Replaces the plain clothing that the template gave the figure with the one named
        // material.
        figure->materials = {materials.at(data.mat)};
        figure->Freeze();
    }
}

}  // namespace

void BuildStadiumScene(engine::Scene& scene) {
    // Built once: reloading the scene reuses them.
    static const Meshes::StadiumMeshes meshes = Meshes::BuildStadiumMeshes();
    // With no readable data the defaults still give a ground with its near goal, but no crowd and
    // no police.
    const StadiumData data = LoadStadiumData().value_or(StadiumData{});

    Meshes::StadiumOptions options;
    // The crowd is the sections' spectators, not the stands' seat fillers.
    options.sideCrowd = 0;
    options.endCrowd = 0;
    options.nearGoal = data.nearGoal;
    options.nearNet = data.nearNet;
    engine::Object* stadium = Meshes::AddStadium(scene, meshes, options);
    Meshes::AddStadiumLight(scene);

    const std::vector<engine::AnimationClipRef> clips = LoadCrowdClips(data);
    // Must run before the lookups below: a section silently skips templates it cannot find. The
    // templates and the crowd shader get the same clips in the same order.
    RegisterStadiumTemplates(data, clips);
    CrowdBatch& batch = CrowdBatch::For(scene);
    batch.material = std::make_shared<engine::Material>("crowd");
    batch.material->shader = crowd::Shader(clips);

    // The controller has to sit on the stadium object itself, because it looks for the advertising
    // panels among that object's children.
    auto* controller = stadium->AddComponent<StadiumController>();
    // Without a pitch the terrain stays null, and SetGrassTexture then warns and changes nothing.
    if (engine::Object* pitch = stadium->FindChild("pitch")) {
        controller->terrain = pitch->GetComponent<engine::MeshRenderer>();
    }
    controller->confettiObj = engine::Templates::Find(kConfettiTemplate);
    controller->clipBackground = engine::resources::LoadAudio("sounds/crowd_loop");
    controller->clipEnd = engine::resources::LoadAudio("sounds/crowd_end");

    const auto materials = Materials(data);
    for (const StadiumSection& section : data.sections) AddSection(scene, section, materials);
    for (const StadiumPolice& police : data.police) AddPolice(scene, police, materials);
    // The returned camera is not needed, and a null one leaves the rest of the stadium in place.
    AddRobotCam(scene);
}
