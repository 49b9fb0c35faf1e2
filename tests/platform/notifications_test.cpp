/*
 * Checks that the desktop scheduler shows the one notification that is due through its callback,
 * and neither the one for the next day nor the cancelled one first.
 */
#include <future>

#include <gtest/gtest.h>

#include "platform/desktop/desktop_notifications.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(DesktopNotificationsTest, FiresWhatIsDueAndNotCancelled) {
    // Declared before the scheduler, so it outlives the callback that refers to it.
    std::promise<std::string> firstShown;
    DesktopNotifications scheduler([&](const LocalNotification& shown) { firstShown.set_value(shown.text); });
    // Rounding up puts the time between 0.5 and 1.5 seconds ahead.
    const auto soon = std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now() + 500ms);

    scheduler.Schedule({.text = "tomorrow", .fireTime = soon + 24h});
    scheduler.Cancel(scheduler.Schedule({.text = "cancelled", .fireTime = soon}));
    scheduler.Schedule({.text = "soon", .fireTime = soon});

    auto shown = firstShown.get_future();
    ASSERT_EQ(shown.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(shown.get(), "soon");
    EXPECT_GE(std::chrono::system_clock::now(), soon);
}

}  // namespace
}  // namespace platform
