#pragma once
// The footballer's body as one skinned mesh around the humanoid skeleton's rest pose: shirt,
// shorts, socks, boots, bare arms, knees and neck, hands, a head with a face and a cap of
// hair. One sub-mesh per material slot, in the order of kSlotNames. The shirt maps the kit
// texture's layout (torso front and back, sleeves); the number slot is a square decal on the
// back that shows a whole number texture.

#include <array>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/render/mesh.h"

namespace Players {

enum class Slot { Head, Skin, Hand, Number, Uniform, Hair, Shorts, Socks, Boots, Count };

// The material names, which game code looks up by part ("head", "uniform", ...).
constexpr std::array<std::string_view, static_cast<size_t>(Slot::Count)> kSlotNames{
    "head", "skin", "hand", "number", "uniform", "hair", "shorts", "socks", "boots"};

constexpr int SlotIndex(Slot slot) {
    return static_cast<int>(slot);
}

// An empty mesh for a skeleton without the humanoid's bones.
engine::MeshRef BuildFootballerMesh(const engine::Skeleton& skeleton);

}  // namespace Players
