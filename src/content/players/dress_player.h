#pragma once
// Dressing a footballer's body in his team's kit and his own colours. Field players wear the
// team's active kit: a plain kit ("#RRGGBB") is the white "uniforms/duz_1" tinted with its
// colour, a named kit is its own texture untinted. Keepers wear the plain kit in a jersey
// colour of their own, with grey gloves. The number decal is "nums/num" and the shirt
// number. A missing team or player dresses the body in a neutral grey kit without a number.

#include <glm/glm.hpp>

#include "data/data_team.h"
#include "data/player.h"
#include "engine/object.h"

namespace Players {

struct Kit {
    bool keeper = false;
    glm::vec4 keeperColor{1, 0, 1, 1};
};

// The keeper jerseys, two for each side; `first` picks between them.
glm::vec4 KeeperJerseyColor(bool homeTeam, bool first);

constexpr glm::vec4 kGloveColor{30 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1};
constexpr glm::vec4 kNeutralKitColor{0.62f, 0.64f, 0.68f, 1};
constexpr const char* kPlainKitTexture = "uniforms/duz_1";

// body is the "body" object or the footballer above it; false when it has no body renderer.
bool DressPlayer(engine::Object* body, DataTeam* team, const Player* player, const Kit& kit);

}  // namespace Players
