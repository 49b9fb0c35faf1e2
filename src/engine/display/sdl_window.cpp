/*
 * Starts SDL's video with the engine's hints and opens OpenGL windows, each with its own renderer.
 */
#include "engine/display/sdl_window.h"

namespace engine {

void StartVideo(VideoDriver driver) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    if (driver == VideoDriver::Offscreen) {
        // Only this priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into a quit event, which nobody reads without a window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    CheckSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
    // Goes back to the environment's value, so that a later look at the hint shows only a driver
    // chosen from outside.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    CheckSdl(SDL_GL_LoadLibrary(nullptr) == 0, "load OpenGL");
}

// The window is declared before the renderer, so it is made first and destroyed last.
SdlWindow::SdlWindow(const std::string& title, glm::ivec2 size, Uint32 flags)
    : window(CheckSdl(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       flags | SDL_WINDOW_OPENGL),
                      "open a window")),
      renderer(*window) {}

}  // namespace engine
