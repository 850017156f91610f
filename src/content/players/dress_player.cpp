/*
 * Colours the material slots of a footballer's body from his record, his team and the kit asked
 * for. DressPlayer finds the renderer, fills the slots that depend on the person, then settles on
 * one shirt and derives shorts and socks from it. Materials are changed in place, so they must
 * belong to this body alone, and dressing the same body again replaces the earlier look.
 */
#include "content/players/dress_player.h"

#include <string>

#include "content/players/footballer.h"
#include "content/players/footballer_mesh.h"
#include "engine/resources.h"

namespace Players {
namespace {

constexpr glm::vec4 kWhite{1};
constexpr glm::vec4 kKeeperShorts{0.12f, 0.12f, 0.13f, 1};
// What a player without a record looks like: the lightest skin tone, dark hair.
constexpr glm::vec4 kNeutralSkin{200 / 255.0f, 140 / 255.0f, 115 / 255.0f, 1};
constexpr glm::vec4 kNeutralHair{0.25f, 0.2f, 0.16f, 1};
// Where the sleeve of the kit texture shows the shirt's main colour.
constexpr glm::vec2 kSleeveTexel{0.25f, 0.875f};

// Leaving out the texture clears the one the slot had, so nothing from an earlier kit survives. An
// empty material slot is skipped. The index is not checked here: DressPlayer compares the slot
// count first.
void Set(engine::SkinnedMeshRenderer& renderer, Slot slot, const glm::vec4& color,
         engine::TextureRef texture = nullptr) {
    engine::Material* material = renderer.materials[static_cast<size_t>(SlotIndex(slot))].get();
    if (!material) return;
    material->color = color;
    material->mainTexture = std::move(texture);
}

// Reads one pixel on the CPU, four bytes each, with v = 0 at the first stored row. For a 256
// square, kSleeveTexel lands on x = 64, y = 224, byte 229632. A missing, empty or too short image
// gives white, which leaves a tint unchanged when multiplied. Alpha is forced to 1, whatever the
// pixel holds.
glm::vec4 Texel(const engine::TextureRef& texture, glm::vec2 uv) {
    if (!texture || texture->image().width <= 0 || texture->image().height <= 0) return kWhite;
    const engine::Image& image = texture->image();
    const int x = glm::clamp(int(uv.x * float(image.width)), 0, image.width - 1);
    const int y = glm::clamp(int(uv.y * float(image.height)), 0, image.height - 1);
    const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
    if (at + 3 >= image.rgba.size()) return kWhite;
    return glm::vec4(image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], 255) / 255.0f;
}

struct Shirt {
    engine::TextureRef texture;
    glm::vec4 tint{1};
};

// An activeUniform of 1 picks the first kit and any other value the second.
Shirt TeamShirt(DataTeam& team) {
    const bool first = team.activeUniform == 1;
    Shirt shirt{first ? team.uniform1Texture() : team.uniform2Texture(),
                first ? team.uniform1Color() : team.uniform2Color()};
    // A fully transparent colour means a patterned kit: its own colours stay.
    if (shirt.tint == glm::vec4(0)) shirt.tint = kWhite;
    return shirt;
}

}  // namespace

glm::vec4 KeeperJerseyColor(bool homeTeam, bool first) {
    if (homeTeam) return first ? glm::vec4(1, 0, 1, 1) : glm::vec4(130, 225, 0, 255) / 255.0f;
    return first ? glm::vec4(250, 150, 0, 255) / 255.0f : glm::vec4(0, 228, 255, 255) / 255.0f;
}

bool DressPlayer(engine::Object* body, DataTeam* team, const Player* player, const Kit& kit) {
    engine::SkinnedMeshRenderer* renderer = BodyRenderer(body);
    if (!renderer || renderer->materials.size() < kSlotNames.size()) return false;

    // A player object may exist without its data, and the number below is read through that
    // pointer, so both are checked.
    const bool known = player && player->data;
    const glm::vec4 skin = known ? player->GetSkinColor() : kNeutralSkin;
    // The head's vertex colours already hold a base skin tone that this colour scales. White
    // therefore shows the base tone as it is, which has the same values as kNeutralSkin on the
    // other skin.
    Set(*renderer, Slot::Head, known ? player->GetHeadColor() : kWhite);
    Set(*renderer, Slot::Skin, skin);
    Set(*renderer, Slot::Hair, known ? player->GetHairColor() : kNeutralHair);
    Set(*renderer, Slot::Hand, kit.keeper ? kGloveColor : skin);
    Set(*renderer, Slot::Boots, kWhite);
    if (known) {
        Set(*renderer, Slot::Number, kWhite,
            engine::resources::LoadTexture("nums/num" + std::to_string(player->data->num)));
    } else {
        // Cut out entirely: no number to show.
        Set(*renderer, Slot::Number, glm::vec4(0));
    }

    Shirt shirt;
    // The keeper test comes first, so a keeper's jersey ignores the team's kit even when a team is
    // given.
    if (kit.keeper) {
        shirt = {engine::resources::LoadTexture(kPlainKitTexture), kit.keeperColor};
    } else if (team) {
        shirt = TeamShirt(*team);
    } else {
        shirt = {engine::resources::LoadTexture(kPlainKitTexture), kNeutralKitColor};
    }
    // Tint times sleeve pixel suits both sorts of kit: a white texture yields the tint, and a
    // patterned one with a white tint yields its own sleeve colour. Socks take the result, and so
    // do a field player's shorts.
    const glm::vec4 main = shirt.tint * Texel(shirt.texture, kSleeveTexel);
    Set(*renderer, Slot::Uniform, shirt.tint, shirt.texture);
    Set(*renderer, Slot::Shorts, kit.keeper ? kKeeperShorts : main);
    Set(*renderer, Slot::Socks, main);
    return true;
}

}  // namespace Players
