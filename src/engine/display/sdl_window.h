#pragma once

#include "engine/display/renderer.h"

namespace engine {

/// A window with its renderer, and SDL's video for as long as they need it.
class SdlWindow {
public:
    /// Without a driver SDL picks the desktop's.
    class Video {
    public:
        explicit Video(const char* driver = nullptr);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    SdlWindow(std::unique_ptr<Video> video, const std::string& title, glm::ivec2 size, Uint32 flags);

    SDL_Window& Handle() const { return *window; }
    Renderer& GetRenderer() { return renderer; }

private:
    std::unique_ptr<Video> video;
    SdlHandle<SDL_Window> window;
    Renderer renderer;
};

}  // namespace engine
