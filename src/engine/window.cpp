/*
 * Brings up SDL video, a window and a GL context as one unit, or reports why it could not. Open
 * tries the context kinds in order, making a fresh window for each, and hands the first working
 * pair to a Window, which owns both from then on. SDL counts video starts, so an Open that fails
 * after starting video gives its start back at once, while a successful one leaves that to the
 * destructor.
 */
#include "engine/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/pin_driver.h"

namespace engine {
namespace {

struct ContextKind {
    int profile;
    int major;
    int minor;
    bool isGles;
};

// In order of preference: desktop core comes first, and GLES is reached when core fails or
// glesOnly skips it.
constexpr ContextKind kContextKinds[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
};

// SDL reads these attributes while creating the window and the context, so they must be set before
// both, and again for each kind.
void RequestContext(const ContextKind& kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn into the renderer's own target and only copied here: the window needs
    // no depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    // The driver is chosen when video starts; the override beats an SDL_VIDEODRIVER variable.
    if (settings.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drops an override left by an earlier offscreen Open; otherwise this window would stay
        // hidden too.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video device: ") + SDL_GetError();
        return nullptr;
    }
    const Uint32 flags = settings.offscreen
                             ? SDL_WINDOW_OPENGL
                             : SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    for (const ContextKind& kind : kContextKinds) {
        if (settings.glesOnly && !kind.isGles) continue;
        RequestContext(kind);
        SDL_Window* window =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.size.x, settings.size.y, flags);
        // A failed kind is not final: the next one is tried, and each failure overwrites error, so
        // the caller sees the last.
        if (!window) {
            error = std::string("cannot create a window: ") + SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            error = std::string("cannot create a GL context: ") + SDL_GetError();
            SDL_DestroyWindow(window);
            continue;
        }
        SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
        // Play has long stretches without input (the computer's turns, a keeper's dive): the
        // screen must not dim or lock meanwhile, whatever the environment's hint says.
        SDL_DisableScreenSaver();
        gl::ContextCreated(kind.isGles);
        gl::PinDriverForLeakCheck();
        // Creating the context also made it current on this thread, which glGetString needs.
        log::Info(std::string("GL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                  " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", video " +
                  SDL_GetCurrentVideoDriver());
        return std::unique_ptr<Window>(new Window(window, context, kind.isGles));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

Window::Window(SDL_Window* window, void* context, bool isGles)
    : _window(window), _context(context), _isGles(isGles) {}

Window::~Window() {
    // Runs while the context still exists; the context then goes before its window, and the video
    // start last.
    gl::ContextDestroyed();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::ToggleFullscreen() {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts as
    // on.
    const bool fullscreen = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(_window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(_window, &s.x, &s.y);
    return s;
}

}  // namespace engine
