#pragma once
// Wires the procedural texture families into the resource store; a real file under assets/ with
// the same path still wins.

#include <map>
#include <string>
#include <vector>

void RegisterTextureGenerators();

// Every generated path the game can ask for, by family ("flags", "crests", "kits", ...), as the
// reference data names them: for tools, tests and benchmarks.
std::map<std::string, std::vector<std::string>> GeneratedTexturePaths();
