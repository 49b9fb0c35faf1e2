#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sdl_handle.h"
#include "engine/graphics/texture.h"

namespace engine {

/// Turns draw lists into pixels. A texture is uploaded when it is first drawn and let go once it has been out of
/// sight for a while.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    /// Shows the list in `area` of the window, with black around it.
    void Present(const DrawList& list, PixelRect area);
    /// One pixel for each logical pixel.
    Bitmap Capture(const DrawList& list);

    Vec2 OutputSize() const;

private:
    struct Upload {
        SdlHandle<SDL_Texture> handle;
        Texture::Pixels pixels;
        Vec2 size{};
        int revision = 0;
        int lastUse = 0;
    };

    void UploadTextures(const DrawList& list);
    void UploadPixels(Upload& upload);
    void ReleaseUnusedTextures();
    SdlHandle<SDL_Texture> CreateTexture(SDL_TextureAccess access, Vec2 size);
    SdlHandle<SDL_Texture> DrawToTexture(const DrawList& list);
    void Draw(const DrawList& list, PixelRect area);

    SdlHandle<SDL_Renderer> sdl;
    std::unordered_map<std::shared_ptr<Texture>, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
    int frame = 0;
};

}  // namespace engine
