#include "engine/display/sdl_window.h"

namespace engine {

SdlWindow::Video::Video(const char* driver) {
    if (driver) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // SDL turns an interrupt into a quit event, which only a window's owner ever reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    CheckSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(std::unique_ptr<Video> video, const std::string& title, glm::ivec2 size, Uint32 flags)
    : video(std::move(video)),
      window(CheckSdl(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                       flags | SDL_WINDOW_OPENGL),
                      "open a window")),
      renderer(*window) {}

}  // namespace engine
