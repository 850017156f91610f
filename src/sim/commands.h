#pragma once
// The simulator's commands. Each returns the process exit status: 0 done, 1 a failure while
// running (a save that could not be written), 2 bad arguments or unknown codes.

#include "sim/sim_options.h"

namespace SimCommands {

int Fixture(const SimOptions& o);
int League(const SimOptions& o);
int Cup(const SimOptions& o);
int Draw(const SimOptions& o);
int Saves(const SimOptions& o);
// Plays on a saved career in --data-dir to --to-week N (default: one week on) or --to-end.
int Advance(const SimOptions& o);

}  // namespace SimCommands
