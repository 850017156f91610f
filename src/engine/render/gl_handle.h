#pragma once
// One GL object name tied to the context it was made in. Deleted only while that context is
// current; a name from a context that has gone is dropped (it went with the context), so
// scene objects may outlive the window and a new context simply makes the object again.

#include <cstdint>

namespace engine::gl {

class Handle {
  public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Handle(Kind kind) : _kind(kind) {}
    ~Handle() { Reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Made in the context that is current now.
    bool live() const;
    uint32_t id() const { return live() ? _id : 0; }
    // The live name, made first when missing or stale.
    uint32_t Make();
    void Reset();

  private:
    Kind _kind;
    uint32_t _id = 0;
    uint64_t _context = 0;
};

}  // namespace engine::gl
