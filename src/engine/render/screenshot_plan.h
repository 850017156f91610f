#pragma once
// Which frames a run captures and where each goes: one frame to the path as given, or a
// sequence with each frame's number in its file name, so the files sort in frame order.

#include <cstdint>
#include <limits>
#include <string>

namespace engine {

struct ScreenshotPlan {
    std::string path;
    int64_t firstFrame = 0;  // Time::frameCount() of the first capture
    int64_t every = 1;       // frames between captures
    int64_t count = 1;

    bool sequence() const { return count > 1; }
    // The n-th capture's frame, n from 0; past the last frame there is, the last.
    int64_t Frame(int64_t n) const {
        const int64_t step = n * every;
        return firstFrame > std::numeric_limits<int64_t>::max() - step
                   ? std::numeric_limits<int64_t>::max()
                   : firstFrame + step;
    }
    // "shot.png" at frame 42 of a sequence is "shot_000042.png"; a single capture keeps path.
    std::string PathFor(int64_t frame) const;
};

}  // namespace engine
