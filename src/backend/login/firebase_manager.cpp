/*
 * Connects to the push service, keeps the registration token that it delivers, and looks once a
 * second whether the service is still available. Initialize awaits one Connect and then leaves the
 * polling coroutine running in a member. The token has two writers: the listener that Connect
 * installs, and GetNewFirebaseToken, which asks for a replacement directly.
 */
#include "backend/login/firebase_manager.h"

#include "backend/await_callback.h"
#include "core/async/awaiters.h"
#include "core/logging/logger.h"
#include "platform/push_messaging.h"
#include "platform/services.h"

namespace Scripts {

REGISTER_CLASS(FirebaseManager);

namespace {

using platform::PushMessaging;
using platform::PushStatus;

constexpr float kPushCheckSeconds = 1;

template <class Result>
Task<Result> AskPushService(void (PushMessaging::*question)(std::function<void(Result)>)) {
    // Binding the service as the object leaves a function that takes just the callback.
    return AwaitCallback<Result>(std::bind_front(question, platform::Current().pushMessaging));
}

std::string TokenOf(const PushMessaging::TokenResult& result) {
    if (!result.error.empty()) throw std::runtime_error("The push token was not renewed: " + result.error);
    return result.token;
}

}  // namespace

Task<> FirebaseManager::Initialize() {
    co_await Connect();
    // A second Initialize connects again but does not start a second polling loop.
    if (!checkConnectionRoutine.IsRunning()) checkConnectionRoutine = CheckConnectionRoutine();
}

Task<> FirebaseManager::Connect() {
    const auto status = co_await AskPushService(&PushMessaging::CheckAndFixDependencies);
    // An unavailable service ends the attempt without an exception, so Initialize still starts the
    // loop, which tries again.
    if (status != PushStatus::Available) {
        Logger::LogError(fmt::format("FIREMAN: could not depend: {}", EnumName(status)));
        co_return;
    }
    co_await AskPushService(&PushMessaging::RequestPermission);
    // The listener outlives this call, so it holds a Ref and tests it before writing the token.
    const auto keepToken = [self = Ref(this)](const std::string& received) {
        if (self) self->token = received;
        Logger::Log("FIREMAN : got a registration token");
    };
    const auto logMessage = [](const std::string& sender) { Logger::Log("FIREMAN : got message from: " + sender); };
    platform::Current().pushMessaging->Listen({keepToken, logMessage});
}

Task<> FirebaseManager::CheckConnectionRoutine() {
    while (true) {
        if (co_await AskPushService(&PushMessaging::CheckDependencies) != PushStatus::Available) {
            Logger::LogError("Reconnecting to firebase");
            co_await Connect();
        }
        co_await Awaiters::DelaySeconds(kPushCheckSeconds);
    }
}

Task<> FirebaseManager::GetNewFirebaseToken() {
    Logger::Log("Replacing the push token");
    // TokenOf is called here for its check alone: a failed deletion throws before a new token is
    // requested.
    TokenOf(co_await AskPushService(&PushMessaging::DeleteToken));
    token = TokenOf(co_await AskPushService(&PushMessaging::RequestToken));
    Logger::Log("Received a new push token");
}

}  // namespace Scripts
