/*
 * Numbers GL contexts with a counter that is not reset on destruction, so a new context does not
 * match the number an old object remembers.
 */
#include "engine/render/gl_context.h"

namespace engine::gl {
namespace {

uint64_t gCurrent = 0;
uint64_t gLastMade = 0;
bool gIsGles = false;

}  // namespace

uint64_t ContextId() {
    return gCurrent;
}

bool IsGles() {
    return gIsGles;
}

void ContextCreated(bool isGles) {
    gCurrent = ++gLastMade;
    gIsGles = isGles;
}

void ContextDestroyed() {
    gCurrent = 0;
}

}  // namespace engine::gl
