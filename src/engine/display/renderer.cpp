/*
 * Draws lists of textured triangles through SDL's OpenGL renderer, either to the window or into a
 * texture that can be read back. Both ways first bring the list's textures up to date, then draw,
 * and at the end count a frame and drop idle textures. Drawing looks each texture up in the shared
 * cache of uploads, so a list must be uploaded before it is drawn. A texture may itself be a draw
 * list, which is then rendered by the same steps, recursively.
 */
#include "engine/display/renderer.h"

#include <SDL_opengl.h>
#include <algorithm>

namespace engine {
namespace {

constexpr int kFramesBeforeRelease = 3600;
// Smaller levels would mix neighbouring sprites of an atlas.
constexpr int kSmallestMipLevel = 2;
constexpr float kMipSharpening = -0.6f;

// The source already holds its alpha, so it is added whole and only the destination is weakened:
// half-transparent red, stored as (128, 0, 0, 128), over white gives (255, 127, 127).
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

template <class Signature>
Signature* OpenGlFunction(const char* name) {
    return reinterpret_cast<Signature*>(SDL_GL_GetProcAddress(name));
}

// SDL makes no mipmaps, and without them small icons in a small window sparkle.
void GenerateMipmaps(SDL_Texture& texture) {
    const auto generate = OpenGlFunction<void(GLenum)>("glGenerateMipmap");
    const auto set = OpenGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    // Mipmaps are a refinement: when a function is missing or the texture cannot be bound, it
    // simply keeps its one full-size level.
    if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipSharpening);
    // Blending two levels would double the texture reads, which are most of a frame without a graphics card.
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The smaller levels are computed from the pixels uploaded so far, so this must follow every
    // upload.
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

Renderer::Renderer(SDL_Window& window) {
    // SDL reads these hints while it creates the renderer. Batching is asked for because SDL turns
    // it off by default when a driver is named.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const bool isShown = (SDL_GetWindowFlags(&window) & SDL_WINDOW_HIDDEN) == 0;
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (isShown ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl.reset(CheckSdl(SDL_CreateRenderer(&window, -1, flags), "start OpenGL"));
}

void Renderer::Present(const DrawList& list, PixelRect area) {
    UploadTextures(list);
    // Clearing ignores the viewport, so the bars around `area` turn black although the viewport of
    // the last drawing is still set.
    SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(sdl.get());
    Draw(list, area);
    SDL_RenderPresent(sdl.get());
    ReleaseUnusedTextures();
}

Bitmap Renderer::Capture(const DrawList& list) {
    const auto target = DrawToTexture(list);
    Bitmap picture(static_cast<int>(list.Size().x), static_cast<int>(list.Size().y));
    // DrawToTexture leaves the window as the target, and SDL reads pixels from the current target.
    SDL_SetRenderTarget(sdl.get(), target.get());
    const int outcome =
        SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.BytesPerRow());
    // The target is put back before the outcome is checked, so that a failed read still leaves the
    // renderer aimed at the window.
    SDL_SetRenderTarget(sdl.get(), nullptr);
    CheckSdl(outcome == 0, "read the screen");
    ReleaseUnusedTextures();
    return picture;
}

Vec2 Renderer::OutputSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(sdl.get(), &size.x, &size.y);
    return size;
}

void Renderer::UploadTextures(const DrawList& list) {
    // Every page is asked for before any is waited for, so that they decode side by side.
    for (const auto& batch : list.Batches()) {
        Upload& upload = uploads[batch.texture];
        upload.pixels = batch.texture->Load();
        upload.lastUse = frame;
    }
    for (const auto& batch : list.Batches()) {
        // Rendering a nested list may add entries to the map, but an unordered_map keeps
        // references to its elements valid when it grows.
        Upload& upload = uploads[batch.texture];
        // A texture used by several batches is uploaded for the first of them only, and again once
        // its revision changes.
        if (upload.handle && upload.revision == batch.texture->Revision()) continue;
        if (const DrawList* drawing = batch.texture->Drawing()) {
            upload.handle = DrawToTexture(*drawing);
            upload.size = drawing->Size();
        } else {
            UploadPixels(upload);
        }
        upload.revision = batch.texture->Revision();
    }
}

void Renderer::UploadPixels(Upload& upload) {
    const Bitmap& bitmap = *upload.pixels->get();
    upload.size = Vec2(bitmap.Width(), bitmap.Height());
    // An existing handle is reused, so a new revision must have the same size as the one before.
    if (!upload.handle) upload.handle = CreateTexture(SDL_TEXTUREACCESS_STATIC, upload.size);
    SDL_UpdateTexture(upload.handle.get(), nullptr, bitmap.Data(), bitmap.BytesPerRow());
    GenerateMipmaps(*upload.handle);
}

void Renderer::ReleaseUnusedTextures() {
    ++frame;
    // A use count of 1 means that only the cache still holds the texture. One that is held
    // elsewhere goes after more than 3600 frames without use, a minute at 60 frames a second, and
    // is uploaded afresh if it is drawn again.
    std::erase_if(uploads, [this](const auto& entry) {
        const auto& [texture, upload] = entry;
        return texture.use_count() == 1 || frame - upload.lastUse > kFramesBeforeRelease;
    });
}

SdlHandle<SDL_Texture> Renderer::CreateTexture(SDL_TextureAccess access, Vec2 size) {
    const glm::ivec2 pixels = size;
    SdlHandle<SDL_Texture> texture(
        CheckSdl(SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_RGBA32, access, pixels.x, pixels.y), "create a texture"));
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlHandle<SDL_Texture> Renderer::DrawToTexture(const DrawList& list) {
    // This must come before the target is set: a nested drawing ends by making the window the
    // target, and the rest of this picture would land there.
    UploadTextures(list);
    auto target = CreateTexture(SDL_TEXTUREACCESS_TARGET, list.Size());
    SDL_SetRenderTarget(sdl.get(), target.get());
    Draw(list, {0, 0, static_cast<int>(list.Size().x), static_cast<int>(list.Size().y)});
    SDL_SetRenderTarget(sdl.get(), nullptr);
    return target;
}

void Renderer::Draw(const DrawList& list, PixelRect area) {
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    const Pixel background = list.Background();
    SDL_RenderSetViewport(sdl.get(), &viewport);
    SDL_SetRenderDrawColor(sdl.get(), background.r, background.g, background.b, background.a);
    // A fill keeps to the viewport, which clearing would not. SDL does not blend fills by default,
    // so a transparent background also replaces what the target held.
    SDL_RenderFillRect(sdl.get(), nullptr);

    // List positions run upwards and SDL's run downwards, hence `top - y`. For a list of 360 by
    // 640 in an area of 720 by 1280 the scale is 2, and the position (10, 600) lands at (20, 80).
    const Vec2 scale = Vec2(area.width, area.height) / list.Size();
    const float top = list.Size().y;
    for (const auto& batch : list.Batches()) {
        const Upload& upload = uploads.at(batch.texture);
        vertices.clear();
        for (const auto& [position, texel, color] : batch.vertices) {
            // Texels count the texture's pixels, while SDL wants shares from 0 to 1 and refuses
            // geometry outside them; the clamp catches rounding at the edges.
            vertices.push_back(
                {{position.x * scale.x, (top - position.y) * scale.y},
                 {color.r, color.g, color.b, color.a},
                 {std::clamp(texel.x / upload.size.x, 0.0f, 1.0f), std::clamp(texel.y / upload.size.y, 0.0f, 1.0f)}});
        }
        SDL_RenderGeometry(sdl.get(), upload.handle.get(), vertices.data(), static_cast<int>(vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
}

}  // namespace engine
