#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/time.h"

namespace Quillfen::Core::TimeUtils {

inline std::int64_t GetUnixTimeStampInMilliseconds() {
    return static_cast<std::int64_t>(engine::Time::UnixNow() * 1000);
}

inline std::int64_t GetUnixTimeStampInSeconds() { return GetUnixTimeStampInMilliseconds() / 1000; }

inline std::chrono::sys_time<std::chrono::milliseconds> UnixTimeStampToDateTime(double seconds) {
    return std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
}

}  // namespace Quillfen::Core::TimeUtils
