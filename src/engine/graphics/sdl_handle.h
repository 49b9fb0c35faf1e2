#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws SDL's own explanation unless `outcome` is true or a pointer to something; otherwise hands it on.
template <class T>
T CheckSdl(T outcome, std::string_view attempt) {
    if (!outcome) throw std::runtime_error(fmt::format("Cannot {}: {}", attempt, SDL_GetError()));
    return outcome;
}

}  // namespace engine
