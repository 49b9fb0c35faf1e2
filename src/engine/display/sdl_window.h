#pragma once

#include <string>

#include "engine/display/renderer.h"

namespace engine {

enum class VideoDriver { Desktop, Offscreen };

/// Starts SDL's video and loads OpenGL. The first call decides for the whole process: graphics drivers are slow to
/// load, and leak when they are unloaded.
void StartVideo(VideoDriver driver);

/// A window with its renderer. The video must have been started.
class SdlWindow {
public:
    SdlWindow(const std::string& title, glm::ivec2 size, Uint32 flags);

    SDL_Window& Handle() const { return *window; }
    Renderer& GetRenderer() { return renderer; }

private:
    SdlHandle<SDL_Window> window;
    Renderer renderer;
};

}  // namespace engine
