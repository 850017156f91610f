/*
 * Names a capture's file, putting a sequence's frame number ahead of a .png ending.
 */
#include "engine/render/screenshot_plan.h"

#include <cstdio>
#include <string_view>

namespace engine {

std::string ScreenshotPlan::PathFor(int64_t frame) const {
    if (!sequence()) return path;
    char number[24];
    std::snprintf(number, sizeof number, "_%06lld", static_cast<long long>(frame));
    constexpr std::string_view kPng = ".png";
    const bool png = std::string_view(path).ends_with(kPng);
    // The ending is matched in lower case only: shot.PNG at frame 42 becomes shot.PNG_000042.
    const size_t stem = png ? path.size() - kPng.size() : path.size();
    return path.substr(0, stem) + number + (png ? std::string(kPng) : std::string());
}

}  // namespace engine
