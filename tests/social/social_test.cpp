/*
 * Checks two pure rules: how a gift message chooses singular or plural, and which referral tier is
 * shown or earned.
 */
#include "core/state/game_params.h"
#include "social/gifts/gift_item.h"
#include "social/invites/invites.h"
#include "tests/support/phone_test.h"

namespace Scripts {

namespace {

using SocialTest = PhoneTest;

TEST_F(SocialTest, AGiftBelowAThousandThatEndsInOneIsSingular) {
    // The last digit decides, so 11 is singular too, but 1001 is shortened to 1.1K and stays
    // plural.
    const std::pair<int, const char*> cases[] = {{1, "1 spin, coin"},
                                                 {11, "11 spin, coin"},
                                                 {12, "12 spins, coins"},
                                                 {0, "0 spins, coins"},
                                                 {1001, "1.1K spins, coins"}};
    for (const auto& [size, message] : cases) EXPECT_EQ(GiftItem::FormatMessage("{0} spins, coins", size), message);
}

TEST_F(SocialTest, TheLastTierIsShownButNeverEarnedBeyondTheTable) {
    GameParams::Instance().REFERRALS_REWARDS = {{.count = 1}, {.count = 3}};
    EXPECT_FALSE(Invites::EarnsTier(2, 1));
    EXPECT_TRUE(Invites::EarnsTier(3, 1));
    // Index 2 lies past the two rows: it cannot be earned, though Tier still answers with the last
    // row.
    EXPECT_FALSE(Invites::EarnsTier(3, 2));
    EXPECT_EQ(Invites::Tier(2).count, 3);

    GameParams::Instance().REFERRALS_REWARDS.clear();
    // An empty table gives a count of 0, which 0 friends would reach, so the refusal must come
    // from the missing row.
    EXPECT_FALSE(Invites::EarnsTier(0, 0));
    EXPECT_EQ(Invites::Tier(0).count, 0);
}

}  // namespace

}  // namespace Scripts
