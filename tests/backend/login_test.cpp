#include <span>

#include <fmt/ranges.h>

#include "backend/facebook/facebook_manager.h"
#include "backend/login/auth_data.h"
#include "backend/login/firebase_manager.h"
#include "backend/login/login_keys.h"
#include "engine/controls/button.h"
#include "tests/backend/backend_test.h"

namespace Scripts {
namespace {

class LoginTest : public BackendTest {
protected:
    LoginTest() {
        FirebaseManager::Instance().token = "secret-push";
        Facebook().Init();
    }

    static FacebookManager& Facebook() { return FacebookManager::Instance(); }

    static platform::HttpResponse Tokens() {
        return Data(R"({"accessToken":"secret-access","refreshToken":"secret-refresh","expiresIn":7200})");
    }
    static platform::HttpResponse Identity() { return Data(R"({"globalID":"me","partition":1})"); }

    static void StoreRecord(int expiresIn, std::optional<std::string> facebookToken = {}) {
        AuthData({"secret-old-access", "secret-old-refresh", expiresIn}, "secret-device", facebookToken).Save();
    }

    void Choose(const std::string& choice) {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindNode(choice)); }));
        FindNode(choice)->Get<Button>()->Press();
        RunFrames(3);
    }

    void LogInToFacebook() {
        replies = {Body(R"({"accounts":[{"id":"ada","name":"Ada"}]})"),
                   Body(fmt::format(R"({{"accessToken":"secret-social","userId":"ada","expiresAt":{}}})",
                                    static_cast<std::int64_t>(clock.Unix()) + 100))};
        Facebook().StartLoginFacebook(nullptr, nullptr, nullptr);
        Choose("Account_ada");
        ASSERT_TRUE(Facebook().isLoggedIn());
    }

    bool LogIn(std::deque<platform::HttpResponse> answers) {
        phone.http->Poll();
        sentBefore = Operations().size();
        replies = std::move(answers);
        return Await(Api().AuthorizeWithID());
    }

    std::string Sent() const {
        return fmt::to_string(fmt::join(std::span<const std::string>(Operations()).subspan(sentBefore), " "));
    }

    void TearDown() override { EXPECT_THAT(WholeLog(), Not(testing::HasSubstr("secret"))); }

    std::size_t sentBefore = 0;
};

TEST_F(LoginTest, AFirstLoginMakesAGuestWhoComesBackWithoutAskingForTokens) {
    EXPECT_TRUE(LogIn({Tokens(), Identity()}));
    const auto deviceToken = AuthData::Load()->deviceToken;
    EXPECT_THAT(deviceToken, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(Documents().front(),
                testing::HasSubstr(fmt::format(
                    R"(guestAuth(data : {{deviceId : "{}", deviceToken : "{}", firebaseToken : "secret-push" }}))",
                    phone.device->uniqueId, deviceToken)));
    EXPECT_EQ(Api().user.globalID, "me");
    EXPECT_THAT(WholeLog(), Not(testing::HasSubstr(deviceToken)));

    EXPECT_TRUE(LogIn({Identity()}));
    EXPECT_EQ(Sent(), "GetUserInfo");
    EXPECT_EQ(phone.http->requests.back().headers.at("Authorization"), "Bearer secret-access");
}

TEST_F(LoginTest, ADueRecordIsRefreshedOrElseLoggedInByItsDeviceToken) {
    const std::tuple<std::deque<platform::HttpResponse>, bool, const char*> cases[] = {
        {{Tokens(), Identity()}, true, "RefreshTokens GetUserInfo"},
        {{Refusal("INVALID_REFRESH_TOKEN"), Tokens(), Identity()}, true, "RefreshTokens GuestAuth GetUserInfo"},
        {{Body(R"({"data":"secret-access)"), Data("null")}, false, "RefreshTokens GuestAuth"},
    };
    for (const auto& [answers, succeeds, sent] : cases) {
        StoreRecord(3599);
        EXPECT_EQ(LogIn(answers), succeeds) << sent;
        EXPECT_EQ(Sent(), sent);
        EXPECT_EQ(AuthData::Load()->deviceToken, "secret-device") << sent;
        EXPECT_EQ(AuthData::Load()->accessToken, succeeds ? "secret-access" : "secret-old-access") << sent;
    }
}

TEST_F(LoginTest, AGuestWhoConnectsGivesUpTheDeviceTokenOnlyWhenTheServerRefusesIt) {
    LogInToFacebook();
    const std::tuple<std::deque<platform::HttpResponse>, bool, bool> cases[] = {
        {{Offline()}, false, true},
        {{Body("<html>")}, false, true},
        {{Tokens(), Identity()}, true, true},
        {{Refusal("NOT_ALLOWED"), Tokens(), Identity()}, true, false},
    };
    for (const auto& [answers, succeeds, keepsDeviceToken] : cases) {
        StoreRecord(7200);
        EXPECT_EQ(LogIn(answers), succeeds) << Sent();
        EXPECT_EQ(AuthData::Load()->UseFacebook(), succeeds) << Sent();
        EXPECT_EQ(AuthData::Load()->deviceToken == "secret-device", keepsDeviceToken) << Sent();
        EXPECT_EQ(phone.preferences->GetInt(kIsFacebookKey), succeeds) << Sent();
    }
}

TEST_F(LoginTest, AnEndedFacebookLoginOrAnUnreadableRecordStartsANewGuest) {
    StoreRecord(7200, "secret-expired");
    EXPECT_TRUE(LogIn({Tokens(), Identity()}));
    EXPECT_NE(AuthData::Load()->deviceToken, "secret-device");

    phone.credentials->secrets["AUTH_DATA"] = R"({"accessToken":"secret-cut)";
    EXPECT_TRUE(LogIn({Tokens(), Identity()}));
    EXPECT_EQ(Sent(), "GuestAuth GetUserInfo");
}

TEST_F(LoginTest, WithoutAPushTokenTheLoginGivesUpAfterAboutTenSeconds) {
    FirebaseManager::Instance().token.clear();
    EXPECT_THROW(LogIn({}), std::runtime_error);
    EXPECT_NEAR(clock.Steady(), 11, 1);
    EXPECT_EQ(Sent(), "");
}

TEST_F(LoginTest, TheSocialSheetTakesFocusAndTimeAndAnErrorCanBeRetried) {
    int successes = 0;
    int cancellations = 0;
    replies = {Offline(), Body(R"({"accounts":[]})")};
    Facebook().StartLoginFacebook(nullptr, [&] { ++successes; }, [&] { ++cancellations; });
    RunFrames(5);
    EXPECT_EQ(std::tuple(questions, runtime->HasFocus(), Time::Scale()), std::tuple(1, false, 0));
    Choose("Cancel");
    EXPECT_EQ(std::tuple(successes, cancellations, runtime->HasFocus(), Time::Scale()), std::tuple(0, 1, true, 1));
}

TEST_F(LoginTest, AnExpiringFacebookTokenStartsOneNewLogin) {
    LogInToFacebook();
    Facebook().StartLoginFacebook(nullptr, nullptr, nullptr);
    const auto requests = phone.http->requests.size();
    RunSeconds(99);
    EXPECT_EQ(phone.http->requests.size(), requests);
    RunSeconds(10);
    EXPECT_EQ(phone.http->requests.size(), requests + 1);
}

TEST_F(LoginTest, AnInviteNeedsALoginAndKeepsTheFocusRefreshAwayUntilAfterItsDialog) {
    int offersToConnect = 0;
    BackendHooks::Get().ShowConnectWithFacebook.Set(nullptr, [&] { ++offersToConnect; });
    Await(Facebook().FacebookGameRequest("Menu"));
    EXPECT_EQ(offersToConnect, 1);

    LogInToFacebook();
    Facebook().FacebookGameRequest("Menu");
    Choose("Cancel");
    RunSeconds(1.5);
    EXPECT_FALSE(RequestManager::RefreshFocusLockers->IsEmpty());
    RunSeconds(1);
    EXPECT_TRUE(RequestManager::RefreshFocusLockers->IsEmpty());
    EXPECT_EQ(offersToConnect, 1);
}

TEST_F(LoginTest, OnlyAPostedShareCountsAndAFriendsAddressHoldsNoToken) {
    LogInToFacebook();
    int shares = 0;
    for (const auto* choice : {"Cancel", "Post"}) {
        Facebook().FacebookShareLink(FacebookManager::ShareContentType::Raid, [&] { ++shares; });
        Choose(choice);
    }
    EXPECT_EQ(shares, 1);

    replies = {Body(R"({"data":[{"id":"bruno","name":"Bruno"}]})"), Offline()};
    Await(Facebook().GetFriendsPlayingThisGame());
    RunFrames(2);
    EXPECT_EQ(Facebook().friends.at(0)->avatarUrl, "https://game.test/sandbox/graph/bruno/picture");
}

}  // namespace
}  // namespace Scripts
