/*
 * Runs a visible, resizable window, turning SDL's events into display events and showing the scene
 * with bars around it where the proportions differ. Polling translates the waiting events into a
 * queue, fits the logical screen to the window's size and hands the queue over. Presenting and
 * pointer positions go through the same letterbox calculation, so that a click meets what is drawn
 * under it.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/sdl_window.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

constexpr float kShareOfDesktopHeight = 0.9f;
constexpr glm::ivec2 kSmallestWindow{180, 320};

// With no desktop, SDL quietly falls back to a driver whose windows nobody can see.
void RequireDesktop() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool isUnseen = driver == "offscreen" || driver == "dummy";
    // The hint also reflects the SDL_VIDEODRIVER environment variable, so an unseen driver passes
    // if it was asked for. This relies on StartVideo having reset the hint.
    if (isUnseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on");
}

Vec2 DefaultWindowSize() {
    SDL_Rect desktop{};
    CheckSdl(SDL_GetDisplayUsableBounds(0, &desktop) == 0, "measure the desktop");
    // Keeps the proportions of the smallest size and makes the height nine tenths of the usable
    // desktop: 1000 gives a window 900 high.
    return Screen::kSmallestSize * (static_cast<float>(desktop.h) * kShareOfDesktopHeight / Screen::kSmallestSize.y);
}

/// The largest centred part of `window` that has the screen's proportions.
Rect Letterbox(Vec2 window) {
    // The smaller scale is the one at which both sides fit. For a screen of 360 by 640 in a window
    // of 1000 by 1280 the scales are 2.78 and 2, which gives a box of 720 by 1280 with a margin of
    // 140 to its left. Rounding keeps the box on whole pixels.
    const Vec2 scales = window / Screen::Size();
    const Vec2 size = glm::round(Screen::Size() * std::min(scales.x, scales.y));
    const Vec2 margin = glm::floor((window - size) / 2.0f);
    return {margin, size};
}

std::optional<DisplayEvent> TranslateKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_F1: return display_event::KeyDown{Key::F1};
        case SDLK_BACKSPACE: return display_event::KeyDown{Key::Backspace};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return display_event::KeyDown{Key::Enter};
        case SDLK_ESCAPE: return display_event::KeyDown{Key::Escape};
        default: return std::nullopt;
    }
}

class WindowDisplay final : public Display {
public:
    WindowDisplay(const std::string& title, Vec2 size)
        : window(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        SDL_SetWindowMinimumSize(&window.Handle(), kSmallestWindow.x, kSmallestWindow.y);
        // The window system may grant another size than the one asked for, so the real one is read
        // back.
        Screen::FitTo(WindowSize());
    }

    std::vector<DisplayEvent> PollEvents() override {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Translate(event);
        Screen::FitTo(WindowSize());
        // Leaves an empty queue behind, so each event is delivered once.
        return std::exchange(events, {});
    }

    void Present() override {
        if (Screen::staysAwake) SDL_DisableScreenSaver();
        if (isMinimized) return;
        // The output is measured in real pixels, which outnumber window units on a dense display;
        // pointer events come in window units, so ToScreen measures the window instead.
        const Rect box = Letterbox(GetRenderer().OutputSize());
        const glm::ivec2 corner = box.min;
        const glm::ivec2 size = box.size;
        GetRenderer().Present(DrawScene(), {corner.x, corner.y, size.x, size.y});
    }

    bool IsVisible() const override { return !isMinimized; }

private:
    Renderer& GetRenderer() override { return window.GetRenderer(); }

    void Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return TranslateButton(event.button);
            case SDL_MOUSEMOTION: return Queue(display_event::PointerMove{ToScreen(event.motion.x, event.motion.y)});
            case SDL_MOUSEWHEEL:
                return Queue(display_event::Wheel{ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                                  {event.wheel.preciseX, event.wheel.preciseY}});
            case SDL_TEXTINPUT: return Queue(display_event::Text{event.text.text});
            case SDL_KEYDOWN: {
                // Holding Backspace goes on deleting, while the other keys count once for each
                // press.
                const bool isUnwantedRepeat = event.key.repeat != 0 && event.key.keysym.sym != SDLK_BACKSPACE;
                if (const auto key = TranslateKey(event.key.keysym.sym); key && !isUnwantedRepeat) Queue(*key);
                return;
            }
            case SDL_WINDOWEVENT: return TranslateWindowChange(event.window);
            case SDL_QUIT: return Queue(display_event::Quit{});
            default: return;
        }
    }

    void TranslateButton(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT) return;
        const Vec2 position = ToScreen(button.x, button.y);
        if (button.state == SDL_RELEASED) return Queue(display_event::PointerUp{position});
        // Some window managers report the focus only after the click that gave it.
        SetFocused(true);
        Queue(display_event::PointerDown{position});
    }

    void TranslateWindowChange(const SDL_WindowEvent& change) {
        switch (change.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
            // Both can also arrive when the window was not minimized; SetMinimized then queues
            // nothing.
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimized(false);
            default: return;
        }
    }

    void SetFocused(bool value) {
        // The exchange returns the old value, so only a change is queued. When a click has already
        // set the focus, SDL's own report of it adds no second event.
        if (std::exchange(isFocused, value) != value) Queue(display_event::Focus{value});
    }

    void SetMinimized(bool value) {
        if (std::exchange(isMinimized, value) != value) Queue(display_event::Minimize{value});
    }

    void Queue(DisplayEvent event) { events.push_back(std::move(event)); }

    Vec2 WindowSize() const {
        glm::ivec2 size{};
        SDL_GetWindowSize(&window.Handle(), &size.x, &size.y);
        return size;
    }

    // The half moves the point to the middle of its window unit, and y is turned round because the
    // screen runs upwards. With a screen of 360 by 640 in a window of 400 by 640, the box starts
    // at (20, 0), and the pointer at (20, 0) gives (0.5, 639.5). Over the bars the result lies
    // outside the screen; it is not clamped.
    Vec2 ToScreen(int x, int y) const {
        const Rect box = Letterbox(WindowSize());
        const Vec2 share = (Vec2(x, y) + 0.5f - box.min) / box.size;
        return Vec2(share.x, 1 - share.y) * Screen::Size();
    }

    SdlWindow window;
    std::vector<DisplayEvent> events;
    // Starts out true, so a first report of gained focus queues nothing.
    bool isFocused = true;
    bool isMinimized = false;
};

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, std::optional<Vec2> size) {
    // The order matters: the check asks which driver was started, and measuring the desktop needs
    // running video.
    StartVideo(VideoDriver::Desktop);
    RequireDesktop();
    return std::make_unique<WindowDisplay>(title, size ? *size : DefaultWindowSize());
}

}  // namespace engine
