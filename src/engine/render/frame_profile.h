#pragma once
// What the last frame cost to submit, for a debug overlay and benchmarks.

#include <cstdint>

namespace engine {

struct FrameProfile {
    int cameras = 0;
    int drawCalls = 0;  // shadow pass included
    int64_t triangles = 0;
    // CPU time from the start of the frame's drawing until it was handed to GL, before
    // presenting (the GPU may still be working).
    double cpuMilliseconds = 0;
};

}  // namespace engine
