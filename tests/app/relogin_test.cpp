#include "app/login/relogin.h"

#include "backend/login/firebase_manager.h"
#include "backend/login/login_keys.h"
#include "backend/request_manager.h"
#include "platform/push_messaging.h"
#include "tests/support/phone_test.h"

namespace Scripts {
namespace {

/// Leaves it to the test to answer the deletion of the token.
struct StalledPush : platform::PushMessaging {
    using OnChecked = std::function<void(platform::PushStatus)>;

    void CheckDependencies(OnChecked) override {}
    void CheckAndFixDependencies(OnChecked) override {}
    void RequestPermission(std::function<void(bool)>) override {}
    void Listen(Listener) override {}
    void DeleteToken(std::function<void(TokenResult)> onDone) override { deletions.push_back(std::move(onDone)); }
    void RequestToken(std::function<void(TokenResult)>) override {}

    std::vector<std::function<void(TokenResult)>> deletions;
};

using ReloginTest = PhoneTest;

TEST_F(ReloginTest, RunsOnceAndToItsEndWhenThePushTokenCannotBeRenewed) {
    const auto push = std::make_shared<StalledPush>();
    platform::Current().pushMessaging = push;
    AddTemplate("scenes/Loading", "children: []");
    FirebaseManager::Instance().token = "held";
    const Ref oldClient(&RequestManager::Instance());
    *RequestManager::IsOnline = false;

    Relogin(true, true);
    RunFrames(3);
    Relogin(true, true);
    ASSERT_EQ(push->deletions.size(), 1U);
    push->deletions.front()({.error = "offline"});
    ASSERT_TRUE(RunUntil([] { return ActiveSceneName() == "Loading"; }));

    EXPECT_FALSE(oldClient);
    EXPECT_EQ(FirebaseManager::Instance().token, "held");
    EXPECT_EQ(platform::Current().preferences->GetInt(kIsFacebookKey), 1);
    RequestManager::Instance();
    EXPECT_TRUE(*RequestManager::IsOnline);
}

}  // namespace
}  // namespace Scripts
