#include "village/pets/pet_countdown.h"

#include "core/timing/mb_timer.h"

namespace Scripts {

void PetCountdown::Run(const Ref<Label>& label, std::int64_t seconds, std::function<void()> onEnd) {
    const auto show = [label](TimeSpan left) {
        const auto hours = std::chrono::duration_cast<std::chrono::hours>(left).count();
        label->SetText(fmt::format("{:02}:{}", hours, FormatMinutesSeconds(left)));
    };
    Stop();
    timer = MBTimer::CreateNew("pets-widged-timer");
    timer->OnTickTimer.Add(label, show);
    timer->OnEndTimer.Add(label, [show, ended = timer, onEnd = std::move(onEnd)] {
        // A timer that goes down with its scene reports an end too, but has not stopped.
        if (ended->IsEnabled()) return;
        show({});
        if (onEnd) onEnd();
    });
    timer->Launch(seconds);
}

void PetCountdown::Stop() { MBTimer::Discard(timer); }

}  // namespace Scripts
