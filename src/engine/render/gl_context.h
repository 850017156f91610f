#pragma once
// Which GL context is current, so GPU objects know whether the context they were made in still
// lives (objects of a scene may outlive the window at shutdown) and shaders pick their header.

#include <cstdint>

namespace engine::gl {

// 0 when no context exists; a new number for every context made.
uint64_t ContextId();
bool IsGles();
// The window calls these around its context's life.
void ContextCreated(bool isGles);
void ContextDestroyed();

}  // namespace engine::gl
