/*
 * Gives the stadium's live controls one entry point, the static pointer that Awake sets and
 * OnDestroy clears. Grass and panel changes swap the texture inside existing materials, so
 * whatever shares such a material changes too. Both sounds use one audio source, so starting one
 * takes the source from the other; the play methods need Awake to have run, as the source is null
 * before it.
 */
#include "stadium/stadium_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "match/game.h"
#include "stadium/live_objects.h"

StadiumController* StadiumController::current = nullptr;

void StadiumController::Awake() {
    current = this;
    _audio = GetComponent<engine::AudioSource>();
    if (!_audio) _audio = AddComponent<engine::AudioSource>();
}

void StadiumController::Start() {
    if (!Game::scene.empty()) engine::Scenes::Load(Game::scene, engine::LoadMode::Additive);
}

void StadiumController::OnDestroy() {
    // A newer controller may have taken the pointer in its own Awake; its registration must
    // survive this one's end.
    if (current == this) current = nullptr;
}

void StadiumController::SetGrassTexture(int skinId1, int skinId2) {
    if (!terrain || terrain->materials.size() < 2) {
        engine::log::Warning("stadium: no terrain with two grass layers");
        return;
    }
    const int skins[2] = {skinId1, skinId2};
    for (size_t layer = 0; layer < 2; ++layer) {
        if (!terrain->materials[layer]) continue;
        // File names count layers from 1: skins 3 and 5 load "textures/grass_1_3" and
        // "textures/grass_2_5".
        terrain->materials[layer]->mainTexture = engine::resources::LoadTexture(
            "textures/grass_" + std::to_string(layer + 1) + "_" + std::to_string(skins[layer]));
    }
}

void StadiumController::SetAdvPanelTexture(int panelId, const std::string& textureFile) {
    // The zero is a fixed prefix, not padding: 3 gives "panel03" and 12 gives "panel012".
    const std::string panelName = "panel0" + std::to_string(panelId);
    engine::Object* panel = object().FindChild(panelName);
    auto* renderer = panel ? panel->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer || renderer->materials.empty() || !renderer->materials.front()) {
        engine::log::Warning("stadium: no advertising panel \"" + panelName + "\"");
        return;
    }
    renderer->materials.front()->mainTexture =
        engine::resources::LoadTexture("textures/" + textureFile);
}

void StadiumController::StartConfetti() {
    // The old pair goes first, since the pointers below are overwritten and could no longer reach
    // it.
    DestroyConfetti();
    if (!confettiObj) return;
    _conf1 = Instantiate(*confettiObj, kConfettiPoints[0], glm::quat(1, 0, 0, 0), &object());
    _conf2 = Instantiate(*confettiObj, kConfettiPoints[1], glm::quat(1, 0, 0, 0), &object());
}

void StadiumController::DestroyConfetti() {
    // A burst may have removed itself already.
    for (engine::Object* confetti : {_conf1, _conf2}) {
        if (IsLive(confetti)) engine::Destroy(confetti);
    }
    _conf1 = _conf2 = nullptr;
}

void StadiumController::PlayBGSound() {
    _audio->clip = clipBackground;
    _audio->loop = true;
    _audio->Play();
}

void StadiumController::PlayEndSound() {
    _audio->clip = clipEnd;
    _audio->loop = false;
    _audio->Play();
}
