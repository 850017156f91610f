#pragma once
// Wall time since the program started (since its static initialisation: the loader's few
// milliseconds before are not counted), for start-up figures in the log.

namespace engine {

double SecondsSinceProcessStart();

}  // namespace engine
