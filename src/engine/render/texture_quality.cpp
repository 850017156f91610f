/*
 * Holds the requested limit within 0 to kMaxLimit: -1 becomes 0, 5 becomes 3.
 */
#include "engine/render/texture_quality.h"

#include <algorithm>

namespace engine {

void TextureQuality::SetLimit(int mipSteps) {
    _limit = std::clamp(mipSteps, 0, kMaxLimit);
}

}  // namespace engine
