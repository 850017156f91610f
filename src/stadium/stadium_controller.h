#pragma once
// The stadium scene's controller: loads the game-play scene on top of itself, dresses the pitch
// (grass, one advertising panel), plays the crowd's background and end sounds, and throws
// confetti after a goal.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {
struct ObjectTemplate;
}

class StadiumController : public engine::Component {
  public:
    static StadiumController* current;

    const engine::ObjectTemplate* confettiObj = nullptr;
    engine::AudioClipRef clipBackground, clipEnd;

    void SetGrassTexture(int skinId1, int skinId2);
    // The child "panel0<panelId>" shows "textures/<textureFile>".
    void SetAdvPanelTexture(int panelId, const std::string& textureFile);
    void StartConfetti();
    void DestroyConfetti();
    void PlayBGSound();
    void PlayEndSound();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Object* _conf1 = nullptr;
    engine::Object* _conf2 = nullptr;
};
