#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "engine/base/clock.h"
#include "engine/base/event.h"

namespace engine {

/// The points of a frame at which engine systems run. Between Input and Animation come finished worker jobs, Start,
/// Update and the waits; between Animation and Layout, LateUpdate; after Render, deferred destruction.
enum class Phase { Input, Animation, Layout, Render };

/// `share/zandor` beside the running program's `bin` folder.
std::filesystem::path InstalledShareFolder();

struct RuntimeOptions {
    std::uint64_t seed = 1;
    /// With none, jobs run on the spot and report in the next frame, which keeps a run repeatable.
    int workerThreads = 0;
    std::filesystem::path shareFolder = InstalledShareFolder();
};

/// One run of the game; there is one at a time. Ending it destroys the scene, cancels every task and resets all
/// PerRun state.
class Runtime {
public:
    explicit Runtime(Clock& clock, RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();

    /// Runs one frame, as long as the clock has moved since the last.
    void Frame();

    Event<>& On(Phase phase) { return phases[static_cast<int>(phase)]; }

    bool HasFocus() const { return isWindowFocused && !isCovered; }
    void SetFocus(bool focused) { ChangeFocus(isWindowFocused, focused); }
    /// While a sheet of the system lies over the game, the game has no focus, whatever its window has.
    void SetCovered(bool covered) { ChangeFocus(isCovered, covered); }
    bool IsPaused() const { return isPaused; }
    void SetPaused(bool paused);

    /// Tells the components that the application is closing. A killed process never gets here.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    const RuntimeOptions& Options() const { return options; }
    const Clock& GetClock() const { return clock; }

    /// Read through the functions of time.h.
    struct Timing {
        double start = 0, lastFrame = 0, now = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        std::int64_t frameCount = 0;
        int targetFrameRate = 60;
    } timing;

private:
    void AdvanceTime();
    void Run(Phase phase);
    void ChangeFocus(bool& cause, bool value);

    Clock& clock;
    RuntimeOptions options;
    std::array<Event<>, 4> phases;
    bool isWindowFocused = true;
    bool isCovered = false;
    bool isPaused = false;
    bool hasQuit = false;
};

}  // namespace engine
