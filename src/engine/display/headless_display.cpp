/*
 * A display without a visible window: it reports no events, presents nothing and fixes the logical
 * screen size when it is built. Video and OpenGL start only when the renderer is first asked for,
 * so a run that draws nothing never loads them.
 */
#include <optional>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/sdl_window.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Vec2 size) { Screen::FitTo(size); }

    std::vector<DisplayEvent> PollEvents() override { return {}; }
    void Present() override {}
    bool IsVisible() const override { return false; }

private:
    // Pictures are drawn into textures, so the window only has to exist.
    Renderer& GetRenderer() override {
        if (!window) {
            StartVideo(VideoDriver::Offscreen);
            window.emplace("", glm::ivec2(1), SDL_WINDOW_HIDDEN);
        }
        return window->GetRenderer();
    }

    std::optional<SdlWindow> window;
};

}  // namespace

std::unique_ptr<Display> Display::OpenHeadless(std::optional<Vec2> size) {
    return std::make_unique<HeadlessDisplay>(size.value_or(Screen::kSmallestSize));
}

}  // namespace engine
