/*
 * Answers push messaging calls on the device itself and posts the answers to the mailbox. The
 * token is made when first needed and stored, so Listen and RequestToken report the same one until
 * DeleteToken removes it. The next of these calls then makes a new one.
 */
#include "platform/sandbox/sandbox_push_messaging.h"

#include "platform/credential_store.h"
#include "platform/mailbox.h"
#include "platform/random_token.h"
#include "platform/services.h"

namespace platform {
namespace {

constexpr auto kPushTokenName = "SANDBOX_PUSH_TOKEN";

std::string EnsurePushToken() {
    auto& credentials = *Current().credentials;
    if (auto stored = credentials.Read(kPushTokenName)) return *stored;
    const auto token = RandomGuid();
    credentials.Write(kPushTokenName, token);
    return token;
}

}  // namespace

void SandboxPushMessaging::CheckDependencies(std::function<void(PushStatus)> onChecked) {
    Current().mailbox->Post(std::bind_front(std::move(onChecked), PushStatus::Available));
}

void SandboxPushMessaging::CheckAndFixDependencies(std::function<void(PushStatus)> onChecked) {
    CheckDependencies(std::move(onChecked));
}

void SandboxPushMessaging::RequestPermission(std::function<void(bool isGranted)> onAnswer) {
    Current().mailbox->Post(std::bind_front(std::move(onAnswer), true));
}

void SandboxPushMessaging::Listen(Listener next) {
    // Has to come before Announce, which reads `listener`.
    listener = std::move(next);
    Announce(EnsurePushToken());
}

void SandboxPushMessaging::DeleteToken(std::function<void(TokenResult)> onDone) {
    Current().credentials->Delete(kPushTokenName);
    // An empty result reports the deletion; the listener's `onToken` is not called for it.
    Current().mailbox->Post(std::bind_front(std::move(onDone), TokenResult{}));
}

void SandboxPushMessaging::RequestToken(std::function<void(TokenResult)> onDone) {
    const auto token = EnsurePushToken();
    // The listener is told on every request, even if the token is unchanged, and its call is
    // queued ahead of `onDone`.
    Announce(token);
    Current().mailbox->Post(std::bind_front(std::move(onDone), TokenResult{.token = token}));
}

void SandboxPushMessaging::Announce(const std::string& token) const {
    // The callback is copied into the posted call, so a later Listen does not redirect an
    // announcement already queued.
    if (listener.onToken) Current().mailbox->Post(std::bind_front(listener.onToken, token));
}

}  // namespace platform
