#pragma once
// An obstacle in front of the goal: a drinks cooler or a cut-out figure. Whatever hits it, the
// ball or another obstacle, knocks it out: its shadow goes and a second later so does it.

#include <functional>
#include <vector>

#include "engine/resources.h"
#include "match/base_object.h"

namespace engine {
class Renderable;
class Scene;
}  // namespace engine

enum class BlockType { drink = 0, model = 1 };

class BlockController : public BaseObject {
  public:
    // "objects/drink", "objects/model".
    static const char* TemplatePath(BlockType type);
    static std::vector<BlockController*> objects;

    BlockType type = BlockType::drink;
    engine::Renderable* shadow = nullptr;
    // The body's first material shows one of these, drawn at random.
    std::vector<engine::TextureRef> textures;
    engine::Renderable* body = nullptr;
    std::function<void(BlockController*)> onCollisionEnter;

    static BlockController* Create(engine::Scene& scene, BlockType type);
    static void Destroy(BlockController* block, bool remove);
    static void DestroyAll();

    void Initialize() override;
    void Knock();
    void DoDestroy();

  protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;
};
