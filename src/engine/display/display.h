#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display_event.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class Renderer;

/// Where the scene is shown and the player's input comes from. There is one at a time, and it decides `Screen::Size`.
class Display {
public:
    /// A resizable window. Without a size it takes most of the desktop's height. Throws when there is no desktop.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, std::optional<Vec2> size = std::nullopt);
    /// Shows nothing, and costs nothing until a picture is taken. Pictures need no desktop either.
    static std::unique_ptr<Display> OpenHeadless(std::optional<Vec2> size = std::nullopt);

    /// Null when none is open.
    static Display* Current();

    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    virtual ~Display();

    /// What has happened since the last call. A gain of focus comes before the click that caused it.
    virtual std::vector<DisplayEvent> PollEvents() = 0;
    /// Shows the scene as it stands. It may wait for the monitor, but does not promise to.
    virtual void Present() = 0;
    /// Whether anybody is watching, so that pictures are worth decoding ahead of time.
    virtual bool IsVisible() const = 0;

    /// The scene as it stands, at the size of the screen.
    Bitmap Capture();
    void SaveScreenshot(const std::filesystem::path& png) { Capture().SavePng(png); }
    std::string CaptureJpeg(int quality) { return Capture().EncodeJpeg(quality); }

protected:
    Display();

    virtual Renderer& GetRenderer() = 0;
};

}  // namespace engine
