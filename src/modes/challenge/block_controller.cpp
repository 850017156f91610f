/*
 * Takes each obstacle from template to removal and keeps the shared list of live ones. Create
 * instantiates, lists and textures a block. A hit goes to Knock, which schedules DoDestroy by
 * name, and that ends in Destroy. OnDestroy unlists the block as well, so one torn down along with
 * its scene leaves no dangling pointer in the list.
 */
#include "modes/challenge/block_controller.h"

#include <algorithm>

#include "engine/contact.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene.h"
#include "math/cosmetic_random.h"

std::vector<BlockController*> BlockController::objects;

namespace {

constexpr float kKnockedLife = 1;

void Remove(BlockController* block) {
    auto& list = BlockController::objects;
    list.erase(std::remove(list.begin(), list.end(), block), list.end());
}

}  // namespace

const char* BlockController::TemplatePath(BlockType type) {
    return type == BlockType::model ? "objects/model" : "objects/drink";
}

BlockController* BlockController::Create(engine::Scene& scene, BlockType type) {
    const engine::ObjectTemplate* from = engine::Templates::Find(TemplatePath(type));
    if (!from) {
        engine::log::Warning(std::string("challenge: no template ") + TemplatePath(type));
        return nullptr;
    }
    auto* block = scene.Instantiate(*from)->GetComponent<BlockController>();
    if (!block) return nullptr;
    objects.push_back(block);
    block->type = type;
    block->Initialize();
    return block;
}

void BlockController::Destroy(BlockController* block, bool remove) {
    if (!block) return;
    if (remove) Remove(block);
    // DestroyAll and the knock timer can both reach the same block; the flag lets engine::Destroy
    // run just once for it.
    if (block->isDestroy) return;
    block->isDestroy = true;
    engine::Destroy(&block->object());
}

void BlockController::DestroyAll() {
    // The loop walks a copy, so it stays valid even if OnDestroy erases from objects meanwhile.
    const std::vector<BlockController*> all = objects;
    for (BlockController* block : all) Destroy(block, false);
    objects.clear();
}

void BlockController::Awake() {
    // The name must match the one Knock passes to Invoke.
    RegisterCall("DoDestroy", [this] { DoDestroy(); });
}

void BlockController::OnDestroy() {
    Remove(this);
}

void BlockController::Initialize() {
    BaseObject::Initialize();
    auto* mesh = dynamic_cast<engine::MeshRenderer*>(body);
    if (!mesh || textures.empty() || mesh->materials.empty()) return;
    // Only the look: the draw is not part of the play.
    mesh->materials[0]->mainTexture =
        textures[size_t(Cosmetic::Randomize(0, int(textures.size())))];
}

void BlockController::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.otherName == "Terrain") return;
    Knock();
}

void BlockController::Knock() {
    // Later contacts neither call the listener again nor schedule a second removal.
    if (!isActive) return;
    if (onCollisionEnter) onCollisionEnter(this);
    if (shadow) shadow->enabled = false;
    isActive = false;
    Invoke("DoDestroy", kKnockedLife);
}

void BlockController::DoDestroy() {
    Destroy(this, true);
}
