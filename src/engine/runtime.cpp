/*
 * Drives one run of the game from construction to teardown. The constructor registers the object
 * behind Current(), takes the first clock reading, seeds Random and starts the workers. Frame()
 * then advances the timing and runs input, worker results, world updates, waits, animation, layout
 * and rendering in a fixed order. The Time functions read and write the current Runtime's timing,
 * so they throw when none exists.
 */
#include "engine/runtime.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/workers.h"

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;

// After a stall or a pause, motion carries on from where it was instead of jumping.
constexpr double kLongestFrame = 0.1;
}  // namespace

// Relies on Linux's /proc link to the running binary: /opt/demo/bin/game gives
// /opt/demo/share/zandor. Throws when the link can't be read.
std::filesystem::path InstalledShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "zandor";
}

Runtime::Runtime(Clock& clock, RuntimeOptions runOptions) : clock(clock), options(std::move(runOptions)) {
    // Checked before currentRuntime changes. As the destructor doesn't run for a constructor that
    // throws, a refused second Runtime leaves the first one current.
    if (currentRuntime) throw std::logic_error("A Runtime is already running");
    currentRuntime = this;
    timing.start = timing.lastFrame = clock.Steady();
    Random::Seed(options.seed);
    detail::StartWorkers(options.workerThreads);
}

Runtime::~Runtime() {
    // Flows go first, while their guards still find the managers they release. Destruction may start more of both.
    auto& world = World::Current();
    detail::Flow::CancelAll();
    // OnDestroy callbacks may create top-level nodes or start flows, so both are cleared again
    // until the root stays empty.
    while (world.Root().ChildCount() > 0) {
        world.DestroyNodes(world.Root().Children());
        detail::Flow::CancelAll();
    }
    world.EndFrame();
    detail::StopWorkers();
    for (auto& phase : phases) phase.Clear();
    detail::ResetRunState();
    // Cleared last, so that code run by the steps above can still call Current().
    currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("No Runtime is running");
    return *currentRuntime;
}

void Runtime::Frame() {
    auto& world = World::Current();
    AdvanceTime();
    Run(Phase::Input);
    detail::DeliverFinishedJobs();
    world.Update();
    detail::PollWaits();
    Run(Phase::Animation);
    world.LateUpdate();
    Run(Phase::Layout);
    Run(Phase::Render);
    detail::ResumeEndOfFrame();
    world.EndFrame();
}

void Runtime::AdvanceTime() {
    const double now = clock.Steady();
    // The full clock reading is stored although the delta is capped, so the excess is dropped and
    // not carried over. After a gap of 0.25 s the delta is 0.1; at scale 0.5 the scaled delta is
    // 0.05.
    timing.unscaledDelta = static_cast<float>(std::min(now - std::exchange(timing.lastFrame, now), kLongestFrame));
    timing.delta = timing.unscaledDelta * timing.scale;
    timing.now += timing.delta;
    ++timing.frameCount;
}

void Runtime::Run(Phase phase) { RunLogged(On(phase)); }

// `cause` is one of the two flags behind HasFocus(). Components hear only of a change in the
// combined result: covering a window that already lacks focus notifies nobody.
void Runtime::ChangeFocus(bool& cause, bool value) {
    const bool hadFocus = HasFocus();
    cause = value;
    if (HasFocus() != hadFocus) World::Current().NotifyFocus(HasFocus());
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) World::Current().NotifyPause(paused);
}

void Runtime::Quit() {
    if (!std::exchange(hasQuit, true)) World::Current().NotifyQuit();
}

float Time::Delta() { return Runtime::Current().timing.delta; }
float Time::UnscaledDelta() { return Runtime::Current().timing.unscaledDelta; }
double Time::Now() { return Runtime::Current().timing.now; }
// Reads the clock at the call, so unlike Now() it moves within a frame and ignores both the scale
// and the cap.
double Time::RealNow() { return Runtime::Current().GetClock().Steady() - Runtime::Current().timing.start; }
double Time::UnixNow() { return Runtime::Current().GetClock().Unix(); }
double Time::LocalNow() { return UnixNow() + Runtime::Current().GetClock().UtcOffset(); }
std::int64_t Time::FrameCount() { return Runtime::Current().timing.frameCount; }
float Time::Scale() { return Runtime::Current().timing.scale; }
// Takes effect when the next frame advances the time; the current delta stays as it is.
void Time::SetScale(float scale) { Runtime::Current().timing.scale = scale; }
int Time::TargetFrameRate() { return Runtime::Current().timing.targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Runtime::Current().timing.targetFrameRate = framesPerSecond; }

}  // namespace engine
