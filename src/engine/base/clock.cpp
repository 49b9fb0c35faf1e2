/*
 * Implements the system clock with the standard clocks and a sleeping thread.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace engine {

namespace {
template <class StandardClock>
double SecondsOn() {
    return std::chrono::duration<double>(StandardClock::now().time_since_epoch()).count();
}
}  // namespace

// The steady clock counts from an arbitrary point, so the start is remembered and subtracted.
SystemClock::SystemClock() : origin(SecondsOn<std::chrono::steady_clock>()) {}

double SystemClock::Steady() const { return SecondsOn<std::chrono::steady_clock>() - origin; }

double SystemClock::Unix() const { return SecondsOn<std::chrono::system_clock>(); }

// Worked out for the present moment, so it follows daylight saving: 3600 in a Central European
// winter, 7200 in summer.
int SystemClock::UtcOffset() const {
    const auto now = static_cast<std::time_t>(Unix());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void SystemClock::Pass(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace engine
