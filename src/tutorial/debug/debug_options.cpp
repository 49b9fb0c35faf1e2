/*
 * Fills the platform's debug panel with test tools: a web page, log and screenshot uploads, debug
 * invite counts, return reminders and a few one-off triggers. Setup registers them, and the panel
 * then works through the callbacks it was given. Invite counts live in the preferences and push
 * delays in this component's fields, so the component must outlive the callbacks that refer to it.
 */
#include "tutorial/debug/debug_options.h"

#include <chrono>

#include "analytics/notifications/event_local_push_notification.h"
#include "analytics/notifications/reward_for_return_notification.h"
#include "backend/request_manager.h"
#include "backend/server_selector.h"
#include "core/logging/log_handler.h"
#include "core/logging/logger.h"
#include "engine/display/display.h"
#include "platform/address_opener.h"
#include "platform/ascii.h"
#include "platform/cloud_drive.h"
#include "platform/debug_panel.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/share_sheet.h"
#include "ui/screens/ui_manager.h"

namespace Scripts {

REGISTER_CLASS(DebugOptions);

namespace {

constexpr auto kDebugInvitesKey = "DEBUG_INVITES";
constexpr auto kPreviousDebugInvitesKey = "DEBUG_INVITES_PREV";

void AddInvitesCount(const std::string& name, const char* key) {
    // The callbacks keep the pointer and not a copy of the text, so the key must be a string that
    // lasts, like the constants above.
    platform::Current().debugPanel->AddNumber(
        "Debug Invites", name, [key] { return platform::Current().preferences->GetInt(key); },
        [key](int count) { platform::Current().preferences->SetInt(key, count); });
}

void SetReturnPushDelay(int day, int seconds) {
    // The reminder is looked up at the moment of use, and without one nothing happens.
    if (const auto reminder = engine::FindObjectOfType<RewardForReturnNotification>()) {
        reminder->SetDayTimeValue(day, seconds);
    }
}

std::string UploadBaseName() {
    using namespace std::chrono;
    // The local clock is treated as if it were UTC, so the calendar split below gives local values
    // without a time zone.
    const sys_seconds now(seconds(static_cast<std::int64_t>(Time::LocalNow())));
    const year_month_day date(floor<days>(now));
    // Taking off the whole days leaves the time of day: 90000 s are one day and 3600 s, so 1 hour
    // and 0 minutes.
    const hh_mm_ss time(now - floor<days>(now));
    const auto& device = *platform::Current().device;
    // Numbers are not padded, so 9:07 ends in "9_7_log". Two uploads within the same minute get
    // the same name.
    return fmt::format("{}_{}_{}_{}_{}_{}_{}_log", device.model, device.name, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count());
}

}  // namespace

void DebugOptions::Setup() {
    auto& panel = *platform::Current().debugPanel;
    panel.AddAction("Web", "OpenWebDebug", OpenWebDebug);
    panel.AddAction("Logs", "SaveLogsToCloudDrive", [this] { SaveLogsToCloudDrive(); });
    AddInvitesCount("DebugInvitesCount", kDebugInvitesKey);
    AddInvitesCount("DebugInvitesPreviousCount", kPreviousDebugInvitesKey);
    panel.AddAction("Debug Invites", "RemoveDebugInvites", RemoveDebugInvites);
    panel.AddAction("Test features", "TestNativeShare", TestNativeShare);
    AddReturnPushOptions(1, LocalPushDelay1, "SetReturnPush1");
    AddReturnPushOptions(2, LocalPushDelay2, "SetReturnPushDelay2");
    AddReturnPushOptions(3, LocalPushDelay3, "SetReturnPushDelay3");
    panel.AddAction("Local push - events", "SetEventLocalPush", SetEventLocalPush);
    panel.AddAction("Test coins trail", "TestCoinsTrail", TestCoinsTrail);
}

void DebugOptions::AddReturnPushOptions(int day, int& delay, const std::string& setterName) {
    auto& panel = *platform::Current().debugPanel;
    const auto category = fmt::format("Local push day {}", day);
    // The delay is captured by reference: an edit in the panel changes the component's field, and
    // the setter action below reads the value current when it is pressed.
    panel.AddNumber(
        category, fmt::format("LocalPushDelay{}", day), [&delay] { return delay; },
        [&delay](int seconds) { delay = seconds; });
    panel.AddAction(category, setterName, [day, &delay] { SetReturnPushDelay(day, delay); });
    // Passes 0 and leaves the delay field as it is.
    panel.AddAction(category, fmt::format("SetDefaultReturnPush{}", day), [day] { SetReturnPushDelay(day, 0); });
}

void DebugOptions::OpenWebDebug() {
    // Without a request manager the id is empty, and the page opens without a player.
    const auto playerId = RequestManager::hasInstance() ? RequestManager::Instance().user.globalID : "";
    platform::Current().opener->Open(ServerSelector::Servers().WebDebug + playerId);
}

void DebugOptions::SaveLogsToCloudDrive() {
    // Built once, so that the log and the screenshot share a name and differ in the extension.
    const auto baseName = UploadBaseName();
    // Hidden before SendScreen waits for the next frame, so that the screenshot shows the game and
    // not the panel.
    platform::Current().debugPanel->Hide();
    SendLog(baseName);
    SendScreen(baseName);
}

void DebugOptions::SendLog(const std::string& baseName) const {
    Logger::Log("Uploading the log");
    Upload("file", baseName + ".txt", platform::ToAscii(LogHandler::GetFullLog()));
}

// The name is taken by value because the caller's string is gone by the time the coroutine resumes
// after the frame.
Task<> DebugOptions::SendScreen(std::string baseName) {
    constexpr int kQuality = 50;
    Logger::Log("Uploading a screenshot");
    co_await NextFrame();
    Upload("screenshot", baseName + ".jpg", engine::Display::Current()->CaptureJpeg(kQuality));
}

void DebugOptions::Upload(const std::string& kind, const std::string& name, const std::string& content) const {
    // The callback copies `kind`, as it may run after this method has returned. If no file comes
    // back, nothing is logged.
    platform::Current().cloudDrive->CreateFile(logsFolderId, name, content, [kind](const auto& file) {
        if (file) Logger::Log(fmt::format("Uploaded {} {}. ID: {}", kind, file->name, file->id));
    });
}

void DebugOptions::RemoveDebugInvites() {
    // Writing 0 instead of removing the key makes the panel read 0 whatever a missing key would
    // give.
    platform::Current().preferences->SetInt(kDebugInvitesKey, 0);
    platform::Current().preferences->SetInt(kPreviousDebugInvitesKey, 0);
}

void DebugOptions::TestNativeShare() {
    engine::Log::Info("Trying to share");
    platform::Current().shareSheet->Share(
        "This is our share text. We can customize it per platform(android/ios), but not per messanger",
        "This is our select app text. Should be *Select app to share with*, but can be anything");
}

void DebugOptions::SetEventLocalPush() {
    if (const auto reminder = engine::FindObjectOfType<EventLocalPushNotification>()) {
        reminder->RefreshNotifications(true);
    }
}

void DebugOptions::TestCoinsTrail() {
    // The manager's existence is tested first because the other two steps go through its instance.
    if (UIManager::hasInstance() && UIManager::Instance().RootCanvasTransform) UIManager::Instance().TestFX();
}

}  // namespace Scripts
