/*
 * Logs in with device tokens, social accounts and refresh tokens, and checks which player each one
 * leads to and how bad proofs are refused. The last test plays a new player's opening script twice
 * and then finishes it, to see what is reset, paid and unlocked.
 */
#include "tests/server/server_test.h"

namespace server {

using LoginTest = ServerTest;

TEST_F(LoginTest, ADeviceTokenKeepsItsPlayer) {
    const auto first = Guest("phone");
    EXPECT_EQ(Guest("phone").id, first.id);
    EXPECT_NE(Guest("tablet").id, first.id);
    EXPECT_EQ(first.Inventory()["globalId"], first.id);
}

TEST_F(LoginTest, OnlyAnUnknownTokenMakesTheGameForgetItsRecord) {
    auto other = Stranger();
    EXPECT_EQ(other.ErrorOf("GetUserInfo"), "MISSING_AUTH_TOKEN");
    // The two tokens are not interchangeable: a refresh token fails as an access token, and an
    // access token fails as a refresh token.
    other.accessToken = me.refreshToken;
    EXPECT_EQ(other.ErrorOf("GetUserInfo"), "INVALID_AUTH_TOKEN_FAMILY");
    EXPECT_EQ(other.ErrorOf("RefreshTokens", {{"refreshToken", me.accessToken}}), "INVALID_REFRESH_TOKEN");

    // After a year the access token has expired, but the refresh token still leads back to the
    // same player.
    now += 365 * kDay;
    EXPECT_EQ(me.ErrorOf("GetUserInfo"), "AUTH_TOKEN_EXPIRED");
    other.LogIn("RefreshTokens", {{"refreshToken", me.refreshToken}});
    EXPECT_EQ(other.id, me.id);
}

TEST_F(LoginTest, ASocialAccountLinksTheGuestOnceAndThenFollowsItsOwner) {
    const auto guest = Guest("phone");
    const auto spins = guest.Has("spins");
    EXPECT_EQ(Social("ada", "phone").id, guest.id);
    // The tablet gets a guest of its own first. Ada's account still leads to the player it was
    // linked to, and the tablet's device token keeps its guest.
    const auto otherGuest = Guest("tablet");
    EXPECT_EQ(Social("ada", "tablet").id, guest.id);
    EXPECT_EQ(Guest("tablet").id, otherGuest.id);
    // The phone's guest already belongs to ada, so a second account on that device gets another
    // player.
    EXPECT_NE(Social("bruno", "phone").id, guest.id);
    EXPECT_EQ(guest.Has("spins"), spins + balance.tutorials.facebookReward.spins);
}

TEST_F(LoginTest, SocialProofsAreChecked) {
    const std::string appleId = Sandbox("apple/login", {{"accountId", "ada"}})["userId"];
    const std::string token = Sandbox("social/login", {{"accountId", "ada"}})["accessToken"];
    auto phone = Stranger(), tablet = Stranger();
    phone.LogIn("GuestAuth", {{"deviceToken", "phone"}, {"appleId", appleId}});
    tablet.LogIn("GuestAuth", {{"deviceToken", "tablet"}, {"appleId", appleId}});
    EXPECT_EQ(tablet.id, phone.id);

    // One forgery is the bare account name; the other keeps everything of a good id but its first
    // three characters.
    for (const auto& forged : {std::string("ada"), "dev" + appleId.substr(3)}) {
        EXPECT_EQ(me.ErrorOf("GuestAuth", {{"deviceToken", "a"}, {"appleId", forged}}), "INVALID_SOCIAL_TOKEN");
    }
    EXPECT_EQ(me.ErrorOf("FacebookAuth", {{"deviceToken", "a"}, {"facebookToken", "ada"}}), "INVALID_SOCIAL_TOKEN");
    now += 365 * kDay;
    EXPECT_EQ(me.ErrorOf("FacebookAuth", {{"deviceToken", "a"}, {"facebookToken", token}}), "INVALID_SOCIAL_TOKEN");
}

TEST_F(LoginTest, TheFirstPlayScriptRestartsUntilItIsFinishedAndPaysOnce) {
    control.StartNewPlayersWith({});
    control.StartEvent("acorn_harvest");
    const auto novice = Social("ada");
    for (int login = 0; login < 2; ++login) {
        const auto fresh = novice.Call("ResetSandbox");
        EXPECT_EQ(fresh["coins"], balance.tutorials.start.coins);
        EXPECT_EQ(fresh["buildingsLevels"], Json({0, 0, 0, 0, 0}));
        // Changes the village, so that the second round shows ResetSandbox really starting again.
        novice.Call("BuildVillage", {{"buildingIndex", 0}});

        std::vector<std::string> lessons;
        for (int left = novice.Call("GetGameParams")["SANDBOX_SPINS_COUNT"]; left > 0; --left) {
            const std::string type = novice.Spin()["rewardType"];
            if (type == "ATTACK") {
                const auto target = novice.Call("NextZandorForAttack", {{"noFriends", false}});
                lessons.emplace_back(novice.Call("DoAttack", Client::AimAt(target, 2))["hasShields"] ? "blocked"
                                                                                                     : "hit");
            } else if (type == "SHIELD" || type == "RAID") {
                lessons.push_back(type);
            }
        }
        EXPECT_THAT(lessons, testing::ElementsAre("hit", "SHIELD", "blocked", "RAID"));
    }
    EXPECT_EQ(novice.Call("GetGameEventsInfo"), Json::array());

    const auto coins = novice.Has("coins");
    // Finishing twice pays once. After that ResetSandbox no longer resets: it returns the coins
    // held before plus both rewards.
    for (int send = 0; send < 2; ++send) novice.Call("FinishTutorial", {{"tutorialName", kMandatoryTutorial}});
    EXPECT_EQ(novice.Call("ResetSandbox")["coins"],
              coins + balance.tutorials.guestReward.coins + balance.tutorials.facebookReward.coins);
    EXPECT_EQ(novice.Call("Tutorials")["finishedTutorials"], Json::array({kMandatoryTutorial}));
    // The event was started before the player existed, but it is listed only now that the script
    // is finished.
    EXPECT_EQ(novice.Call("GetGameEventsInfo").size(), 1U);
}

}  // namespace server
