/*
 * Subtracts a steady-clock reading taken at static initialisation from the current one, so system
 * clock changes cannot skew it.
 */
#include "engine/process_clock.h"

#include <chrono>

namespace engine {
namespace {

const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

}  // namespace

double SecondsSinceProcessStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
}

}  // namespace engine
