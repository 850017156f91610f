#pragma once
// The colours of the challenge's counters and titles.

#include <glm/glm.hpp>

namespace ChallengeColours {

inline constexpr glm::vec4 kRed{0.85f, 0.2f, 0.23f, 1};
inline constexpr glm::vec4 kGreen{0.18f, 0.62f, 0.27f, 1};
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kOrange{1, 180 / 255.f, 0, 1};
inline constexpr glm::vec4 kCompleted{20 / 255.f, 110 / 255.f, 0, 1};

}  // namespace ChallengeColours
