#pragma once
// Where the app loop's time went, for benchmarks and debug overlays: the callbacks of each
// component type in each moment, the physics steps with their contact events, and the delayed
// calls. Install one on the loop to start counting; it sums until cleared. Without one the
// loop does not read the clock.

#include <array>
#include <cstdint>
#include <typeindex>
#include <vector>

namespace engine {

enum class LoopMoment { FixedUpdate, Update, LateUpdate };

struct LoopProfile {
    struct Entry {
        std::type_index type;
        std::array<double, 3> seconds{};  // by LoopMoment
        double total() const { return seconds[0] + seconds[1] + seconds[2]; }
    };

    std::vector<Entry> components;  // in the order the types were first met
    double physicsSeconds = 0;
    double callSeconds = 0;
    int64_t frames = 0;
    int64_t physicsSteps = 0;

    // Keeps the entries' storage, so counting again does not allocate.
    void Clear();
    // Zero for a type the loop never called.
    double Seconds(std::type_index type) const;
    double Seconds(std::type_index type, LoopMoment moment) const;
    // Every component type's callbacks together.
    double ComponentSeconds() const;

    void Add(std::type_index type, LoopMoment moment, double seconds);
};

}  // namespace engine
