#pragma once

#include "ui/toolkit.h"

namespace Scripts {

class MBTimer;

/// Counts a label down as "hh:mm:ss", with as many hours as it takes.
class PetCountdown {
public:
    /// Replaces the countdown under way. `onEnd` runs only when the time is up.
    void Run(const Ref<Label>& label, std::int64_t seconds, std::function<void()> onEnd = {});
    void Stop();

private:
    Ref<MBTimer> timer;
};

}  // namespace Scripts
