#pragma once
// Whether a remembered object still exists: scene objects are freed at the end of the frame
// they are destroyed in, so a pointer kept across frames is checked before it is used.

#include <unordered_set>

#include "engine/object.h"

// Every object of the loaded scenes that has not been asked to go.
std::unordered_set<const engine::Object*> LiveObjects();
bool IsLive(const engine::Object* object);
