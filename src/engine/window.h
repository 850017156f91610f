#pragma once
// The one desktop window: SDL2 with an OpenGL 3.3 core context (GLES 3.0 where core is
// missing), functions resolved through libepoxy. Offscreen, the same through SDL's offscreen
// video driver (EGL, llvmpipe without a GPU), with nothing shown. Not used in headless runs.
// While a window is open the screen never dims or locks.

#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

class Window {
  public:
    struct Settings {
        std::string title = "Setpiece";
        glm::ivec2 size{1280, 720};
        bool offscreen = false;
        // Only a GLES 3.0 context, as on a phone: checks that drawing stays within it.
        bool glesOnly = false;
    };
    // Null when no window can be opened; error then says why.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows what was drawn into the default framebuffer.
    void Present();
    void ToggleFullscreen();

    // Window pixels (what pointer positions are in); the drawable may be larger on high DPI.
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;
    bool isGles() const { return _isGles; }
    // The system lost the window's picture (uncovered, restored): the next frame must be drawn
    // even if nothing in it changed. Taking it clears it.
    void MarkDamaged() { _damaged = true; }
    bool TakeDamaged() { return std::exchange(_damaged, false); }
    SDL_Window* handle() const { return _window; }

  private:
    Window(SDL_Window* window, void* context, bool isGles);

    SDL_Window* _window;
    void* _context;  // SDL_GLContext
    bool _damaged = false;
    bool _isGles;
};

}  // namespace engine
