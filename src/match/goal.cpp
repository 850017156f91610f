/*
 * Publishes the scene's goal through a shared pointer and passes net requests on to the cloth and
 * renderer it was given, doing nothing while those are null.
 */
#include "match/goal.h"

#include <array>
#include <string>

#include "engine/cloth/cloth.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"

Goal* Goal::current = nullptr;

void Goal::Awake() {
    current = this;
}

void Goal::OnDestroy() {
    // A newer goal may already have taken the pointer, so it is cleared only while it still names
    // this one.
    if (current == this) current = nullptr;
}

void Goal::ResetCloth() {
    if (!netCloth) return;
    netCloth->enabled = false;
    netCloth->Reset();
    netCloth->enabled = true;
}

void Goal::SetTexture(int skinId) {
    if (!netRenderer) return;
    const std::string skin = std::to_string(skinId);
    // Layers count from 0 but texture names from 1: layer 0 with skin 3 loads "textures/net_1_3".
    for (size_t layer = 0; layer < 2 && layer < netRenderer->materials.size(); ++layer) {
        if (!netRenderer->materials[layer]) continue;
        netRenderer->materials[layer]->mainTexture = engine::resources::LoadTexture(
            "textures/net_" + std::to_string(layer + 1) + "_" + skin);
    }
}

void Goal::SetCollisionMode(bool continuous) {
    if (netCloth) netCloth->continuousCollision = continuous;
}

void Goal::DefineBall(engine::SphereCollider* ballSkin) {
    if (!netCloth) return;
    const std::array spheres = {ballSkin};
    netCloth->SetSpheres(spheres);
}
