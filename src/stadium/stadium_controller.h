#pragma once
// The stadium scene's controller: loads the game-play scene on top of itself, dresses the pitch
// (grass, one advertising panel), plays the crowd's background and end sounds, and throws
// confetti after a goal.

#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {
class AudioSource;
class MeshRenderer;
struct ObjectTemplate;
}  // namespace engine

class StadiumController : public engine::Component {
  public:
    static StadiumController* current;

    // The pitch: its first two materials are the grass layers.
    engine::MeshRenderer* terrain = nullptr;
    const engine::ObjectTemplate* confettiObj = nullptr;
    engine::AudioClipRef clipBackground, clipEnd;

    void SetGrassTexture(int skinId1, int skinId2);
    // The child "panel0<panelId>" shows "textures/<textureFile>".
    void SetAdvPanelTexture(int panelId, const std::string& textureFile);
    void StartConfetti();
    void DestroyConfetti();
    void PlayBGSound();
    void PlayEndSound();

    // Where StartConfetti throws it: behind the goal line on both sides of the goal.
    static constexpr glm::vec3 kConfettiPoints[2] = {{57, 0.2f, 5.3f}, {57, 0.2f, -5.3f}};
    engine::Object* confetti1() const { return _conf1; }
    engine::Object* confetti2() const { return _conf2; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Object* _conf1 = nullptr;
    engine::Object* _conf2 = nullptr;
    engine::AudioSource* _audio = nullptr;
};
