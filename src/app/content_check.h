#pragma once
// Content checked as the game reads it. The files are read at every start-up, so a damaged one
// stops the game before anything is saved; --check-content also builds the menus and a match
// headless for a moment, which finds a layout that lost a control a screen needs.

#include <vector>

#include "engine/content_faults.h"

namespace engine {
class AppLoop;
}

namespace content_check {

// Every layout under ui/, the reference data, the texture designs, the stadium and goal data
// and the animation controllers. Reports faults; the count of files read is returned.
int ReadFiles();
// The menu scene, then a friendly in the stadium, each for a moment on the given loop.
void TourScenes(engine::AppLoop& loop);

}  // namespace content_check
