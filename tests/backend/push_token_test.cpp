/*
 * Replaces the platform's push service with one that is unavailable at first and cannot renew a
 * token, and checks that FirebaseManager still gets a token later and keeps it.
 */
#include "backend/login/firebase_manager.h"
#include "platform/push_messaging.h"
#include "tests/backend/backend_test.h"

namespace Scripts {
namespace {

// Every callback runs inside the call that receives it, so nothing is left pending. Deleting a
// token reports no error, but requesting a new one does.
struct UnreliablePush : platform::PushMessaging {
    using Status = platform::PushStatus;

    void CheckDependencies(std::function<void(Status)> onChecked) override { onChecked(Status::UnavailableOther); }
    void CheckAndFixDependencies(std::function<void(Status)> onChecked) override { onChecked(afterFixing); }
    void RequestPermission(std::function<void(bool)> onAnswer) override { onAnswer(true); }
    void Listen(Listener listener) override { listener.onToken("first"); }
    void DeleteToken(std::function<void(TokenResult)> onDone) override { onDone({}); }
    void RequestToken(std::function<void(TokenResult)> onDone) override { onDone({.error = "offline"}); }

    Status afterFixing = Status::UnavailableUpdating;
};

using PushTokenTest = BackendTest;

TEST_F(PushTokenTest, AServiceThatComesLateStillGivesATokenAndAFailedRenewalKeepsIt) {
    const auto service = std::make_shared<UnreliablePush>();
    platform::Current().pushMessaging = service;
    auto& push = FirebaseManager::Instance();
    // Initializing finishes even though the service is not available, and leaves the token empty.
    Await(push.Initialize());
    EXPECT_EQ(push.token, "");

    // Must change before time moves on: within the next 1.1 seconds the service is tried again,
    // found available, and listening delivers "first".
    service->afterFixing = platform::PushStatus::Available;
    RunSeconds(1.1);
    EXPECT_THROW(Await(push.GetNewFirebaseToken()), std::runtime_error);
    EXPECT_EQ(push.token, "first");
}

}  // namespace
}  // namespace Scripts
