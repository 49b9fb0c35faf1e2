#include "app/login/relogin.h"

#include "backend/login/firebase_manager.h"
#include "backend/login/login_keys.h"
#include "backend/request_manager.h"
#include "platform/push_messaging.h"
#include "platform/sandbox/sandbox_services.h"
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

/// Fails the way a broken push library does: by throwing instead of reporting a status.
struct ThrowingPush : StalledPush {
    void CheckAndFixDependencies(OnChecked) override { throw std::runtime_error("push library missing"); }
};

using ReloginTest = PhoneTest;

TEST_F(ReloginTest, StartUpReachesTheLoginSceneWhenThePushSetUpThrows) {
    platform::AddSandboxServices(platform::Current(), {.serverUrl = "https://game.test"});
    platform::Current().pushMessaging = std::make_shared<ThrowingPush>();
    AddTemplate("scenes/Loading", "children: [{ name: Splash, SceneLoading: {} }]");
    AddTemplate("scenes/Authorize", "children: []");

    LoadScene("Loading");
    ASSERT_TRUE(RunUntil([] { return ActiveSceneName() == "Authorize"; }, 5));
    EXPECT_THAT(TakeLogged(engine::LogType::Exception), testing::Contains(testing::HasSubstr("push library missing")));
}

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
