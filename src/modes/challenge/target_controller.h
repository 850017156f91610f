#pragma once
// A scoring target of the challenge: a round board worth 1, 2 or 3 points that comes up a
// moment after it is put up and swings (1 and 2) or turns (3). A ball in play that has touched
// no player knocks it down: the points rise from where it stood and the target's listener
// hears of the hit. One ball may take several targets.

#include <functional>
#include <vector>

#include "engine/resources.h"
#include "match/base_object.h"

namespace engine {
class Scene;
struct ObjectTemplate;
}  // namespace engine
class Ball;

enum class TargetType { t1 = 0, t2 = 1, t3 = 2 };

class TargetController : public BaseObject {
  public:
    static constexpr const char* kTemplatePath = "objects/target";
    static constexpr const char* kBoardName = "board";
    // The live targets.
    static std::vector<TargetController*> objects;

    TargetType type = TargetType::t1;
    const engine::ObjectTemplate* flare = nullptr;
    // One per type.
    std::vector<engine::TextureRef> textures;
    std::function<void(TargetController*)> onCollisionEnter;

    int point() const { return int(type) + 1; }

    // Null (logged) when the template is missing.
    static TargetController* Create(engine::Scene& scene, TargetType type);
    static void Destroy(TargetController* target, bool remove);
    static void DestroyAll();

    void Initialize() override;
    void Show(bool visible);
    void StartAnim();
    void StopAnim();
    // The ball came through: counts only for a ball in play that no player has touched.
    void Hit(Ball& ball);

  protected:
    void Awake() override;
    void OnTriggerEnter(const engine::TriggerHit& hit) override;
    void OnDestroy() override;
};
