/*
 * Makes and deletes GL objects of several kinds, storing with each name the number of the context
 * it came from. Make and Reset both go through live, which compares that number with the current
 * context's.
 */
#include "engine/render/gl_handle.h"

#include <epoxy/gl.h>

#include "engine/render/gl_context.h"

namespace engine::gl {

bool Handle::live() const {
    return _id != 0 && _context == ContextId();
}

GLuint Handle::Make() {
    if (live()) return _id;
    // A stale name is forgotten without a delete call, since the same number may belong to a
    // different object in the new context.
    _id = 0;
    _context = ContextId();
    // Without a context no GL call is possible. The handle stays empty, and a later Make tries
    // again.
    if (_context == 0) return 0;
    switch (_kind) {
        case Kind::Buffer:
            glGenBuffers(1, &_id);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &_id);
            break;
        case Kind::Texture:
            glGenTextures(1, &_id);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_id);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &_id);
            break;
        case Kind::Program:
            _id = glCreateProgram();
            break;
    }
    return _id;
}

void Handle::Reset() {
    if (live()) {
        switch (_kind) {
            case Kind::Buffer:
                glDeleteBuffers(1, &_id);
                break;
            case Kind::VertexArray:
                glDeleteVertexArrays(1, &_id);
                break;
            case Kind::Texture:
                glDeleteTextures(1, &_id);
                break;
            case Kind::Framebuffer:
                glDeleteFramebuffers(1, &_id);
                break;
            case Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &_id);
                break;
            case Kind::Program:
                glDeleteProgram(_id);
                break;
        }
    }
    // Clearing both fields makes a second Reset harmless, including the one from the destructor.
    _id = 0;
    _context = 0;
}

}  // namespace engine::gl
